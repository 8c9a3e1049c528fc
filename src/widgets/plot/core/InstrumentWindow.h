#pragma once

#include <memory>

#include "platform/Timer.h"
#include "widgets/plot/core/Instrument.h"

/// An instrument with transparency, one timer, image export, colour schemes and properties bound to OPC items.
class TInstrumentWindow : public TInstrument {
  Q_OBJECT
  PUBLISHED(bool, Transparent, false)

  explicit TInstrumentWindow(QWidget* parent = nullptr);
  ~TInstrumentWindow() override;

  /// Raises OnInternalTimer after `firstDelay` ms (if not 0) and then every `interval` ms. Ignored while it runs.
  void TimerStart(int firstDelay, int interval);
  void TimerStop();
  bool TimerRunning() const { return timer && timer->Enabled(); }

  /// Paints the control at (x, y) of somebody else's surface; when `transparent`, without its background.
  void iPaintToDC(int x, int y, QPainter& painter, bool transparent);

  /// The control on its background colour, one pixel for each of its own.
  TBitmap CreateBitmap();
  /// `compression` is the quality, 1 to 100, for JPEG and the level, 0 to 9, for PNG; another throws EException.
  QByteArray GetBytesJPEG(int compression, bool progressive);
  QByteArray GetBytesPNG(int compression);
  void SaveImageToBitmap(const QString& fileName);
  void SaveImageToJPEG(const QString& fileName, int compression, bool progressive);
  void SaveImageToPNG(const QString& fileName, int compression);

 signals:
  void OnInternalTimer(QObject* sender);

 protected:
  void PaintBackGround(TCanvas& canvas, TColor color) override;

 private:
  void TimerTick();

  std::unique_ptr<TTimer> timer;
  int timerInterval = 0;
  bool paintingTransparently = false;
};

using TCustomInstrument = TInstrumentWindow;
