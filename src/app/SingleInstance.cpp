#include "app/SingleInstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

constexpr int kRedialMs = 20;

}  // namespace

SingleInstance::SingleInstance(const QString& folder, std::chrono::milliseconds callTimeout)
    : callTimeout(callTimeout), socketPath(folder + "/korvex44-editor.socket"), lock(folder + "/korvex44-editor.lock") {
  lock.setStaleLockTime(0);  // only its owner's end makes a lock stale, not its age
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
  const TLockFileState left = RemoveLockFileUnlessHeld(lock.fileName());
  // A lock that no process holds but that cannot be removed is no reason to refuse the start: no copy would answer.
  if (left == TLockFileState::Kept) return true;
  if (left == TLockFileState::Gone) {
    if (lock.tryLock()) {
      QLocalServer::removeServer(socketPath);
      server.listen(socketPath);
      return true;
    }
    // A folder that cannot be written is no reason to refuse the start. Otherwise another copy has taken the lock
    // since, and is called below.
    if (lock.error() != QLockFile::LockFailedError) return true;
  }
  // A process that holds the lock but does not answer, as a copy that hangs, is no reason to refuse the start either.
  return !CallFirstCopy();
}

bool SingleInstance::CallFirstCopy() const {
  // A first copy that has only just taken the lock is not listening yet.
  for (const QDeadlineTimer deadline(callTimeout); !deadline.hasExpired(); QThread::msleep(kRedialMs)) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)))) return true;
  }
  return false;
}

void BringWindowToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.raise();
  QWidget* dialog = QApplication::activeModalWidget();
  (dialog ? *dialog : window).activateWindow();
}
