#pragma once

#include <memory>

#include "platform/Timer.h"
#include "widgets/plot/core/Instrument.h"
#include "widgets/plot/core/JPEGImage.h"
#include "widgets/plot/core/PlotThemes.h"
#include "widgets/plot/opc/OPCItem.h"

/// An instrument with transparency, one timer, image export, colour schemes and properties bound to OPC items.
class TInstrumentWindow : public TInstrument {
  Q_OBJECT
  PUBLISHED(bool, Transparent, false)

  explicit TInstrumentWindow(QWidget* parent = nullptr);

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
  /// The control as a JPEG picture for the caller to keep.
  std::unique_ptr<TJPEGImage> CreateJPEGImage(int compression, bool progressive);
  QByteArray GetBytesPNG(int compression);
  QByteArray GetBytesMetaFile();
  void SaveImageToBitmap(const QString& fileName);
  void SaveImageToMetaFile(const QString& fileName);
  void SaveImageToJPEG(const QString& fileName, int compression, bool progressive);
  void SaveImageToPNG(const QString& fileName, int compression);

  void LoadThemes(const TThemePaths& paths = GetThemePaths()) { themes.Load(metaObject()->className(), paths); }
  const std::vector<TPlotThemeCategory>& ThemeCategories() const { return themes.Categories(); }
  void ApplyScheme(int categoryIndex, int schemeIndex);

  TOPCItemManager& OPCItems() { return opcItems; }
  void DefineProperties(TFiler& filer) override;

 signals:
  void OnInternalTimer(QObject* sender);
  /// Before and after a value from the OPC item at `index` is applied to its property.
  void OnBeforeNewOPCData(QObject* sender, int index, QVariant& data);
  void OnNewOPCData(QObject* sender, int index);

 protected:
  void PaintBackGround(TCanvas& canvas, TColor color) override;
  /// For setters: sends a new value to the active items bound to that property, unless it has just come from one.
  /// True when an item took it.
  bool OPCPropertyChanged(const QString& propertyName, const QVariant& value);
  /// True when the control has dealt with an incoming value itself.
  virtual bool OPCIncomingHook(const QString& /*propertyName*/, const QVariant& /*value*/) { return false; }

 private:
  void TimerTick();
  void OPCNewData(TOPCItem* item);

  TPlotThemes themes;
  TOPCItemManager opcItems{this};
  bool opcIncoming = false;
  std::unique_ptr<TTimer> timer;
  int timerInterval = 0;
  bool paintingTransparently = false;
};

using TCustomInstrument = TInstrumentWindow;
