#pragma once

#include <cmath>

#include "widgets/plot/objects/PlotObject.h"

/// An object that the layout places in a row on one side of the data view.
class TPlotLayoutObject : public TPlotManagerObject {
  Q_OBJECT
  PUBLISHED_THEN(bool, Horizontal, DoLayoutChange(), false)  // it lies above or below the data view
  PUBLISHED_THEN(int, ZOrder, DoLayoutChange(), 0)           // its row, counted from the bottom or the left
  // Its span along the side, from the left or the bottom; never narrower than 1.
  PUBLISHED_WITH_SETTER(double, StartPercent, 0)
  PUBLISHED_WITH_SETTER(double, StopPercent, 100)

  using TPlotManagerObject::TPlotManagerObject;

  bool IsHorz() const { return GetIsHorz(); }
  /// Sort keys with leading zeros: the row in three digits, and the start of the span, rounded half to even.
  QString GetZOrderSortKey() const { return QString("%1").arg(FZOrder, 3, 10, QChar('0')); }
  QString GetStartPercentSortKey() const {
    return QString("%1").arg(static_cast<int>(std::nearbyint(FStartPercent)), 3, 10, QChar('0'));
  }
  bool IsVert() const { return GetIsVert(); }
  virtual bool GetIsHorz() const { return FHorizontal; }
  virtual bool GetIsVert() const { return !FHorizontal; }
  /// Stores both ends as they are.
  void SetPercents(double stop, double start);

  /// The thickness that the object needs across its side.
  virtual int GetRequiredWidth(TCanvas&) { return 0; }
  /// How far it sticks out beyond its span at either end.
  virtual int GetRequiredEndMargin(TCanvas&) { return 0; }
  /// True when it keeps clear of both ends of its span although it has no neighbours there.
  virtual bool ForcesStacking() const { return false; }
  /// True when it lies across the data view and takes no room at the side.
  virtual bool IsCartesian() const { return false; }
  bool iMouseHitTest(const TPlotMouseData& mouse) override { return DrawRect.Contains(mouse.Point()); }
  /// Once it has joined, its row is laid out anew.
  void DoInsert() override {
    TPlotManagerObject::DoInsert();
    emit OnLayoutChange(this);
  }

  // Written by the layout.
  TRect DrawRect;
  bool ReverseSide = false;   // above or right of the data view
  bool StartStacked = false;  // a neighbour in its row abuts it at this end
  bool StopStacked = false;
  /// Its place in a diagram of the layout.
  TRect LayoutRect;

  // The sizes of the two rectangles, and setters for the layout that store without any notice.
  int Width() const { return DrawRect.Width(); }
  int Height() const { return DrawRect.Height(); }
  int LayoutWidth() const { return LayoutRect.Width(); }
  int LayoutHeight() const { return LayoutRect.Height(); }
  void SetDrawRect(const TRect& rect) { DrawRect = rect; }
  void SetLayoutRect(const TRect& rect) { LayoutRect = rect; }
  void SetStartStacked(bool value) { StartStacked = value; }
  void SetStopStacked(bool value) { StopStacked = value; }

 protected:
  std::optional<TPoint> KeyboardMenuPoint() const override { return DrawRect.Center(); }
};
