#pragma once

#include <QByteArray>
#include <QString>

/// The log of a plot or of a channel. Rows are kept as finished bytes until they are appended to the file, so that
/// what happens to the points meanwhile cannot lose them. Failures throw EException.
class TPlotLogFile {
 public:
  TPlotLogFile() = default;
  TPlotLogFile(const TPlotLogFile&) = delete;
  /// Writes what is still buffered, if it can.
  ~TPlotLogFile();

  bool Active() const { return active; }
  int BufferCount() const { return bufferedRows; }
  /// With `append` the file must exist; otherwise it is begun anew with `header`. Rows that an earlier log could not
  /// write are tried once more on that log's file and dropped if it still fails: they never go into another file, and
  /// their loss was reported when that log ended.
  void Activate(const QString& fileName, bool append, const QByteArray& header = {});
  /// Ends the logging, and writes what is buffered. If that fails, the rows stay for a later Flush.
  void Deactivate();
  void AddRow(const QByteArray& row);
  /// While logging, writes the buffer out if it holds `bufferSize` rows.
  void FlushAt(int bufferSize);
  /// After a failure the rows stay in the buffer, and the file as it was: a write that falls short is taken back. Where
  /// the file cannot be cut back, only what did not get in stays, and the next Flush finishes the cut row.
  void Flush();
  /// Flush, but a failure also ends the logging before it is thrown, so that a log that cannot be written blocks
  /// nothing that must write it out first.
  void FlushOrEnd();

 private:
  /// Appends all of `bytes`, or throws EFileError. What got in before a failure is taken out of the file, or, where
  /// the file cannot be cut back, out of `bytes`.
  void Append(QByteArray& bytes) const;

  QString path;
  QByteArray buffer;
  int bufferedRows = 0;
  bool active = false;
};
