// How quickly the main window answers, connected to a simulated device on 127.0.0.1.
#include <QTcpSocket>
#include <QTemporaryDir>

#include "Measure.h"
#include "model/ParameterCommands.h"
#include "model/files/FileFormats.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "support/editor/Editor.h"

using namespace std::chrono_literals;

namespace {

constexpr ChannelIndex kOut1 = 8;

/// The least that redrawing a response takes: one section from its tables, and its line and fill on a copied page.
double CurveFloor() {
  static const QImage page = [] {
    QImage image(1070, 255, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
  }();
  static FilterSection section;
  static int step = 0;
  return Seconds([] {
    section.SetParameter(9, 200 + 10 * (++step % 300), 1, fkPeak);
    const TResponse& response = section.Response();
    QPolygonF line;
    for (int i = 0; i < 1000; ++i) line << QPointF(42 + i, 128 - 6 * response[i * kResponsePoints / 1000]);
    QImage image = page.copy();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));  // as wide as the graph's curves
    painter.drawPolyline(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(61, 139, 253, 80));
    painter.drawPolygon(line);
  });
}

/// Paints what is waiting to be painted and hands it to the display.
void Paint() { QApplication::processEvents(); }

/// Gives every band of every channel a gain, so that no curve is flat.
void ShapeEqualizers(LUnitControl& model, int variation) {
  const SuppressSendScope quiet(model);
  for (ChannelIndex channel = 0; channel < kChannelCount; ++channel) {
    model.SetGain(channel, 200 + variation % 100);
    for (int band = 0; band < BandCountOf(channel); ++band) {
      PeqBandRecord record = model.GetPeqBand(channel, band);
      record.Gain = 125 + (variation * 7 + channel * 11 + band * 23) % 60;
      model.SetPeqBand(channel, band, record, false);
    }
  }
}

/// Times `work` with its painting against CurveFloor, on an output's page with no flat band.
void CompareWithCurveFloor(benchmark::State& state, double mostRatio,
                           const std::function<void(Editor&, int step)>& prepare,
                           const std::function<void(Editor&, int step)>& work) {
  Editor editor;
  editor.Connect();
  editor.Link().SetLevelPolling(false);
  ShapeEqualizers(editor.Model(), 0);
  editor.Main().Editors().RefreshFromModel();
  editor.OpenPage(kOut1);
  Comparison times;
  int step = 0;
  for (auto _ : state) {
    prepare(editor, ++step);
    editor.Settle();
    const double time = Seconds([&] {
      work(editor, step);
      Paint();
    });
    state.SetIterationTime(time);
    CurveFloor();  // warms the caches that the window has just used
    times.Add(time, CurveFloor());
  }
  times.Report(state, "ms", 1000, mostRatio);
}

void HandleDragStep(benchmark::State& state) {
  constexpr int kBand = 3;
  LMyFFTDrawPhase* graph = nullptr;
  TPoint grip;
  const auto grab = [&](Editor& editor, int step) {
    if (step > 1) return;
    graph = &editor.Find<LMyFFTDrawPhase>("fftDrawOut1");
    const TPoint handle = graph->GetBlockPos(kBand);
    grip = {graph->PlotRect().Left + handle.X, graph->PlotRect().Top + handle.Y};
    MousePress(*graph, grip);
  };
  CompareWithCurveFloor(state, 3, grab, [&](Editor&, int step) {
    // The curve follows the model from a timer.
    const TPoint before = graph->GetBlockPos(kBand);
    MouseMoveTo(*graph, {grip.X + 5 * (1 + step % 30), grip.Y - step % 30});
    if (!WaitFor([&] { return graph->GetBlockPos(kBand) != before; })) throw EException("The handle stays put");
  });
}
BENCHMARK(HandleDragStep)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Goes to and fro between two pages.
void PageChange(benchmark::State& state) {
  CompareWithCurveFloor(
      state, 8, [&](Editor& editor, int) { editor.OpenPage(state.range(0)); },
      [&](Editor& editor, int) { editor.OpenPage(state.range(1)); });
}
BENCHMARK(PageChange)
    ->ArgNames({"from", "to"})
    ->ArgsProduct({{pgGain}, {0, kOut1, pgComp, pgDelay, pgEffect, pgMatrix, pgGate}})
    ->ArgsProduct({{kOut1}, {kOut1 + 1, pgGain}})
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The whole window filled from a changed model and painted.
void RefreshFromModel(benchmark::State& state) {
  CompareWithCurveFloor(
      state, 5, [](Editor& editor, int step) { ShapeEqualizers(editor.Model(), step); },
      [](Editor& editor, int) {
        // Curves are computed when they are painted, so the time must include the graph's paint.
        const long computed = FilterSection::ComputedResponses();
        editor.Main().Editors().RefreshFromModel();
        editor.Main().update();
        Paint();
        if (FilterSection::ComputedResponses() == computed) throw EException("The graph was not painted");
      });
}
BENCHMARK(RefreshFromModel)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Each command written to a plain socket and its reply awaited.
double BareRoundTrips(const std::vector<LCmd>& commands, std::uint16_t port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  socket.waitForConnected();
  socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return Seconds([&] {
    for (const LCmd& command : commands) {
      const DeviceFrame frame = command.Encode();
      socket.write(reinterpret_cast<const char*>(frame.data()), std::ssize(frame));
      if (!socket.waitForReadyRead()) throw EException("The device does not answer");
      socket.readAll();
    }
  });
}

/// From the file read to the progress window closed, into a device that takes `delay` for each answer, against the
/// same commands' round trips on a bare socket to a second device alike.
void ComparePresetLoad(benchmark::State& state, std::chrono::milliseconds delay, double mostRatio) {
  Editor editor;
  editor.Connect();
  SimulatedDevice twin;
  const TcpDeviceServer twinServer(twin);
  if (delay > 0ms)
    for (SimulatedDevice* device : {&editor.Device, &twin})
      device->Inject({.Times = DeviceFault::kAlways, .Delay = delay});

  QElapsedTimer sinceFirstCommand;
  QObject::connect(&editor.Model(), &LUnitControl::CommandReady, [&] {
    if (!sinceFirstCommand.isValid()) sinceFirstCommand.start();
  });
  const QTemporaryDir folder;
  const QString path = folder.filePath("show.prs");
  Comparison times;
  int step = 0;
  for (auto _ : state) {
    LUnitControl preset;
    ShapeEqualizers(preset, ++step);
    SaveFile(path, preset.SerializePreset() + "\r\n");
    sinceFirstCommand.invalidate();
    const auto answer = AnswerFileDialog(path);
    editor.Click("Open");
    const double time = sinceFirstCommand.nsecsElapsed() / 1e9;
    state.SetIterationTime(time);
    times.Add(time, BareRoundTrips(ParameterCommands(preset).WholePreset(0), twinServer.Port()));
  }
  times.Report(state, "ms", 1000, mostRatio);
}

void PresetLoad(benchmark::State& state) { ComparePresetLoad(state, 1ms, 1.2); }
BENCHMARK(PresetLoad)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Here the editor's own cost per command is all that the device does not hide.
void PresetLoadAnsweredAtOnce(benchmark::State& state) { ComparePresetLoad(state, 0ms, 2); }
BENCHMARK(PresetLoadAnsweredAtOnce)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const TApplication application(argc, argv);
  return RunBenchmarks(argc, argv);
}
