#include <QtEndian>
#include <array>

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

/// The values between the head and the end mark, or the end of a log.
std::vector<float> ParseValues(const QByteArray& file, qint64 at) {
  std::vector<float> values;
  for (; at < file.size(); at += kValueSize) {
    if (file.size() - at < kValueSize) FailInvalid();
    const float value = qFromLittleEndian<float>(file.constData() + at);
    if (value > kEndAbove) break;
    values.push_back(value);
  }
  return values;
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
  const std::vector<float> values = ParseValues(file, head.Size);
  std::vector<TPlotSeries> channels(channelCount);
  if (values.empty()) return channels;
  if (head.Channels == 0) FailInvalid();
  // Read pair by pair: a log cut short by a crash, or a file whose end mark comes in mid-row, keeps every pair that
  // it holds. Later rows take X on from the interval of the first two.
  std::vector<std::array<double, kRowsWithX>> storedX(std::min(head.Channels, channelCount), {kNoValue, kNoValue});
  for (std::size_t at = 0, row = 0;; ++row) {
    const bool withX = row < kRowsWithX;
    for (std::size_t i = 0; i < std::size_t(head.Channels); ++i) {
      if (values.size() - at < (withX ? 2u : 1u)) return channels;
      const double x = withX ? values[at++] : 0, y = values[at++];
      if (i >= storedX.size()) continue;
      std::array<double, kRowsWithX>& stored = storedX[i];
      if (withX) stored[row] = x;
      const bool hasX = (withX ? x : std::max(stored[0], stored[1])) < kNoValueFrom;
      if (!hasX || y >= kNoValueFrom) continue;
      channels[i].push_back({withX ? x : stored[0] + double(row) * (stored[1] - stored[0]), y});
    }
  }
}

}  // namespace plot_compact
