#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <chrono>

/// Keeps one copy of the program running for each user. The first copy holds a lock, which a crash releases, and
/// listens on a local socket; a later copy connects to it, which asks it to come to the front.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  /// `folder` is private to the user. A later copy waits at most `callTimeout` for the copy that holds the lock to
  /// answer.
  explicit SingleInstance(const QString& folder, std::chrono::milliseconds callTimeout = std::chrono::seconds(2));

  /// False only when another running copy has answered; it has then been asked to come to the front. A lock file
  /// that no process holds is taken over without being read, whatever it holds.
  bool Claim();

 signals:
  void AnotherCopyStarted();

 private:
  /// Whether the copy that holds the lock answered.
  bool CallFirstCopy() const;

  std::chrono::milliseconds callTimeout;
  QString socketPath;
  QLockFile lock;
  QLocalServer server;
};

/// Restores a minimised window, raises it and gives the keyboard to it or to the dialog that blocks it.
void BringWindowToFront(QWidget& window);
