#include "widgets/plot/files/PlotLogFile.h"

#include <QFile>
#include <cerrno>

#include "platform/Files.h"
#include "widgets/plot/core/Instrument.h"

TPlotLogFile::~TPlotLogFile() {
  IgnoringErrors([this] { Flush(); });
}

void TPlotLogFile::Activate(const QString& fileName, bool append, const QByteArray& header) {
  if (fileName.trimmed().isEmpty()) throw EException("Log File Name not Defined");
  if (active) throw EException("Logging Already Active");
  IgnoringErrors([this] { Flush(); });
  buffer.clear();
  bufferedRows = 0;
  path = fileName;
  if (append) {
    QByteArray nothing;
    Append(nothing);
  } else {
    SaveFile(path, header);
  }
  active = true;
}

void TPlotLogFile::Deactivate() {
  if (!std::exchange(active, false)) throw EException("Logging not Active");
  Flush();
}

void TPlotLogFile::AddRow(const QByteArray& row) {
  buffer += row;
  ++bufferedRows;
}

void TPlotLogFile::FlushAt(int bufferSize) {
  if (active && bufferedRows >= bufferSize) Flush();
}

void TPlotLogFile::Flush() {
  if (bufferedRows == 0) return;
  Append(buffer);
  buffer.clear();
  bufferedRows = 0;
}

void TPlotLogFile::FlushOrEnd() {
  try {
    Flush();
  } catch (...) {
    active = false;
    throw;
  }
}

void TPlotLogFile::Append(QByteArray& bytes) const {
  // Unbuffered, so that nothing of a write that fell short is left over for the file's close to append after all.
  std::unique_ptr<QFile> opened;
  try {
    opened = OpenFileForAppending(path);
  } catch (const EFileError& error) {
    throw EFileError(path + ": " + error.Reason(), error.Reason());
  }
  QFile& file = *opened;
  const qint64 size = file.size();
  errno = 0;
  if (file.write(bytes) == bytes.size()) return;
  const QString reason = ReasonOf(file, errno);
  // The rows stay buffered and are written again, so the part of them that got in would be a cut row and then doubled.
  // Where the file cannot be cut back, that part stays, and the next write goes on from where it ends.
  if (!file.resize(size)) bytes.remove(0, std::clamp(file.size() - size, qint64{0}, qint64{bytes.size()}));
  throw EFileError(path + ": " + reason, reason);
}
