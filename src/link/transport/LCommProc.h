#pragma once

#include "link/transport/Transport.h"
#include "platform/SerialPort.h"

class TrafficLog;

/// The serial transport. It owns its port, which its worker reads and writes.
class LCommProc : public Transport {
  Q_OBJECT

 public:
  LCommProc(const LinkTimes& times, std::shared_ptr<TrafficLog> log);
  /// The default settings are the device's.
  bool Open(const QString& path, const SerialSettings& settings = {}, Arrival arrival = Arrival::Frames);
  /// Grants time-outs that write the pending frame again without counting as retries.
  void SetExtraResends(int count);

 signals:
  /// In place of Reply while the port does not run at the device's rate. Such a frame answers nothing.
  void ReplyAtOtherBaudRate(ByteSpan frame, std::uint32_t elapsedMs);

 protected:
  void DeliverFrame(const TransportWorker::Delivery& delivery) override;

 private:
  std::shared_ptr<TrafficLog> log;
  const RawSerialPort* port = nullptr;  // the wire's; valid while the transport is open
};
