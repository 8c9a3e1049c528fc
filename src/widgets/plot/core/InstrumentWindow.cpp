#include "widgets/plot/core/InstrumentWindow.h"

#include <QBuffer>
#include <QImageWriter>
#include <QScopedValueRollback>

#include "platform/Files.h"

namespace {

void CheckCompression(int compression, int lowest, int highest) {
  if (compression < lowest || compression > highest)
    throw EException(QString("Compression must be in the range of %1-%2").arg(lowest).arg(highest));
}

QByteArray Encode(const TBitmap& picture, const char* format, const std::function<void(QImageWriter&)>& setUp = {}) {
  QBuffer buffer;
  QImageWriter writer(&buffer, format);
  if (setUp) setUp(writer);
  if (!writer.write(picture.Image().convertToFormat(QImage::Format_RGB32))) throw EException(writer.errorString());
  return buffer.data();
}

}  // namespace

TInstrumentWindow::TInstrumentWindow(QWidget* parent) : TInstrument(parent) {}

TInstrumentWindow::~TInstrumentWindow() = default;

void TInstrumentWindow::TimerStart(int firstDelay, int interval) {
  if (TimerRunning() || (firstDelay == 0 && interval == 0)) return;
  if (!timer) {
    timer = std::make_unique<TTimer>();
    connect(timer.get(), &TTimer::OnTimer, this, &TInstrumentWindow::TimerTick);
  }
  timerInterval = interval;
  timer->SetInterval(firstDelay != 0 ? firstDelay : interval);
  timer->SetEnabled(true);
}

void TInstrumentWindow::TimerStop() {
  if (timer) timer->SetEnabled(false);
}

void TInstrumentWindow::TimerTick() {
  timer->SetInterval(timerInterval);
  emit OnInternalTimer(this);
}

void TInstrumentWindow::PaintBackGround(TCanvas& canvas, TColor color) {
  if (!FTransparent && !paintingTransparently) TInstrument::PaintBackGround(canvas, color);
}

void TInstrumentWindow::iPaintToDC(int x, int y, QPainter& painter, bool transparent) {
  const std::scoped_lock lock(DataLock());
  const QScopedValueRollback restore(paintingTransparently, transparent);
  TCanvas canvas(painter);
  const TCanvas::Clip clip(canvas, ClientRect().Offset(x, y));
  painter.translate(x, y);
  IgnoringErrors([&] { DrawToCanvas(canvas); });
}

TBitmap TInstrumentWindow::CreateBitmap() {
  const std::scoped_lock lock(DataLock());
  TBitmap picture(Width(), Height());
  {
    TCanvas canvas(picture);
    canvas.FillRect(ClientRect(), FBackGroundColor);
    DrawToCanvas(canvas);
  }
  return picture;
}

QByteArray TInstrumentWindow::GetBytesJPEG(int compression, bool progressive) {
  CheckCompression(compression, 1, 100);
  return Encode(CreateBitmap(), "jpeg", [&](QImageWriter& writer) {
    writer.setQuality(compression);
    writer.setProgressiveScanWrite(progressive);
  });
}

QByteArray TInstrumentWindow::GetBytesPNG(int compression) {
  CheckCompression(compression, 0, 9);
  // Qt takes 0 to 100 and makes zlib's level of it by multiplying with 9/91.
  return Encode(CreateBitmap(), "png", [&](QImageWriter& writer) { writer.setCompression(compression * 11); });
}

void TInstrumentWindow::SaveImageToBitmap(const QString& fileName) {
  SaveFile(fileName, Encode(CreateBitmap(), "bmp"));
}

void TInstrumentWindow::SaveImageToJPEG(const QString& fileName, int compression, bool progressive) {
  SaveFile(fileName, GetBytesJPEG(compression, progressive));
}

void TInstrumentWindow::SaveImageToPNG(const QString& fileName, int compression) {
  SaveFile(fileName, GetBytesPNG(compression));
}
