#include "link/transport/LNetProc.h"

#include <QAbstractEventDispatcher>

#include "link/transport/TcpClient.h"
#include "link/transport/TrafficLog.h"

namespace {

/// Writes the worker's frames to the socket: straight from the worker once it is connected, through the GUI thread
/// before, where the socket holds them until it connects.
class LNet : public Wire {
 public:
  LNet(TcpClient& socket, std::shared_ptr<TrafficLog> log)
      : socket(socket), outlet(socket.Outlet()), log(std::move(log)) {}

  void Write(ByteSpan frame) override { NetWriteFrame("NET W ", frame); }
  void OnNoise(ByteSpan frame) override { NetWriteFrame("NET RW ", frame); }
  void Finish() override {
    gui.RunPending();
    gui.Cancel();
  }

 private:
  void NetWriteFrame(const char* tag, ByteSpan frame) {
    // Logged first, so that the line of a quick reply cannot come before it.
    log->Add(tag, frame);
    // Only the worker adds to `posted`, so no frame can pass one that still waits for the GUI thread.
    if (posted == 0 && outlet->Write(frame)) return;
    ++posted;
    gui.Post([this, bytes = DeviceFrame(frame.begin(), frame.end())] {
      socket.SendBuf(bytes);
      --posted;
    });
  }

  TcpClient& socket;
  const std::shared_ptr<TcpOutlet> outlet;
  std::shared_ptr<TrafficLog> log;
  std::atomic<int> posted = 0;
  GuiHandOver gui;
};

}  // namespace

LNetProc::LNetProc(const LinkTimes& times, TcpClient& socket, std::shared_ptr<TrafficLog> log)
    : Transport(LinkKind::Net, times), socket(socket), log(std::move(log)) {
  connect(&socket, &TcpClient::Read, this, &LNetProc::ClientSocketRead);
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &LNetProc::AwaitAnswer);
}

void LNetProc::AwaitAnswer() {
  // Before the GUI thread sleeps, once for each request, so that a device that stays silent costs one wait. It runs at
  // every pause of the event loop, so it asks the worker nothing: a closed transport has no request in flight.
  if (AnswerDue() && std::exchange(awaitedRequest, RequestsSent()) != RequestsSent()) socket.AwaitReadable();
}

bool LNetProc::Open() { return Start(std::make_shared<LNet>(socket, log)); }

void LNetProc::ClientSocketRead(ByteSpan bytes) {
  if (!IsOpen()) return;
  log->Add("NET R ", bytes);
  Receive(bytes);
}
