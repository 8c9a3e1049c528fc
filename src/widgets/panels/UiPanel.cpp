/*
 * Implements a bordered container that paints itself, insets its children and can host docked
 * controls, and a descendant that sizes itself to its children. Painting goes from the back to the
 * front: border, fill, grid, caption, docked zones, and the OnPaint handlers last. GetClientRect
 * and AdjustClientRect take off the border in two steps, and fitting and docking both start from
 * the result. The descendant refits when its layout, its own size or a child changes, and the
 * `fitting` flag keeps the moves it makes itself from starting another round.
 */
#include "widgets/panels/UiPanel.h"

#include <QScopedValueRollback>
#include <limits>

#include "widgets/panels/UiBackground.h"
#include "widgets/panels/UiOldPropReader.h"
#include "widgets/panels/UiPanelDockManager.h"

REGISTER_CLASS(TUiPanel);

namespace {

/// Whether the parent decides the control's size in that direction.
bool IsStretched(const TControl& control, Qt::Orientation direction) {
  // A control aligned to the top or bottom gets its width from the parent but keeps its own
  // height; left and right are the reverse, and alClient gives up both.
  const TAlign align = control.Align();
  if (align == alClient) return true;
  return direction == Qt::Horizontal ? align == alTop || align == alBottom : align == alLeft || align == alRight;
}

}  // namespace

TUiCustomPanel::TUiCustomPanel(QWidget* parent) : TControl(parent) {}

TUiPanel::TUiPanel(QWidget* parent) : TUiCustomPanel(parent) {
  FBorderOuter = fsRaised;
  SetSize(185, 41);
}

void TUiPanel::LayoutChanged() {
  TUiCustomPanel::LayoutChanged();
  FitToChildren();
}

void TUiPanel::Loaded() {
  // FitToChildren does nothing during loading, so the fit is made up for here, once the children
  // have their stored bounds.
  TUiCustomPanel::Loaded();
  FitToChildren();
}

void TUiPanel::Resized() {
  FitToChildren();
  TUiCustomPanel::Resized();
}

void TUiPanel::childEvent(QChildEvent* event) {
  // A child is announced while its constructor may still be running, so only its QObject part is
  // used here. The fit follows from the resize, move and show events that the filter sees later.
  if (event->added()) event->child()->installEventFilter(this);
  if (event->removed()) {
    event->child()->removeEventFilter(this);
    FitToChildren();
  }
  TUiCustomPanel::childEvent(event);
}

bool TUiPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const QPointer<TControl> alive(this);
  if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ShowToParent || type == QEvent::HideToParent)
    FitToChildren();
  // A handler of the new size that deleted the panel took the child with it.
  return !alive || TUiCustomPanel::eventFilter(watched, event);
}

void TUiPanel::FitToChildren() {
  if (!FAutoSize || Loading() || fitting) return;
  // Moving children and setting the size lead back here through eventFilter and Resized; with the
  // flag set those calls return at once.
  const TGuardedRollback guard(*this, fitting, true);
  const int width = FitAlong(Qt::Horizontal), height = FitAlong(Qt::Vertical);
  SetSize(width, height);
}

/// Moves the freely placed children up to the border, and answers the size that then holds all children.
int TUiPanel::FitAlong(Qt::Orientation direction) {
  const bool across = direction == Qt::Horizontal;
  // Pointers to members let one body serve both directions. As the paint bounds start at 0, their
  // far edge is also the panel's size.
  const auto start = across ? &TRect::Left : &TRect::Top, end = across ? &TRect::Right : &TRect::Bottom;
  const int size = PaintBounds().*end;
  if (IsStretched(*this, direction)) return size;

  std::vector<TControl*> placed;
  int stacked = 0, low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
  for (TControl* child : Controls()) {
    const TRect bounds = child->BoundsRect();
    if (!child->Visible()) continue;
    // A client-aligned child takes whatever room there is and so asks for no size. This returns
    // before any child has been moved.
    if (child->Align() == alClient) return size;
    if (child->Align() == alNone || child->Align() == alCustom) {
      placed.push_back(child);
      low = std::min(low, bounds.*start);
      high = std::max(high, bounds.*end);
    } else if (!IsStretched(*child, direction)) {
      // Aligned children lie one after another, so their extents add up, while freely placed ones
      // count by the span from the lowest start to the highest end. A child stretched in this
      // direction adds nothing, as its size comes from the panel.
      stacked += bounds.*end - bounds.*start;
    }
  }

  TRect inside = ClientRect();
  AdjustClientRect(inside);
  // With the nearest child at 20 and the inside starting at 3, the shift is -17. All placed
  // children move by the same amount, which keeps their distances.
  const int shift = placed.empty() ? 0 : inside.*start - low;
  for (TControl* child : placed)
    child->SetBounds(child->Left() + (across ? shift : 0), child->Top() + (across ? 0 : shift), child->Width(),
                     child->Height());
  const int needed = std::max(stacked, placed.empty() ? 0 : high - low);
  // The last term adds the border back. For a size of 100 with an inside of 3 to 97 and children
  // spanning 50, this gives 50 + 100 - 94 = 56. With no visible extent to hold, the size stays.
  return needed == 0 ? size : needed + size - (inside.*end - inside.*start);
}

void TUiCustomPanel::SetGridSize(int xSize, int ySize) {
  SetGridXSize(xSize);
  SetGridYSize(ySize);
}

TPoint TUiCustomPanel::CursorPosition() const { return TPoint::From(mapFromGlobal(QCursor::pos())); }

TUiPanelDockManager* TUiCustomPanel::DockManager() {
  // The manager is a QObject child of the panel, which deletes it.
  if (!dockManager && FDockSite && FUseDockManager) dockManager = new TUiPanelDockManager(*this);
  return dockManager;
}

void TUiCustomPanel::SetBounds(int left, int top, int width, int height) {
  // The `top` passed in is overruled here. At top 300 and height 41, a new height of 60 gives top
  // 281, so the bottom stays at 341.
  if (FAlign == alBottom && height != Height()) top = Top() + Height() - height;
  if (FAlign == alRight && width != Width()) left = Left() + Width() - width;
  TControl::SetBounds(left, top, width, height);
}

TRect TUiCustomPanel::GetClientRect() const {
  return FDockSite ? PaintBounds() : ShrinkByBorders(PaintBounds(), false);
}

void TUiCustomPanel::AdjustClientRect(TRect& rect) const {
  // A dock site's client rect is the whole panel, so the full border comes off here; otherwise
  // GetClientRect has taken off the styles and only the band is left. Both ways end at the same
  // inside.
  rect = FDockSite ? ShrinkByBorders(rect, true) : rect.Inflated(-FBorderWidth, -FBorderWidth);
}

void TUiCustomPanel::LayoutChanged() {
  Realign();
  update();
}

void TUiCustomPanel::GradientChanged() {
  update();
  InvalidateTransparentChildren(*this);
}

void TUiCustomPanel::Resized() {
  // The old size is recorded even under FullRepaint, so switching that off later compares with the
  // right one. The first call finds an invalid size and has nothing to compare.
  const QSize before = std::exchange(sizeBefore, size());
  if (!FFullRepaint && before.isValid()) {
    if (!FCaption.isEmpty()) {
      update();
    } else {
      // The right and bottom edges of the border move with the size; what lies inside them stays.
      const TRect inner = ShrinkByBorders({0, 0, before.width(), before.height()}, true);
      const TRect innerNow = ShrinkByBorders(PaintBounds(), true);
      // The smaller of the two inner edges covers growing and shrinking alike. Going from width
      // 100 to 120 with a border of 2 and a margin of 1 repaints from x = 97, which wipes the old
      // right edge and draws the new one.
      const TPoint margin = BorderRepaintMargin();
      if (before.width() != Width())
        Invalidate({std::min(inner.Right, innerNow.Right) - margin.X, 0, Width(), Height()});
      if (before.height() != Height())
        Invalidate({0, std::min(inner.Bottom, innerNow.Bottom) - margin.Y, Width(), Height()});
    }
  }
  TControl::Resized();
}

void TUiCustomPanel::DefineProperties(TFiler& filer) {
  TUiOldPropReader::DefineOldProp(filer, "FrameSides", TUiOldPropReader::ReadOldSetProp);
  TUiOldPropReader::DefineOldProp(filer, "ThemeAware", TUiOldPropReader::ReadOldBooleanProp);
  filer.DefineProperty("UseGradients", [this](const TValue& value) {
    // A stored True becomes the gradient look; False leaves VisualStyle alone.
    if (value.AsBoolean()) SetVisualStyle(vsGradient);
  });
}

void TUiCustomPanel::EnabledChanged() {
  update();
  // The list is rebuilt on disabling and read on enabling. If A is enabled and B is not, disabling
  // the panel lists B and disables A; enabling it then restores A and passes over B. A child
  // deleted in between leaves a null entry that matches nobody.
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

std::pair<TColor, int> TUiCustomPanel::FlatColorPair() const {
  if (FVisualStyle == vsGradient && FGradientColorStyle != gcsCustom) return {SchemeFlatColor(FGradientColorStyle), 0};
  return {FFlatColor, FFlatColorAdjustment};
}

TUiGradientColors TUiCustomPanel::GradientColors() const {
  if (FGradientColorStyle == gcsCustom) return {FGradientColorStart, FGradientColorStop};
  return SchemeGradientColors(FGradientColorStyle);
}

void TUiCustomPanel::Paint(TCanvas& canvas) {
  // The result must stay in a variable until the end of the method, or Canvas() would be null
  // again before OnPaint is raised.
  const auto painting = PaintingOn(canvas);
  if (!FTransparent || !FPaintClientArea) canvas.FillRect(PaintBounds(), FColor);
  TUiBorder border = Border();
  // `border` is a local copy, so the scheme's colour reaches the painting without changing the
  // published properties.
  std::tie(border.FlatColor, border.FlatColorAdjustment) = FlatColorPair();
  const TRect inside = PaintControlBorder(canvas, PaintBounds(), border);
  if (!FTransparent && FPaintClientArea) FillClientArea(canvas, inside, border);
  if (FShowGrid) DrawGrid(canvas, inside);
  if (!FCaption.isEmpty()) DrawCaption(canvas, inside);
  // The field is read instead of calling DockManager(), so that painting never creates a manager.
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
  // The enlarged fill has also covered the frame's corners, so their pixels are drawn again on
  // top.
  if (rounded) PaintCornerPixels(canvas, area, border.ShiftedFlatColor(), FBorderSides);
}

void TUiCustomPanel::DrawGrid(TCanvas& canvas, const TRect& rect) const {
  const auto lines = [](int start, int end, int cell) {
    std::vector<int> positions;
    // Each line lies on the last pixel of a whole cell: from 2 to 30 with cells of 8 they are 9,
    // 17 and 25. A cell size of 0 or less gives no lines and is tested before the division.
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
    // A step of 2 turns each line into every other pixel; the first call draws the vertical lines,
    // the second the horizontal ones.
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
  // In Qt isEnabled is also false under a disabled ancestor, so the caption greys with it.
  if (!isEnabled()) canvas.Font.Color = clGrayText;
  canvas.DrawText(FCaption, PlaceTextVertically(FFont, FCaption, area, format, FAlignmentVertical), format);
}
