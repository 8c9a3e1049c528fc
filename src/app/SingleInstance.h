#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Keeps one copy of the program running for each user. The first copy holds a lock, which a crash releases, and
/// listens on a local socket; a later copy connects to it, which asks it to come to the front.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  /// `folder` is private to the user.
  explicit SingleInstance(const QString& folder);

  /// False when another copy runs; it has then been asked to come to the front.
  bool Claim();

 signals:
  void AnotherCopyStarted();

 private:
  void CallFirstCopy() const;

  QString socketPath;
  QLockFile lock;
  QLocalServer server;
};

/// Restores a minimised window, raises it and gives the keyboard to it or to the dialog that blocks it.
void BringWindowToFront(QWidget& window);
