// The two arrows that scroll a legend or a table.
#pragma once

#include "widgets/plot/objects/PlotButton.h"

class TPlotScrollButton : public TPlotButton {
  Q_OBJECT

 public:
  static constexpr int kSize = 17;

  /// A `step` of -1 points up, one of 1 down.
  TPlotScrollButton(TPlotComponent& plot, const QString& name, int step);

  int Step() const { return step; }
  void Draw(TCanvas& canvas, TColor backGroundColor) override;

 private:
  int step;
};

class TPlotScrollButtons {
 public:
  /// `scroll` gets -1 or 1 for each click, and again and again while a button is held.
  TPlotScrollButtons(TPlotObject& owner, const QString& namePrefix, const std::function<void(int)>& scroll);

  void Show(const TRect& up, const TRect& down);
  void Hide();
  /// The visible button at this point, or else the owner.
  TPlotObject* ObjectAt(int x, int y);
  void Draw(TCanvas& canvas);

  TPlotScrollButton Up;
  TPlotScrollButton Down;

 private:
  TPlotObject& owner;
};
