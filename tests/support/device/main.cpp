// A simulated KORVEX44 for working on the editor without hardware. It prints the requests that it gets and
// runs until it is interrupted.
#include <csignal>
#include <iostream>

#include "support/device/DeviceServer.h"

namespace {

/// Of a run of level polls or of keep-alives only the first is printed.
void PrintRequestsUntil(const sigset_t& endings, SimulatedDevice& device) {
  constexpr timespec kInterval{.tv_sec = 0, .tv_nsec = 50'000'000};
  LCmd last;
  for (bool ended = false; !ended;) {
    ended = sigtimedwait(&endings, nullptr, &kInterval) > 0;
    for (const LCmd& request : device.TakeRequests()) {
      const bool periodic = request.GetCode() == ccGetLevels || request.GetCode() == ccKeepAlive;
      if (!periodic || request != last) std::cout << RequestText(request).toStdString() << std::endl;
      last = request;
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  constexpr std::uint16_t kDevicePort = 9761;
  bool portIsNumber = true;
  const std::uint16_t port = argc > 2 ? QString(argv[2]).toUShort(&portIsNumber) : kDevicePort;
  if (argc < 2 || argc > 3 || !portIsNumber) {
    std::cerr << "usage: simulated-device ADDRESS [PORT]\n";
    return 2;
  }

  // Blocked before the server's thread exists, so that only sigtimedwait() sees them.
  sigset_t endings;
  sigemptyset(&endings);
  for (int signal : {SIGINT, SIGTERM}) sigaddset(&endings, signal);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  SimulatedDevice device;
  device.Edit([](DeviceState& state) {
    state.StorePreset(1, "Conference");
    state.StorePreset(2, "Live Band");
  });
  const TcpDeviceServer server(device, argv[1], port);
  std::cout << "Listening on " << argv[1] << ':' << server.Port() << std::endl;
  PrintRequestsUntil(endings, device);
  return 0;
} catch (const std::system_error& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
