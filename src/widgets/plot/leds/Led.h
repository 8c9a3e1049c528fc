// Indicator lamps that are on or off.
#pragma once

#include "widgets/plot/core/InstrumentWindow.h"

/// The state and the colours of a lamp. Only a real change of Active repaints it.
class TLed : public TCustomInstrument {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(bool, Active, false)  // OnRequestEdit may refuse the change
  PUBLISHED(TPlotBevelStyle, BevelStyle, ibsLowered)
  PUBLISHED(TColor, ActiveColor, clLime)
  PUBLISHED(bool, AutoInactiveColor, true)  // a third of ActiveColor in place of InactiveColor
  PUBLISHED(TColor, InactiveColor, TColor(0x005500))
  PUBLISHED(bool, ShowReflection, true)
  DECLARED_DEFAULT(InactiveColor, 21760)
  DECLARED_DEFAULT(Width, 20)
  DECLARED_DEFAULT(Height, 20)

  explicit TLed(QWidget* parent = nullptr);
  /// As SetActive, without OnChange.
  void SetActiveNoEvent(bool value);

 signals:
  void OnChange(QObject* sender);

 protected:
  TColor LampColor() const;
  /// Reports a change of Active: OnChangeProtected, then OnChange.
  void DoChange();

 private:
  bool StoreActive(bool value);
};

/// A circular lamp in a bevelled ring. It stays square.
class TLedRound : public TLed {
  Q_OBJECT
  INHERITED_PUBLISHED(Visible, Enabled, ShowHint, PopupMenu, Anchors, Constraints, OptionSaveAllProperties,
                      AutoFrameRate, UpdateFrameRate, Active, BevelStyle, ActiveColor, AutoInactiveColor, InactiveColor,
                      ShowReflection, BackGroundColor, Transparent)

 public:
  using TLed::TLed;
  void SetBounds(int left, int top, int width, int height) override;
  void DrawToCanvas(TCanvas& canvas) override;

 private:
  void DrawRing(TCanvas& canvas) const;
  void DrawReflection(TCanvas& canvas, const TRect& lamp) const;
};

/// A lamp that fills its rectangle, with an optional label.
class TLedRectangle : public TLed {
  Q_OBJECT
  INHERITED_PUBLISHED(Visible, Enabled, ShowHint, PopupMenu, Anchors, Constraints, OptionSaveAllProperties,
                      AutoFrameRate, UpdateFrameRate, Active, BevelStyle, ActiveColor, AutoInactiveColor, InactiveColor,
                      ShowReflection)
  PUBLISHED(QString, CenterLabelText, {})
  PUBLISHED(TColor, CenterLabelFontInactiveColor, clWhite)
  PUBLISHED(TColor, CenterLabelFontActiveColor, clBlack)
  PUBLISHED(TFont, CenterLabelFont, {})
  PUBLISHED(bool, CenterLabelWordWrap, false)
  PUBLISHED(int, CenterLabelEndsMargin, 5)
  PUBLISHED(TPlotAlignmentHorizontal, CenterLabelAlignment, iahCenter)

  using TLed::TLed;
  void DrawToCanvas(TCanvas& canvas) override;

 private:
  void DrawLabel(TCanvas& canvas) const;
};
