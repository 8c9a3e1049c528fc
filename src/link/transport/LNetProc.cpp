#include "link/transport/LNetProc.h"

#include "link/transport/TcpClient.h"
#include "link/transport/TrafficLog.h"

namespace {

/// Passes the worker's frames to the socket on the GUI thread.
class LNet : public Wire {
 public:
  LNet(TcpClient& socket, std::shared_ptr<TrafficLog> log) : socket(socket), log(std::move(log)) {}

  void Write(ByteSpan frame) override { NetWriteFrame("NET W ", frame); }
  void OnNoise(ByteSpan frame) override { NetWriteFrame("NET RW ", frame); }
  void Finish() override {
    gui.RunPending();
    gui.Cancel();
  }

 private:
  void NetWriteFrame(const char* tag, ByteSpan frame) {
    gui.Post([this, tag, bytes = DeviceFrame(frame.begin(), frame.end())] {
      socket.SendBuf(bytes);
      log->Add(tag, bytes);
    });
  }

  TcpClient& socket;
  std::shared_ptr<TrafficLog> log;
  GuiHandOver gui;
};

}  // namespace

LNetProc::LNetProc(const LinkTimes& times, TcpClient& socket, std::shared_ptr<TrafficLog> log)
    : Transport(LinkKind::Net, times), socket(socket), log(std::move(log)) {
  connect(&socket, &TcpClient::Read, this, &LNetProc::ClientSocketRead);
}

bool LNetProc::Open() { return Start(std::make_shared<LNet>(socket, log)); }

void LNetProc::ClientSocketRead(ByteSpan bytes) {
  if (!IsOpen()) return;
  log->Add("NET R ", bytes);
  Receive(bytes);
}
