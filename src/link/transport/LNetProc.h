#pragma once

#include "link/transport/Transport.h"

class TcpClient;
class TrafficLog;

/// The TCP transport. It writes to and is fed by a socket that belongs to its owner and outlives it.
class LNetProc : public Transport {
  Q_OBJECT

 public:
  LNetProc(const LinkTimes& times, TcpClient& socket, std::shared_ptr<TrafficLog> log);
  bool Open();

 private:
  void ClientSocketRead(ByteSpan bytes);
  void AwaitAnswer();

  TcpClient& socket;
  std::shared_ptr<TrafficLog> log;
  std::uint64_t awaitedRequest = 0;  // the last request that AwaitAnswer waited for
};
