#pragma once

#include "widgets/plot/objects/PlotButton.h"

class TPlotToolBar;

enum TPlotToolBarButtonStyle { iptbbsButton, iptbbsSpacer };

/// A picture button of a toolbar, or the gap between two groups of them.
class TPlotToolBarButton : public TPlotButton {
  Q_OBJECT

 public:
  explicit TPlotToolBarButton(TPlotToolBar& toolBar);

  /// The toolbar that owns it, which repaints and raises the plot's events for it.
  TPlotToolBar& ToolBar() const { return toolBar; }

  TPlotToolBarButtonStyle Style = iptbbsButton;
  QString Hint;
  /// Names a file under resources/pictures/toolbar, which is read into ImageList when it is first drawn.
  QString ImageName;
  /// The toolbar's list, which holds the picture at ImageIndex; -1 until the picture is loaded.
  TImageList* ImageList = nullptr;
  int ImageIndex = -1;
  /// It has an edge only under the mouse and while it is down.
  bool Flat = false;

  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  void iMouseMove(TPlotHintData& hint, const TPlotMouseData& mouse) override;
  void DoMouseHint(const TPlotMouseData& mouse, TPlotHintData& hint) override;
  void DoMouseNotOver() override { Store(mouseOver, false); }

 private:
  void DrawFace(TCanvas& canvas, bool sunken) const;
  void DrawPicture(TCanvas& canvas, int shift);
  /// Shadow at the left and top, light at the right and bottom; DrawRaisedEdge the other way round.
  void DrawLoweredEdge(TCanvas& canvas) const { canvas.Frame3D(DrawRect, clBtnShadow, clBtnHighlight); }
  void DrawRaisedEdge(TCanvas& canvas) const { canvas.Frame3D(DrawRect, clBtnHighlight, clBtnShadow); }

  TPlotToolBar& toolBar;
  bool mouseOver = false;
};
