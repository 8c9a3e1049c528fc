#include "widgets/panels/UiPanel.h"

#include "widgets/panels/UiOldPropReader.h"
#include "widgets/panels/UiPanelDockManager.h"

REGISTER_CLASS(TUiPanel);

TUiCustomPanel::TUiCustomPanel(QWidget* parent) : TControl(parent) {}

TUiPanel::TUiPanel(QWidget* parent) : TUiCustomPanel(parent) {
  FBorderOuter = fsRaised;
  SetSize(185, 41);
}

void TUiCustomPanel::SetGridSize(int xSize, int ySize) {
  SetGridXSize(xSize);
  SetGridYSize(ySize);
}

TPoint TUiCustomPanel::CursorPosition() const { return TPoint::From(mapFromGlobal(QCursor::pos())); }

TUiPanelDockManager* TUiCustomPanel::DockManager() {
  if (!dockManager && FDockSite && FUseDockManager) dockManager = new TUiPanelDockManager(*this);
  return dockManager;
}

void TUiCustomPanel::SetBounds(int left, int top, int width, int height) {
  if (FAlign == alBottom && height != Height()) top = Top() + Height() - height;
  if (FAlign == alRight && width != Width()) left = Left() + Width() - width;
  TControl::SetBounds(left, top, width, height);
}

TRect TUiCustomPanel::ClientRect() const { return FDockSite ? PaintBounds() : Border().Shrink(PaintBounds(), false); }

void TUiCustomPanel::AdjustClientRect(TRect& rect) const {
  rect = FDockSite ? Border().Shrink(rect, true) : rect.Inflated(-FBorderWidth, -FBorderWidth);
}

void TUiCustomPanel::LayoutChanged() {
  Realign();
  update();
}

void TUiCustomPanel::DefineProperties(TFiler& filer) {
  TUiOldPropReader::Discard(filer, "FrameSides");
  TUiOldPropReader::Discard(filer, "ThemeAware");
  filer.DefineProperty("UseGradients", [this](const TValue& value) {
    if (value.AsBoolean()) SetVisualStyle(vsGradient);
  });
}

void TUiCustomPanel::EnabledChanged() {
  update();
  if (!FEnabled) keptDisabled.clear();
  for (TControl* child : Controls()) {
    if (!FEnabled && !child->Enabled()) keptDisabled.emplace_back(child);
    if (std::ranges::count(keptDisabled, child, &QPointer<TControl>::data) == 0) child->SetEnabled(FEnabled);
  }
}

void TUiCustomPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange && VisualStylesEnabled()) ReloadXPColorScheme();
  TControl::changeEvent(event);
}

TUiGradientColors TUiCustomPanel::GradientColors() const {
  if (FGradientColorStyle == gcsCustom) return {FGradientColorStart, FGradientColorStop};
  return SchemeGradientColors(FGradientColorStyle);
}

void TUiCustomPanel::Paint(TCanvas& canvas) {
  if (!FTransparent || !FPaintClientArea) canvas.FillRect(PaintBounds(), FColor);
  TUiBorder border = Border();
  if (FVisualStyle == vsGradient && FGradientColorStyle != gcsCustom) {
    border.FlatColor = SchemeFlatColor(FGradientColorStyle);
    border.FlatColorAdjustment = 0;
  }
  const TRect inside = PaintControlBorder(canvas, PaintBounds(), border);
  if (!FTransparent && FPaintClientArea) FillClientArea(canvas, inside, border);
  if (FShowGrid) DrawGrid(canvas, inside);
  if (!FCaption.isEmpty()) DrawCaption(canvas, inside);
  if (dockManager) dockManager->PaintSite(canvas);
  emit OnPaint(this, canvas);
}

void TUiCustomPanel::FillClientArea(TCanvas& canvas, const TRect& inside, const TUiBorder& border) const {
  // A rounded frame is two pixels wide only at its corners, so the fill reaches into it.
  const bool rounded =
      FBorderInner == fsFlatRounded || (FBorderOuter == fsFlatRounded && FBorderInner == fsNone && FBorderWidth == 0);
  const TRect area = InsetSides(inside, FBorderSides, rounded ? -1 : 0);
  if (area.IsEmpty()) return;
  if (FVisualStyle == vsGradient) {
    const auto [start, stop] = GradientColors();
    FillGradient(canvas, area, FGradientDirection, start, stop);
  } else {
    canvas.FillRect(area, FColor);
  }
  if (rounded) PaintCornerPixels(canvas, area, border.ShiftedFlatColor(), FBorderSides);
}

void TUiCustomPanel::DrawGrid(TCanvas& canvas, const TRect& rect) const {
  const auto lines = [](int start, int end, int cell) {
    std::vector<int> positions;
    for (int i = 1; cell > 0 && i <= (end - start) / cell; ++i) positions.push_back(start + cell * i - 1);
    return positions;
  };
  const std::vector<int> columns = lines(rect.Left, rect.Right, FGridXSize),
                         rows = lines(rect.Top, rect.Bottom, FGridYSize);
  const auto dots = [&](const std::vector<int>& xs, const std::vector<int>& ys) {
    for (const int x : xs)
      for (const int y : ys) canvas.SetPixel(x, y, FGridColor);
  };
  if (FGridStyle == gsDots) {
    dots(columns, rows);
  } else if (FGridStyle == gsDottedLines) {
    dots(columns, lines(rect.Top, rect.Bottom, 2));
    dots(lines(rect.Left, rect.Right, 2), rows);
  } else {
    for (const int x : columns) canvas.FillRect({x, rect.Top, x + 1, rect.Bottom}, FGridColor);
    for (const int y : rows) canvas.FillRect({rect.Left, y, rect.Right, y + 1}, FGridColor);
  }
}

void TUiCustomPanel::DrawCaption(TCanvas& canvas, const TRect& rect) const {
  const unsigned format = AlignmentFormat(FAlignment) | dtExpandTabs | (FWordWrap ? dtWordBreak : 0u);
  const TRect area = rect.Inflated(-FTextMargin, -FTextMarginVertical);
  canvas.Font = FFont;
  if (!isEnabled()) canvas.Font.Color = clGrayText;
  canvas.DrawText(FCaption, PlaceTextVertically(FFont, FCaption, area, format, FAlignmentVertical), format);
}
