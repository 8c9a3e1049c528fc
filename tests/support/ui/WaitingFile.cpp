/*
 * Imitates a regular file that gives no end: the file at the path is real, but a descriptor
 * reported to Opened for it is swapped for the read end of an empty pipe. The write ends stay open
 * so that readers wait, until the watcher thread closes them when the patience has run out. The
 * mutex guards the list of write ends and the ending flag between that thread and the others.
 */
#include "support/ui/WaitingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <stdexcept>

namespace {

struct stat StatusOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) throw std::runtime_error("cannot look at the file");
  return status;
}

}  // namespace

TWaitingRegularFile::TWaitingRegularFile(const QString& path, std::chrono::milliseconds patience) : Path(path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot make the file");
  file.close();
  SetFileOpening(this);
  watcher = std::thread([this, patience] { Watch(patience); });
}

TWaitingRegularFile::~TWaitingRegularFile() {
  // Reports of openings stop first, so that none reaches an object whose thread and list are being
  // taken down.
  SetFileOpening(nullptr);
  {
    const std::lock_guard lock(mutex);
    ending = true;
  }
  wake.notify_all();
  watcher.join();
  // The thread has ended, so the list needs no lock; it is empty if the patience ran out, so
  // nothing is closed twice.
  for (const int writer : writers) close(writer);
  QFile::remove(Path);
}

void TWaitingRegularFile::Opened(int descriptor) {
  struct stat opened {};
  const struct stat ours = StatusOf(Path);
  // Device and inode together identify the file, whatever path it was opened by; descriptors of
  // other files are left as they are.
  if (fstat(descriptor, &opened) != 0 || opened.st_dev != ours.st_dev || opened.st_ino != ours.st_ino) return;
  ++opens;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make the pipe");
  // The pipe takes the descriptor's place with the descriptor's own way of reading: waiting or not.
  fcntl(ends[0], F_SETFL, fcntl(descriptor, F_GETFL) & O_NONBLOCK);
  // Closes the regular file and puts the pipe under the same number, so the opener reads on with
  // the descriptor it already has.
  dup3(ends[0], descriptor, O_CLOEXEC);
  close(ends[0]);
  const std::lock_guard lock(mutex);
  if (waited)
    close(ends[1]);  // reads as ended at once
  else
    writers.push_back(ends[1]);
}

void TWaitingRegularFile::Watch(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex);
  if (wake.wait_for(lock, patience, [this] { return ending; })) return;
  waited = true;
  for (const int writer : writers) close(writer);
  writers.clear();
}
