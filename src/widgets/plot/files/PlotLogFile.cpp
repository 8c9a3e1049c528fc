#include "widgets/plot/files/PlotLogFile.h"

#include <QFile>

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
  append ? Append({}) : SaveFile(path, header);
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

void TPlotLogFile::Append(const QByteArray& bytes) const {
  QFile file(path);
  if (!file.open(QIODevice::Append | QIODevice::ExistingOnly) || file.write(bytes) != bytes.size() || !file.flush())
    throw EFileError(path + ": " + file.errorString());
}
