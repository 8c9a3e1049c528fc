#include "platform/WakeUp.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Spin.h"

WakeUp::WakeUp() : event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeUp::~WakeUp() {
  if (IsValid()) close(event);
}

void WakeUp::Signal() {
  signalled.store(true, std::memory_order_release);
  eventfd_write(event, 1);
}

void WakeUp::Reset() {
  signalled.store(false, std::memory_order_relaxed);
  eventfd_t count = 0;
  eventfd_read(event, &count);
}

WakeUp::Result WakeUp::Wait(int descriptor, int timeoutMs) {
  // A signal that the spin sees may not have reached the descriptor yet; it then ends the next wait early.
  const auto isSignalled = [this] { return signalled.exchange(false, std::memory_order_acquire); };
  if (descriptor == kNoDescriptor && timeoutMs != 0 && SpinUntil(isSignalled)) {
    Reset();
    return Result::Woken;
  }
  pollfd watched[] = {{event, POLLIN, 0}, {descriptor, POLLIN, 0}};
  if (poll(watched, 2, timeoutMs) < 0) return errno == EINTR ? Result::Woken : Result::Failed;
  if ((watched[0].revents | watched[1].revents) & POLLNVAL) return Result::Failed;
  if (watched[0].revents) Reset();
  return watched[1].revents ? Result::Readable : Result::Woken;
}
