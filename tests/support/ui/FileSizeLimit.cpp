/*
 * Gives tests two ways to run out of room: one lowers this process's own file size limit until the
 * returned handle goes, the other forks a child that mounts a tmpfs in name spaces of its own and
 * runs the test there. The child sends its result as UTF-8 through a pipe, and its exit code tells
 * the rest: 77 for no mount, 1 for a result not wholly sent, 0 for success.
 */
#include "support/ui/FileSizeLimit.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <string>

std::shared_ptr<void> LimitFileSize(qint64 bytes) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // The hard limit stays, since a process without privileges could not raise it again on
  // restoring.
  const rlimit tight{static_cast<rlim_t>(bytes), before.rlim_max};
  // Otherwise the system ends the process at the limit.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  // The pointer is null but still owns its deleter, which runs when the last copy goes.
  return {nullptr, [=](void*) {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
          }};
}

namespace {

bool WriteText(const char* path, const std::string& text) {
  const int file = open(path, O_WRONLY);
  if (file < 0) return false;
  const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(file);
  return written;
}

/// In the child: becomes root of a user and mount name space of its own, in which it may mount.
bool MountSmallFileSystem(const QString& folder, qint64 bytes, uid_t user, gid_t group) {
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // The order matters: without privileges, the kernel accepts a gid_map only once setgroups is
  // denied. "0 1000 1" makes user 1000 outside root inside.
  if (!WriteText("/proc/self/setgroups", "deny") ||
      !WriteText("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
      !WriteText("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"))
    return false;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  return mount("none", folder.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace

std::optional<QString> OnSmallFileSystem(qint64 bytes, const std::function<QString(const QString& folder)>& test) {
  const QTemporaryDir mountPoint;
  int channel[2];
  if (!mountPoint.isValid() || pipe(channel) != 0) return std::nullopt;
  // Taken before the fork, because after unshare an unmapped process no longer sees its real ids.
  const uid_t user = getuid();
  const gid_t group = getgid();
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (!MountSmallFileSystem(mountPoint.path(), bytes, user, group)) _exit(77);
    const QByteArray result = test(mountPoint.path()).toUtf8();
    const bool sent = write(channel[1], result.constData(), result.size()) == result.size();
    // Leaves at once: what this process would tidy up at its end belongs to the parent.
    _exit(sent ? 0 : 1);
  }
  // While the parent held a writing end, its read would never meet the end of the pipe.
  close(channel[1]);
  QByteArray result;
  char piece[4096];
  // Reads to the end before waitpid, so that a result larger than the pipe's buffer cannot block
  // the child for good.
  for (ssize_t count; child > 0 && (count = read(channel[0], piece, sizeof piece)) != 0;)
    if (count > 0)
      result.append(piece, count);
    else if (errno != EINTR)
      break;
  close(channel[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return std::nullopt;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
  // This is the raw wait status: an exit code of 1 reads 256, and death by signal 9 reads 9.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QString("(the test ended with status %1)").arg(status);
  return QString::fromUtf8(result);
}
