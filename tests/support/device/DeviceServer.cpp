/*
 * Puts a simulated device behind a TCP socket or a pseudo-terminal. The constructors open the
 * descriptor, so that a failure throws there, and then start a thread that runs until its stop
 * token is set. Both threads move bytes with Exchange(), which feeds what it reads to a
 * DeviceSession and sends what the session gives back. The TCP thread shares only atomics with its
 * callers: it counts clients and compares each one's number with dropUpTo.
 */
#include "support/device/DeviceServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace {

/// How soon a thread notices that it is to stop.
constexpr timespec kIdleWait{0, 5'000'000};
constexpr timespec kOutputWait{0, 100'000};

// Also true after a hang-up or an error, which ppoll() reports unasked; the read that follows then
// fails or returns 0.
bool Readable(int descriptor, timespec wait = {}) {
  pollfd watched{descriptor, POLLIN, 0};
  return ppoll(&watched, 1, &wait, nullptr) > 0;
}

/// Moves the bytes that are ready, both ways; false when the other end is closed.
bool Exchange(int descriptor, DeviceSession& session) {
  // With output pending the wait is 0.1 ms instead of 5 ms, so that TakeOutput() is soon asked
  // again.
  if (Readable(descriptor, session.HasOutput() ? kOutputWait : kIdleWait)) {
    std::uint8_t buffer[512];
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count <= 0) return false;
    session.Receive({buffer, static_cast<std::size_t>(count)});
  }
  const auto bytes = session.TakeOutput();
  if (!bytes) return true;
  // A write to a closed socket would raise SIGPIPE.
  if (send(descriptor, bytes->data(), bytes->size(), MSG_NOSIGNAL) >= 0) return true;
  // send() refuses a pseudo-terminal with ENOTSOCK, and only then is write() used.
  return errno == ENOTSOCK && write(descriptor, bytes->data(), bytes->size()) >= 0;
}

// Closes the descriptor itself, because no destructor runs for an object whose constructor throws.
// The error comes by value, so close() cannot change it.
[[noreturn]] void Fail(int descriptor, int error, const std::string& what) {
  if (descriptor >= 0) close(descriptor);
  throw std::system_error(error, std::generic_category(), what);
}

void Enable(int socket, int level, int option) {
  const int on = 1;
  setsockopt(socket, level, option, &on, sizeof on);
}

}  // namespace

TcpDeviceServer::TcpDeviceServer(SimulatedDevice& device, const QString& address, std::uint16_t wantedPort)
    : device(device), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
  const std::string what = "Cannot listen on " + address.toStdString();
  sockaddr_in local{AF_INET, htons(wantedPort), {}, {}};
  if (inet_pton(AF_INET, qPrintable(address), &local.sin_addr) != 1) Fail(listener, EINVAL, what);
  Enable(listener, SOL_SOCKET, SO_REUSEADDR);
  auto* generic = reinterpret_cast<sockaddr*>(&local);
  socklen_t size = sizeof local;
  // getsockname() fills in the port that the system chose when wantedPort is 0.
  if (bind(listener, generic, size) || listen(listener, 4) || getsockname(listener, generic, &size))
    Fail(listener, errno, what);
  port = ntohs(local.sin_port);
  thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

TcpDeviceServer::~TcpDeviceServer() {
  // Assigning an empty jthread requests the stop and joins, so Serve() no longer uses the listener
  // when it is closed.
  thread = {};
  close(listener);
}

void TcpDeviceServer::Serve(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const int client = Readable(listener, kIdleWait) ? accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    if (client < 0) continue;
    Enable(client, IPPROTO_TCP, TCP_NODELAY);
    // DropClient() copies this count: after client 3 it sets dropUpTo to 3, which ends client 3
    // but not client 4.
    const int number = ++accepted;
    hasClient = true;
    DeviceSession session(device);
    // What a client sent before its successor came is still read.
    const auto displaced = [&] { return Readable(listener) && !Readable(client); };
    while (!stop.stop_requested() && dropUpTo < number && !session.IsCut() && !displaced() &&
           Exchange(client, session)) {
    }
    close(client);
    hasClient = false;
  }
}

PtyDeviceServer::PtyDeviceServer(SimulatedDevice& device) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  char name[64];
  if (master < 0 || grantpt(master) || unlockpt(master) || ptsname_r(master, name, sizeof name))
    Fail(master, errno, "Cannot create a pseudo-terminal");
  path = name;
  // The thread owns the master and closes it on its way out. The device is held by reference and
  // must outlive the thread.
  thread = std::jthread([&device, master](const std::stop_token& stop) {
    std::optional<DeviceSession> session(device);
    while (!stop.stop_requested() && !session->IsCut()) {
      if (Exchange(master, *session)) continue;
      // Nobody has the line open.
      session.emplace(device);
      // Without a pause the loop would spin, as a hung-up line makes ppoll() return at once.
      nanosleep(&kIdleWait, nullptr);
    }
    close(master);
  });
}
