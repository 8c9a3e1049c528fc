#include <QtEndian>

#include "platform/Errors.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/files/PlotDataFormats.h"

namespace plot_compact {

namespace {

constexpr QByteArrayView kTitle = "Compact Interval";
constexpr int kRowsWithX = 2;
constexpr qint64 kValueSize = sizeof(float);
constexpr float kEndMark = 2e38f;
constexpr float kEndAbove = 1.5e38f;
constexpr float kNoValueFrom = 9e37f;

[[noreturn]] void FailInvalid() { throw EException("Invalid Data"); }

QByteArray Encode(float value) {
  QByteArray bytes(kValueSize, 0);
  qToLittleEndian(value, bytes.data());
  return bytes;
}

/// A value too large for the format counts as missing, so that it cannot pass for the end mark.
QByteArray EncodeValue(double value) { return Encode(std::abs(value) < kNoValueFrom ? float(value) : kNoValue); }

struct THead {
  int Channels;
  qint64 Size;
};

THead ParseHead(const QByteArray& file) {
  const qsizetype countAt = file.indexOf('\n') + 1, size = file.indexOf('\n', countAt) + 1;
  if (size == 0) FailInvalid();
  const std::int64_t channels = iTextToInteger(QString::fromLatin1(file.mid(countAt, size - countAt).trimmed()));
  if (channels < 0 || channels > std::numeric_limits<int>::max()) FailInvalid();
  return {static_cast<int>(channels), size};
}

struct TValues {
  std::vector<float> Values;
  bool Ended = false;  // by the end mark of a data file
};

/// The values between the head and the end mark, or the end of a log.
TValues ParseValues(const QByteArray& file, qint64 at) {
  TValues values;
  for (; at < file.size(); at += kValueSize) {
    if (file.size() - at < kValueSize) FailInvalid();
    const float value = qFromLittleEndian<float>(file.constData() + at);
    if ((values.Ended = value > kEndAbove)) break;
    values.Values.push_back(value);
  }
  return values;
}

/// The rows that the values fill completely. Without its end mark a file may have been cut short, as a log by a
/// crash, and loses only its last row. With it, rows are whole, and a part of one shows that the count is wrong.
std::size_t RowCount(std::size_t valueCount, std::size_t channels, bool ended) {
  if (valueCount == 0) return 0;
  if (channels == 0) FailInvalid();
  const std::size_t rowWithX = 2 * channels, firstRows = kRowsWithX * rowWithX;  // values: X and Y of each channel
  const std::size_t rows =
      valueCount < firstRows ? valueCount / rowWithX : kRowsWithX + (valueCount - firstRows) / channels;
  const std::size_t used = rows <= kRowsWithX ? rows * rowWithX : firstRows + (rows - kRowsWithX) * channels;
  if (ended && used != valueCount) FailInvalid();
  return rows;
}

}  // namespace

bool Matches(const QByteArray& fileStart) {
  const QByteArray line = fileStart.left(kTitle.size() + 1);
  return QByteArrayView(line).trimmed().compare(kTitle, Qt::CaseInsensitive) == 0;
}

QByteArray Header(int channelCount) {
  return kTitle.toByteArray() + "\r\n" + QByteArray::number(channelCount) + "\r\n";
}

QByteArray Row(TProgress& progress, const TPlotRow& row, std::optional<double> x) {
  const bool withX = progress.RowsWithX < kRowsWithX;
  QByteArray bytes;
  for (int i = 0; i < progress.Channels; ++i) {
    const TPlotDataPoint missing{x.value_or(kNoValue), kNoValue};
    const TPlotDataPoint point = i < std::ssize(row) ? row[i].value_or(missing) : missing;
    if (withX) bytes += EncodeValue(point.X);
    bytes += EncodeValue(point.Y);
  }
  if (withX) ++progress.RowsWithX;
  return bytes;
}

QByteArray EndMark() { return Encode(kEndMark); }

TProgress ProgressOf(const QByteArray& fileStart, qint64 fileSize) {
  const THead head = ParseHead(fileStart);
  const qint64 rowSize = 2 * kValueSize * std::max(head.Channels, 1);
  return {head.Channels, static_cast<int>(std::min<qint64>((fileSize - head.Size) / rowSize, kRowsWithX))};
}

std::vector<TPlotSeries> Parse(const QByteArray& file, int channelCount) {
  const THead head = ParseHead(file);
  const auto [values, ended] = ParseValues(file, head.Size);
  const std::size_t width = head.Channels, rows = RowCount(values.size(), width, ended);
  std::vector<TPlotSeries> channels(channelCount);
  for (std::size_t i = 0; i < std::min(width, channels.size()); ++i) {
    const auto storedX = [&](std::size_t row) -> double { return values[2 * (row * width + i)]; };
    for (std::size_t row = 0; row < rows; ++row) {
      const bool withX = row < kRowsWithX;
      const double y = values[withX ? 2 * (row * width + i) + 1 : (row + kRowsWithX) * width + i];
      const bool hasX = (withX ? storedX(row) : std::max(storedX(0), storedX(1))) < kNoValueFrom;
      if (!hasX || y >= kNoValueFrom) continue;
      channels[i].push_back({withX ? storedX(row) : storedX(0) + double(row) * (storedX(1) - storedX(0)), y});
    }
  }
  return channels;
}

}  // namespace plot_compact
