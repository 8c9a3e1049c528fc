#pragma once

#include <QScopedValueRollback>

#include "widgets/panels/UiBorder.h"
#include "widgets/panels/UiGradient.h"
#include "widgets/panels/UiPanelDockManager.h"
#include "widgets/panels/UiText.h"
#include "widgets/panels/UiTheme.h"

PUBLISHED_ENUM(TUiGridStyle, gsDots, gsDottedLines, gsSolidLines);

/// A container with a three-layer border, a fill, a grid and a caption. Disabling it disables its children, and
/// enabling it gives each the state it had.
class TUiCustomPanel : public TControl, public IFrameSettingsClient {
  Q_OBJECT
  PUBLISHED(TAlignment, Alignment, taCenter)
  PUBLISHED(TAlignmentVertical, AlignmentVertical, avCenter)
  PUBLISHED(bool, Transparent, false)
  PUBLISHED_BORDER(LayoutChanged())
  PUBLISHED(bool, PaintClientArea, true)
  PUBLISHED(TUiVisualStyle, VisualStyle, vsWinXP)
  PUBLISHED(TUiGradientColorStyle, GradientColorStyle, gcsSystem)
  PUBLISHED_THEN(TColor, GradientColorStart, GradientChanged(), clWhite)
  PUBLISHED_THEN(TColor, GradientColorStop, GradientChanged(), clBtnFace)
  PUBLISHED_THEN(TGradientDirection, GradientDirection, GradientChanged(), gdHorizontalEnd)
  PUBLISHED(bool, ShowGrid, false)
  PUBLISHED(TColor, GridColor, clBtnShadow)
  PUBLISHED(TUiGridStyle, GridStyle, gsDots)
  PUBLISHED(int, GridXSize, 8)
  PUBLISHED(int, GridYSize, 8)
  PUBLISHED(int, TextMargin, 0)
  PUBLISHED(int, TextMarginVertical, 0)
  PUBLISHED(bool, WordWrap, true)
  PUBLISHED(bool, ShowDockClientCaptions, true)
  // False repaints only the border's moving edge and what a resize uncovers, unless there is a caption to place.
  PUBLISHED_THEN(bool, FullRepaint, setAttribute(Qt::WA_StaticContents, !FFullRepaint), true)
  PUBLISHED_THEN(bool, Locked, , false)  // kept for the forms; no program here puts its own tool bar in a panel
  PUBLISHED_FRAME_CONTROLLER()

  void SetGridSize(int xSize, int ySize);
  /// The mouse pointer in the panel's coordinates.
  TPoint CursorPosition() const;
  /// Made on first use for a dock site with UseDockManager; otherwise null.
  TUiPanelDockManager* DockManager() override;

  /// The canvas of the paint in progress, the one that OnPaint gets too; null outside painting, as a widget draws
  /// on the screen only while it paints.
  TCanvas* Canvas() const { return paintCanvas; }

  /// A panel aligned to the bottom or the right keeps that edge when its size changes.
  void SetBounds(int left, int top, int width, int height) override;
  /// Inside the two styles of the border, unless the panel is a dock site. Children are aligned in it.
  virtual TRect GetClientRect() const;
  TRect ClientRect() const override { return GetClientRect(); }
  void ApplyFrameSettings() override { ApplyFrameSettingsToBorder(*this); }
  void DefineProperties(TFiler& filer) override;

 signals:
  /// Raised after the panel's own painting.
  void OnPaint(QObject* sender, TCanvas& canvas);

 protected:
  explicit TUiCustomPanel(QWidget* parent);

  /// Makes `canvas` the panel's Canvas for as long as the paint lasts.
  [[nodiscard]] QScopedValueRollback<TCanvas*> PaintingOn(TCanvas& canvas) {
    return QScopedValueRollback<TCanvas*>(paintCanvas, &canvas);
  }

  TRect PaintBounds() const { return {0, 0, Width(), Height()}; }
  /// Inside the two styles of the border on its sides, and inside the band on all four sides when asked.
  virtual TRect ShrinkByBorders(const TRect& rect, bool withBorderWidth) const {
    return Border().Shrink(rect, withBorderWidth);
  }
  /// How far inside the border's right and bottom edge a change of size repaints.
  virtual TPoint BorderRepaintMargin() const { return {1, 1}; }
  /// The flat styles' colour and its luminance shift; the colour scheme's, unshifted, in the gradient look.
  virtual std::pair<TColor, int> FlatColorPair() const;
  TUiGradientColors GradientColors() const;
  virtual void LayoutChanged();
  void Resized() override;
  void DockSiteChanged() override { LayoutChanged(); }

  void Paint(TCanvas& canvas) override;
  void AdjustClientRect(TRect& rect) const override;
  void EnabledChanged() override;
  void changeEvent(QEvent* event) override;

 private:
  friend class TUiPanelDockManager;

  void GradientChanged();
  void FillClientArea(TCanvas& canvas, const TRect& inside, const TUiBorder& border) const;
  void DrawGrid(TCanvas& canvas, const TRect& rect) const;
  void DrawCaption(TCanvas& canvas, const TRect& rect) const;

  std::vector<QPointer<TControl>> keptDisabled;  // children that were disabled before the panel was
  TCanvas* paintCanvas = nullptr;
  TUiPanelDockManager* dockManager = nullptr;
  QSize sizeBefore;
};

class TUiPanel : public TUiCustomPanel {
  Q_OBJECT
  UNPUBLISHED(ImeMode, ImeName, OEMConvert)
  PUBLISHED_ABOUT()
  DECLARED_DEFAULT(BorderOuter, fsRaised)
  PUBLISHED_THEN(bool, AutoSize, FitToChildren(), false)  // the border closes in around the visible children

  explicit TUiPanel(QWidget* parent = nullptr);

 protected:
  void LayoutChanged() override;
  void Loaded() override;
  void Resized() override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitToChildren();
  int FitAlong(Qt::Orientation direction);

  bool fitting = false;
};
