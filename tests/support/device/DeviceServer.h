// Servers that put a simulated device on a link. Each serves from its own thread, from construction to destruction,
// and throws std::system_error when it cannot start.
#pragma once

#include <QString>
#include <thread>

#include "support/device/SimulatedDevice.h"

/// Listens on an IPv4 address and serves one client at a time; a new client displaces the last.
class TcpDeviceServer {
 public:
  /// Port 0 takes any free port.
  explicit TcpDeviceServer(SimulatedDevice& device, const QString& address = "127.0.0.1", std::uint16_t port = 0);
  ~TcpDeviceServer();

  std::uint16_t Port() const { return port; }
  bool HasClient() const { return hasClient; }
  int AcceptedClients() const { return accepted; }
  /// Closes the present connection shortly; the server goes on listening.
  void DropClient() { dropUpTo = accepted.load(); }

 private:
  void Serve(const std::stop_token& stop);

  SimulatedDevice& device;
  int listener;
  std::uint16_t port;
  std::atomic<bool> hasClient = false;
  std::atomic<int> accepted = 0;
  std::atomic<int> dropUpTo = 0;
  std::jthread thread;
};

/// The far end of a pseudo-terminal, whose path is opened like a serial port, any number of times. Making the line
/// raw is left to whoever opens it. A cut, like HangUp(), ends it for good.
class PtyDeviceServer {
 public:
  explicit PtyDeviceServer(SimulatedDevice& device);

  QString Path() const { return path; }
  void HangUp() { thread = {}; }

 private:
  QString path;
  std::jthread thread;
};
