#include "support/ui/UnwrittenPipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <stdexcept>

TUnwrittenPipe::TUnwrittenPipe(const QString& path, std::chrono::milliseconds patience) : Path(path) {
  if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0) throw std::runtime_error("cannot make the pipe");
  watcher = std::thread([this, patience] { Watch(patience); });
}

TUnwrittenPipe::~TUnwrittenPipe() {
  {
    const std::lock_guard lock(mutex);
    ending = true;
  }
  wake.notify_all();
  watcher.join();
  QFile::remove(Path);
}

void TUnwrittenPipe::Watch(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex);
  if (wake.wait_for(lock, patience, [this] { return ending; })) return;
  waited = true;
  // Opening the write end without waiting succeeds only while there is a reader, and closing it ends that reader's
  // file; opening the read end lets a writer's open return. A reader may come back for more, so this goes on.
  const QByteArray name = QFile::encodeName(Path);
  do {
    if (const int writer = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) close(writer);
    if (reader < 0) reader = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (!wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return ending; }));
  if (reader >= 0) close(reader);
}

std::shared_ptr<void> PipeHolding(const QString& path, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(path);
  if (mkfifo(name.constData(), 0600) != 0) throw std::runtime_error("cannot make the pipe");
  // A read end held here keeps the bytes in the pipe once its writer has gone.
  const int reader = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const int writer = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (reader < 0 || writer < 0 || write(writer, bytes.constData(), bytes.size()) != bytes.size())
    throw std::runtime_error("cannot fill the pipe");
  close(writer);
  return {nullptr, [=](void*) {
            close(reader);
            QFile::remove(path);
          }};
}
