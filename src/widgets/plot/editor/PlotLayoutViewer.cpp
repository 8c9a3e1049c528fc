/*
 * Draws a plot's layout as blocks and turns mouse gestures on them into changes of that layout.
 * Hovering decides whether the pointer is on an end of a block; a press then fixes the object, and
 * later moves either size it or look for a swap partner and a target band. Sizing writes
 * percentages at once, while a drag changes nothing until the button is released and Drop applies
 * it. Drawing and hit testing both read LayoutRect, so a diagram has to be built first.
 */
#include "widgets/plot/editor/PlotLayoutViewer.h"

#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/managers/PlotTranslation.h"

REGISTER_CLASS(TPlotLayoutViewer);

namespace {

using ObjectKind = TPlotObjectKind;

constexpr int kHandleReach = 6;
constexpr double kPercentStep = 1.25;

TFont BlockFont() { return {.Name = "Arial", .Size = 10, .Color = clBlack}; }

bool IsMovable(const TPlotLayoutObject& object) {
  return object.Kind() != ObjectKind::DataView && object.Kind() != ObjectKind::ToolBar;
}

// Axes merge with axes, and a label with a label or a legend in either role; two legends do not
// merge.
bool CanMerge(const TPlotLayoutObject& dragged, const TPlotLayoutObject& resident) {
  const auto is = [&](ObjectKind a, ObjectKind b) { return dragged.Kind() == a && resident.Kind() == b; };
  return (dragged.IsAxis() && resident.IsAxis()) || is(ObjectKind::Label, ObjectKind::Label) ||
         is(ObjectKind::Label, ObjectKind::Legend) || is(ObjectKind::Legend, ObjectKind::Label);
}

/// The objects of a row beside the dragged one. In the data view's row that is its marker.
TPlotLayoutManager::TObjects Residents(const TPlotLayoutManager& layout, const TPlotLayoutObject& dragged,
                                       bool horizontal, int zOrder) {
  TPlotLayoutManager::TObjects residents = layout.Objects();
  std::erase_if(residents, [&](const TPlotLayoutObject* object) {
    return object == &dragged || object->Kind() == ObjectKind::DataView || object->Horizontal() != horizontal ||
           object->ZOrder() != zOrder;
  });
  return residents;
}

TPlotLayoutObject* FirstInBand(const TPlotLayoutManager& layout, const TPlotLayoutObject& dragged,
                               const TBlockObject& band) {
  const TPlotLayoutManager::TObjects residents = Residents(layout, dragged, band.Horizontal, band.ZOrder);
  return residents.empty() ? nullptr : residents.front();
}

/// Gives each object an equal part of the side, in order.
void ShareSide(const TPlotLayoutManager::TObjects& objects) {
  // Needs at least one object, which Drop ensures by adding the dragged one. For four objects the
  // share is 25, and the second gets 25 to 50.
  const double share = 100.0 / std::ssize(objects);
  for (int k = 0; k < std::ssize(objects); ++k) {
    objects[k]->SetStopPercent(share * (k + 1));
    objects[k]->SetStartPercent(share * k);
  }
}

void DrawTargetFrame(TCanvas& canvas, const TRect& rect) {
  canvas.FrameRect(rect.Inflated(1, 1), clBlack);
  canvas.FrameRect(rect, clBlack);
}

}  // namespace

TPlotLayoutViewer::TPlotLayoutViewer(QWidget* parent) : TCustomInstrument(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int TPlotLayoutViewer::CellWidth() { return Round(1.1 * BlockFont().TextHeight()); }

void TPlotLayoutViewer::DrawToCanvas(TCanvas& canvas) {
  canvas.FillRect(ClientRect(), clBlue);
  canvas.FillRect(ViewRect(), clWhite);
  if (!LayoutManager) return;
  const TLayoutDiagram diagram = Diagram();
  canvas.Font = BlockFont();
  for (const TPlotLayoutObject* object : LayoutManager->Objects())
    if (object->Kind() != ObjectKind::DataView && object != &LayoutManager->DataViewVert) DrawBlock(canvas, *object);
  if (swapTarget)
    DrawTargetFrame(canvas, swapTarget->LayoutRect);
  else if (targetBand)
    DrawTargetFrame(canvas, diagram.DropFrame(*targetBand, direction));
}

void TPlotLayoutViewer::DrawBlock(TCanvas& canvas, const TPlotLayoutObject& object) const {
  const TRect& block = object.LayoutRect;
  // A hidden object keeps its block, cross-hatched instead of solid.
  canvas.Brush = {&object == selected ? clYellow : clSilver, object.Visible() ? bsSolid : bsDiagCross};
  canvas.FillRect({block.Left, block.Top, block.Right - 1, block.Bottom - 1});  // a white line parts the blocks
  const QString name = TranslationManager ? TranslationManager->FindReplacement(object.Name()) : object.Name();
  TRect covered;
  iDrawRotatedText(canvas, name, block, covered, FBackGroundColor, true, iahCenter, object.IsHorz() ? ira000 : ira090);
}

TPlotLayoutObject* TPlotLayoutViewer::GetMouseOverBlock(int x, int y) const {
  if (!LayoutManager) return nullptr;
  // Called for its side effect alone: it brings each LayoutRect up to date for the test below.
  Diagram();
  // The first hit in layout order wins. It can be the data view, so callers that move objects
  // check IsMovable.
  for (TPlotLayoutObject* object : LayoutManager->Objects())
    if (object->Kind() != ObjectKind::DataViewMarker && object->LayoutRect.Contains(x, y)) return object;
  return nullptr;
}

std::optional<TBlockObject> TPlotLayoutViewer::GetMouseOverBlock2(int x, int y) const {
  if (!LayoutManager) return std::nullopt;
  return Diagram().BandAt({x, y});
}

void TPlotLayoutViewer::iMouseDown(TMouseButton, TShiftState shift, int x, int y) {
  TPlotLayoutObject* const object = GetMouseOverBlock(x, y);
  if (!object || !IsMovable(*object)) return;
  selected = object;
  pressedAt = {x, y};
  // The end's percentage at the press is the base for Size; a drag does not use it.
  pressedPercent = sizingSide == ilssStart ? object->StartPercent() : object->StopPercent();
  if (!shift.Contains(ssLeft)) direction = iidMerge;
  InvalidateNow();
}

void TPlotLayoutViewer::iMouseMove(TShiftState shift, int x, int y) {
  TPlotLayoutObject* const object = SelectedObject();
  // With no press under way, or once the pressed object has left the layout, a move only looks for
  // a handle under the pointer.
  if (!object) return Hover({x, y});
  if (sizingSide)
    Size(*object, {x, y});
  else if (shift.Contains(ssLeft))
    Drag(*object, {x, y});
  InvalidateNow();
}

void TPlotLayoutViewer::Hover(TPoint point) {
  sizingSide.reset();
  const TPlotLayoutObject* const object = GetMouseOverBlock(point.X, point.Y);
  if (object && IsMovable(*object)) {
    // A vertical block grows upwards, so its start is the bottom edge. Where the reaches of a
    // short block's ends overlap, the start wins because it is tested first.
    const TRect& block = object->LayoutRect;
    if ((object->IsHorz() ? point.X - block.Left : block.Bottom - point.Y) <= kHandleReach)
      sizingSide = ilssStart;
    else if ((object->IsHorz() ? block.Right - point.X : point.Y - block.Top) <= kHandleReach)
      sizingSide = ilssStop;
  }
  SetCursor(!sizingSide ? crDefault : object->IsHorz() ? crSizeWE : crSizeNS);
}

void TPlotLayoutViewer::Drag(const TPlotLayoutObject& dragged, TPoint point) {
  TPlotLayoutObject* const under = GetMouseOverBlock(point.X, point.Y);
  const auto neighbours = Residents(*LayoutManager, dragged, dragged.Horizontal(), dragged.ZOrder());
  // Only an object of the same row can be swapped with. A null or foreign block is not among the
  // neighbours and clears the target.
  swapTarget = std::ranges::count(neighbours, under) > 0 ? under : nullptr;

  targetBand = GetMouseOverBlock2(point.X, point.Y);
  // An axis cannot turn, so a band of the other direction is no target for it.
  if (targetBand && dragged.IsAxis() && targetBand->Horizontal != dragged.Horizontal()) targetBand.reset();
  const TPlotLayoutObject* const first = targetBand ? FirstInBand(*LayoutManager, dragged, *targetBand) : nullptr;
  // There is nothing here to be placed against. Drop then accepts the band only if it is the
  // object's own.
  if (!first) return;
  if (const auto wanted = targetBand->DirectionAt(point, CanMerge(dragged, *first)))
    direction = *wanted;
  else
    targetBand.reset();
}

void TPlotLayoutViewer::Size(TPlotLayoutObject& sized, TPoint point) const {
  const TRect dataView = Diagram().DataViewRect();
  const int length = sized.IsHorz() ? dataView.Width() : dataView.Height();
  if (length <= 0) return;
  const int moved = sized.IsHorz() ? point.X - pressedAt.X : pressedAt.Y - point.Y;
  // The change since the press is rounded, not the result. With a length of 200, 13 pixels are 6.5
  // percent or 5.2 steps; that rounds to 5 steps, so 50 becomes 56.25.
  const double percent = pressedPercent + Round(100.0 * moved / length / kPercentStep) * kPercentStep;
  sizingSide == ilssStart ? sized.SetStartPercent(percent) : sized.SetStopPercent(percent);
}

void TPlotLayoutViewer::iMouseUp(TMouseButton, TShiftState, int, int) {
  TPlotLayoutObject* const object = SelectedObject();
  // Worked out before the state is cleared, since Drop reads it. A swap needs a target band too.
  const bool changed = object && (sizingSide || (targetBand && Drop(*object)));
  selected = swapTarget = nullptr;
  targetBand.reset();
  sizingSide.reset();
  SetCursor(crDefault);
  InvalidateNow();
  if (changed) emit OnChange(this);
}

void TPlotLayoutViewer::CaptureLost() {
  targetBand.reset();  // an interrupted drag drops nothing
  TCustomInstrument::CaptureLost();
}

bool TPlotLayoutViewer::Drop(TPlotLayoutObject& dragged) {
  if (swapTarget) {
    // Saved first because the next line overwrites them: 0 to 50 and 50 to 100 trade places.
    // SetPercents takes the stop before the start.
    const double start = dragged.StartPercent(), stop = dragged.StopPercent();
    dragged.SetPercents(swapTarget->StopPercent(), swapTarget->StartPercent());
    swapTarget->SetPercents(stop, start);
    return true;
  }
  const TPlotLayoutObject* const first = FirstInBand(*LayoutManager, dragged, *targetBand);
  const bool turns = targetBand->Horizontal != dragged.Horizontal();
  const bool ownBand = !turns && targetBand->ZOrder == dragged.ZOrder();
  if (!first && !ownBand) return false;
  // A merge shares the side among the residents and the dragged object, which comes last: with one
  // resident, 0 to 50 and 50 to 100. Otherwise the dragged object alone takes the whole side. A
  // turned object keeps its percentages.
  if (!turns) {
    TPlotLayoutManager::TObjects sharers;
    if (direction == iidMerge) sharers = Residents(*LayoutManager, dragged, targetBand->Horizontal, targetBand->ZOrder);
    sharers.push_back(&dragged);
    ShareSide(sharers);
  }
  if (first) {
    // The order of `first` is read after the removal, so it is the one that holds at the
    // insertion.
    LayoutManager->RemoveZOrder(dragged);
    dragged.SetHorizontal(targetBand->Horizontal);
    LayoutManager->InsertZOrder(dragged, first->ZOrder(), direction);
  }
  return true;
}
