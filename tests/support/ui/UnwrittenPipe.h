// A named pipe that nothing writes to, for tests that a file is never waited on.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

/// Made at `path` and removed again. What nothing waits on is done with the pipe at once; should the test still hold
/// the pipe once `patience` has run out, something waits on it, and it is let go: a reader with an end of file, a
/// writer with a reader, so that it fails its test instead of holding it up for good.
class TUnwrittenPipe {
 public:
  explicit TUnwrittenPipe(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(20));
  ~TUnwrittenPipe();
  TUnwrittenPipe(const TUnwrittenPipe&) = delete;
  TUnwrittenPipe& operator=(const TUnwrittenPipe&) = delete;

  /// Whether the patience ran out before the pipe was removed.
  bool Waited() const { return waited; }

  const QString Path;

 private:
  void Watch(std::chrono::milliseconds patience);

  std::mutex mutex;
  std::condition_variable wake;
  bool ending = false;
  std::atomic<bool> waited = false;
  /// Held for a writer that was let go, so that its writes do not fail for want of a reader.
  int reader = -1;
  std::thread watcher;
};

/// A named pipe made at `path` that holds `bytes` and has no writer left, so that a reader reads them and then the end,
/// waiting or not: as a whole file reads, if its kind is not looked at. Removed when the result ends.
std::shared_ptr<void> PipeHolding(const QString& path, const QByteArray& bytes);
