#include "platform/WakeUp.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

WakeUp::WakeUp() : event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeUp::~WakeUp() {
  if (IsValid()) close(event);
}

void WakeUp::Signal() { eventfd_write(event, 1); }

void WakeUp::Reset() {
  eventfd_t count = 0;
  eventfd_read(event, &count);
}

WakeUp::Result WakeUp::Wait(int descriptor, int timeoutMs) {
  pollfd watched[] = {{event, POLLIN, 0}, {descriptor, POLLIN, 0}};
  if (poll(watched, 2, timeoutMs) < 0) return errno == EINTR ? Result::Woken : Result::Failed;
  if ((watched[0].revents | watched[1].revents) & POLLNVAL) return Result::Failed;
  if (watched[0].revents) Reset();
  return watched[1].revents ? Result::Readable : Result::Woken;
}
