// A regular file whose read waits for more, as a trace pipe's or the kernel log's does, for tests that no read waits.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Files.h"

/// Made at `path` as an empty regular file, and removed again. While this lives, a descriptor that the read layer
/// opens on it and has checked reads a pipe that nothing writes to, opened as the descriptor was: a read that may not
/// wait fails at once, one that may waits. Should something still read it once `patience` has run out, the pipe is
/// ended, so that the reader fails its test instead of holding it up for good.
class TWaitingRegularFile : public TFileOpening {
 public:
  explicit TWaitingRegularFile(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(20));
  ~TWaitingRegularFile() override;
  TWaitingRegularFile(const TWaitingRegularFile&) = delete;
  TWaitingRegularFile& operator=(const TWaitingRegularFile&) = delete;

  /// Whether the patience ran out before this ended.
  bool Waited() const { return waited; }
  /// How often the file was opened.
  int Opens() const { return opens; }

  const QString Path;

 private:
  void Opened(int descriptor) override;
  void Watch(std::chrono::milliseconds patience);

  std::mutex mutex;
  std::condition_variable wake;
  bool ending = false;
  std::atomic<bool> waited = false;
  std::atomic<int> opens = 0;
  /// The write ends of the pipes handed out, closed once the patience has run out.
  std::vector<int> writers;
  std::thread watcher;
};
