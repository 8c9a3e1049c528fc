#include "support/ui/FileSizeLimit.h"

#include <sys/resource.h>

#include <csignal>

std::shared_ptr<void> LimitFileSize(qint64 bytes) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit tight{static_cast<rlim_t>(bytes), before.rlim_max};
  // Otherwise the system ends the process at the limit.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  return {nullptr, [=](void*) {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
          }};
}
