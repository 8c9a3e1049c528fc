// A named pipe that nothing writes to, for tests that a file is never waited on.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

/// Made at `path` and removed again. A reader still waiting on the pipe once `patience` has run out is let go with an
/// end of file, so that a reader that waits fails its test instead of holding it up for good.
class TUnwrittenPipe {
 public:
  explicit TUnwrittenPipe(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(10));
  ~TUnwrittenPipe();
  TUnwrittenPipe(const TUnwrittenPipe&) = delete;
  TUnwrittenPipe& operator=(const TUnwrittenPipe&) = delete;

  /// Whether anyone had the pipe open for reading when the patience had run out.
  bool ReaderWaited() const { return waited; }

  const QString Path;

 private:
  void Watch(std::chrono::milliseconds patience);

  std::mutex mutex;
  std::condition_variable wake;
  bool ending = false;
  std::atomic<bool> waited = false;
  std::thread watcher;
};
