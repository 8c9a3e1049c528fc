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
  UNPUBLISHED_EVENTS(OnInternalTimer)
  // A transparent control paints no background, and the parent shows through it where it paints nothing, because Qt
  // composes a child over its parent. Nothing is copied from the screen, so a move, a resize or a window over the
  // control needs no fresh copy and never leaves the background colour in its place.
  PUBLISHED(bool, Transparent, false)

  explicit TInstrumentWindow(QWidget* parent = nullptr);

  /// Raises OnInternalTimer after `firstDelay` ms (if not 0) and then every `interval` ms. Ignored while it runs.
  void TimerStart(int firstDelay, int interval) override;
  void TimerStop() override;
  bool TimerRunning() const override { return timer && timer->Enabled(); }

  /// Paints the control at (x, y) of somebody else's surface; when `transparent`, without its background.
  void iPaintToDC(int x, int y, QPainter& painter, bool transparent);

  /// `compression` is the quality, 1 to 100, for JPEG and the level, 0 to 9, for PNG; another throws EException.
  QByteArray GetBytesJPEG(int compression, bool progressive);
  /// The control as a JPEG picture for the caller to keep.
  std::unique_ptr<TJPEGImage> CreateJPEGImage(int compression, bool progressive);
  QByteArray GetBytesPNG(int compression);
  QByteArray GetBytesMetaFile();
  void SaveImageToMetaFile(const QString& fileName);
  void SaveImageToJPEG(const QString& fileName, int compression, bool progressive);
  void SaveImageToPNG(const QString& fileName, int compression);

  void LoadThemes(const TThemePaths& paths = GetThemePaths()) { themes.Load(metaObject()->className(), paths); }
  const std::vector<TPlotThemeCategory>& ThemeCategories() const { return themes.Categories(); }
  // A bad index throws EException.
  int GetThemeCategoryCount() const { return static_cast<int>(ThemeCategories().size()); }
  QString GetThemeCategoryName(int categoryIndex) const;
  int GetThemeCategorySchemeCount(int categoryIndex) const;
  QString GetThemeCategorySchemeName(int categoryIndex, int schemeIndex) const;
  bool GetThemeCategorySchemeIsUser(int categoryIndex, int schemeIndex) const;
  /// Sets the properties that the scheme's lines name, in their order.
  void ApplyScheme(int categoryIndex, int schemeIndex);
  /// Sets the published property of `instance` whose dotted name, after `prefix` and a dot when there is a prefix, is
  /// `path`, from the text of `value`. A path outside the prefix sets nothing.
  void SetPropertyByPath(QObject& instance, const QString& prefix, const QVariant& value, const QString& path);

  TOPCItemManager& OPCItems() { return opcItems; }
  // The items that bind properties of the control, by index; a bad index throws EException.
  int OPCAddItem() { return opcItems.Add(); }
  int OPCItemCount() const { return opcItems.Count(); }
  void OPCRemoveAllItems() { opcItems.Clear(); }
  void OPCDeleteItem(int index) { opcItems.Delete(index); }
  void OPCItemActivate(int index) { opcItems.Item(index).Activate(); }
  void OPCItemDeactivate(int index) { opcItems.Item(index).Deactivate(); }
  void OPCItemUpdateResume(int index) { opcItems.Item(index).UpdateResume(); }
  void OPCItemUpdateSuspend(int index) { opcItems.Item(index).UpdateSuspend(); }
  void OPCItemLoaded(int index) { opcItems.Item(index).Loaded(); }
  QString GetOPCItemComputerName(int index) const { return opcItems.Item(index).ComputerName(); }
  QString GetOPCItemServerName(int index) const { return opcItems.Item(index).ServerName(); }
  QString GetOPCItemItemName(int index) const { return opcItems.Item(index).ItemName(); }
  QString GetOPCItemPropertyName(int index) const { return opcItems.Item(index).PropertyName(); }
  bool GetOPCItemAutoConnect(int index) const { return opcItems.Item(index).AutoConnect(); }
  int GetOPCItemUpdateRate(int index) const { return opcItems.Item(index).UpdateRate(); }
  QVariant GetOPCItemData(int index) const { return opcItems.Item(index).Data(); }
  int GetOPCItemQuality(int index) const { return opcItems.Item(index).Quality(); }
  TDateTime GetOPCItemTimeStamp(int index) const { return opcItems.Item(index).TimeStamp(); }
  void SetOPCItemData(int index, const QVariant& value) { opcItems.Item(index).SetData(value); }
  void SetOPCItemComputerName(int index, const QString& value) { opcItems.Item(index).SetComputerName(value); }
  void SetOPCItemServerName(int index, const QString& value) { opcItems.Item(index).SetServerName(value); }
  void SetOPCItemItemName(int index, const QString& value) { opcItems.Item(index).SetItemName(value); }
  void SetOPCItemPropertyName(int index, const QString& value) { opcItems.Item(index).SetPropertyName(value); }
  void SetOPCItemAutoConnect(int index, bool value) { opcItems.Item(index).SetAutoConnect(value); }
  void SetOPCItemUpdateRate(int index, int value) { opcItems.Item(index).SetUpdateRate(value); }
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
  bool OPCPropertyChanged(const QString& propertyName, const QVariant& value) override;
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
