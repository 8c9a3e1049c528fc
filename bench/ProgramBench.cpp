// The real program, watched from outside: its start-up, its memory and what metering costs. It runs only under
// scripts/isolated.sh.
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>

#include "Measure.h"
#include "link/LinkEnvironment.h"
#include "support/device/DeviceServer.h"
// After Qt, whose enumerators its macros would replace.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace std::chrono_literals;

namespace {

constexpr unsigned long kWindowColour = 0x1B1E23;
constexpr int kLeastMainWindowWidth = 1100;  // the splash screen and the dialogs are narrower

SimulatedDevice device;

void Await(const std::function<bool()>& condition) {
  for (const QDeadlineTimer deadline(30s); !condition(); std::this_thread::sleep_for(500us))
    if (deadline.hasExpired()) throw std::runtime_error("The program did not get that far");
}

/// A program of the build folder, from its start to its main window painted. It is killed with this object.
class RunningProgram {
 public:
  explicit RunningProgram(const QString& name) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("There is no display");
    XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    XSync(display.get(), False);
    StartSeconds = Seconds([&] {
      process.start(QCoreApplication::applicationDirPath() + "/" + name, {});
      std::optional<XWindowAttributes> frame;
      Await([&] { return (frame = MappedMainWindow(display.get())).has_value(); });
      Await([&] { return IsPainted(display.get(), *frame); });
    });
  }
  ~RunningProgram() {
    process.kill();
    process.waitForFinished();
  }

  double PeakMebibytes() const {
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    status.open(QFile::ReadOnly);
    return QRegularExpression("VmHWM:\\s*(\\d+)").match(status.readAll()).captured(1).toDouble() / 1024;
  }

  /// Of all its threads.
  double ProcessorSeconds() const {
    clockid_t clock;
    timespec used;
    if (clock_getcpuclockid(process.processId(), &clock) || clock_gettime(clock, &used))
      throw std::runtime_error("The program has ended");
    return used.tv_sec + used.tv_nsec / 1e9;
  }

  double StartSeconds;

 private:
  static std::optional<XWindowAttributes> MappedMainWindow(Display* display) {
    XWindowAttributes frame;
    for (XEvent event; XCheckTypedEvent(display, MapNotify, &event);)
      if (XGetWindowAttributes(display, event.xmap.window, &frame) && frame.width >= kLeastMainWindowWidth)
        return frame;
    return std::nullopt;
  }

  /// Whether the window's colour has appeared near its bottom left corner.
  static bool IsPainted(Display* display, const XWindowAttributes& frame) {
    constexpr int kRows = 40;
    XImage* column =
        XGetImage(display, frame.root, frame.x + 4, frame.y + frame.height - kRows, 1, kRows, AllPlanes, ZPixmap);
    bool painted = false;
    for (int y = 0; y < kRows; ++y) painted |= (XGetPixel(column, 0, y) & 0xFFFFFF) == kWindowColour;
    XDestroyImage(column);
    return painted;
  }

  QProcess process;
};

void StartUp(benchmark::State& state) {
  Comparison time, memory;
  const auto measure = [](const QString& name) {
    const RunningProgram program(name);
    return std::pair(program.StartSeconds, program.PeakMebibytes());
  };
  for (auto _ : state) {
    const auto editor = measure("../korvex44-editor"), empty = measure("empty-window");
    state.SetIterationTime(editor.first);
    time.Add(editor.first, empty.first);
    memory.Add(editor.second, empty.second);
  }
  time.Report(state, "ms", 1000, 4);
  memory.Report(state, "MiB", 1, 3);
}
BENCHMARK(StartUp)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void Metering(benchmark::State& state) {
  device.ClearLog();
  const RunningProgram editor("../korvex44-editor");
  const auto awaitPolls = [](int count) {
    const int wanted = device.CountOf(ccGetLevels) + count;
    Await([&] { return device.CountOf(ccGetLevels) >= wanted; });
  };
  awaitPolls(5);
  Comparison load;
  for (auto _ : state) {
    const double before = editor.ProcessorSeconds();
    const double elapsed = Seconds([&] { awaitPolls(30); });
    load.Add(editor.ProcessorSeconds() - before, elapsed);
  }
  load.Report(state, "ms", 1000, 0.02);
}
BENCHMARK(Metering)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) try {
  const QCoreApplication application(argc, argv);
  // Only in isolation is the device's address one that this machine can listen on.
  const LinkEnvironment real = LinkEnvironment::OfThisMachine();
  const TcpDeviceServer server(device, real.DeviceAddress.ToString(), real.DevicePort);
  if (!real.SerialPorts().empty()) throw std::runtime_error("Serial ports are visible");
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may be gone before it is asked about
  return RunBenchmarks(argc, argv);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s. Run this through scripts/bench.sh.\n", error.what());
  return 2;
}
