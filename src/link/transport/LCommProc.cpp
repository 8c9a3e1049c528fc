#include "link/transport/LCommProc.h"

#include "link/transport/TrafficLog.h"

namespace {

constexpr int kLowestBaudRate = 1200;
constexpr int kHighestBaudRate = 128000;
constexpr int kDeviceBaudRate = SerialSettings().BaudRate;

class LComm : public Wire {
 public:
  LComm(std::unique_ptr<RawSerialPort> port, std::shared_ptr<TrafficLog> log)
      : port(std::move(port)), log(std::move(log)) {}

  void Write(ByteSpan frame) override {
    log->Add("COM W ", frame);
    port->Write(frame);
  }
  int Descriptor() const override { return port->Descriptor(); }
  std::optional<ByteVector> Read() override { return port->Read(); }

 private:
  std::unique_ptr<RawSerialPort> port;
  std::shared_ptr<TrafficLog> log;
};

}  // namespace

LCommProc::LCommProc(const LinkTimes& times, std::shared_ptr<TrafficLog> log)
    : Transport(LinkKind::Serial, times), log(std::move(log)) {}

bool LCommProc::Open(const QString& path, const SerialSettings& settings, Arrival arrival) {
  if (settings.BaudRate < kLowestBaudRate || settings.BaudRate > kHighestBaudRate) {
    qWarning("LComm: failed condition baud_rate >= %d && baud_rate <= %d", kLowestBaudRate, kHighestBaudRate);
    return false;
  }
  if (worker) return false;
  auto opened = RawSerialPort::Open(path, settings);
  port = opened.get();
  return opened && Start(std::make_shared<LComm>(std::move(opened), log), arrival);
}

void LCommProc::SetExtraResends(int count) {
  if (worker) worker->SetExtraResends(count);
}

void LCommProc::DeliverFrame(const TransportWorker::Delivery& delivery) {
  log->Add("COM R ", delivery.Frame);
  if (port->BaudRate() == kDeviceBaudRate) {
    Transport::DeliverFrame(delivery);
  } else {
    emit ReplyAtOtherBaudRate(delivery.Frame, delivery.ElapsedMs);
  }
}
