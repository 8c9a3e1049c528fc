// What looks into the files of a folder, and what a file dialog shows of a file whose name is typed into it.
#pragma once

#include <QStringList>

class QFileDialog;

/// The names of the files in `folder` that anything opened while this lives, by the system's notices.
class TOpensSeen {
 public:
  explicit TOpensSeen(const QString& folder);
  ~TOpensSeen();
  TOpensSeen(const TOpensSeen&) = delete;
  TOpensSeen& operator=(const TOpensSeen&) = delete;

  QStringList Files();

 private:
  int watch;
  QStringList seen;
};

/// Types the first letters of `name` into the dialog's name box, waits until its completion lists files, asks for
/// the icon of each, and answers the type that the dialog's detailed list gives the file.
QString TypeOfTypedFile(QFileDialog& dialog, const QString& name);
