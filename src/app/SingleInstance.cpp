#include "app/SingleInstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

// A first copy that has only just taken the lock is not listening yet.
constexpr int kCallTimeoutMs = 2000;
constexpr int kRedialMs = 20;

}  // namespace

SingleInstance::SingleInstance(const QString& folder)
    : socketPath(folder + "/korvex44-editor.socket"), lock(folder + "/korvex44-editor.lock") {
  lock.setStaleLockTime(0);  // only its owner's death makes a lock stale, not its age
  connect(&server, &QLocalServer::newConnection, this, [this] {
    delete server.nextPendingConnection();
    emit AnotherCopyStarted();
  });
}

bool SingleInstance::Claim() {
  // QLockFile would wait on a pipe put in its file's place. Such a lock, like one that cannot be made, is no reason to
  // refuse the start.
  try {
    RequireMissingOrRegularFile(lock.fileName());
  } catch (const EFileError&) {
    return true;
  }
  if (lock.tryLock()) {
    QLocalServer::removeServer(socketPath);
    server.listen(socketPath);
    return true;
  }
  // A folder that cannot be written is no reason to refuse the start.
  if (lock.error() != QLockFile::LockFailedError) return true;
  CallFirstCopy();
  return false;
}

void SingleInstance::CallFirstCopy() const {
  for (const QDeadlineTimer deadline(kCallTimeoutMs); !deadline.hasExpired(); QThread::msleep(kRedialMs)) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(kCallTimeoutMs)) return;
  }
}

void BringWindowToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.raise();
  QWidget* dialog = QApplication::activeModalWidget();
  (dialog ? *dialog : window).activateWindow();
}
