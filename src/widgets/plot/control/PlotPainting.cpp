// The order in which a plot measures and draws its objects.
#include <QScopeGuard>

#include "widgets/plot/control/PlotArranger.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

void TPlotComponent::ReCalcLayout() {
  TBitmap scratch(Width(), Height());
  TCanvas canvas(scratch);
  DrawToCanvas(canvas);
}

void TPlotComponent::DrawToCanvas(TCanvas& canvas) {
  if (ToolBarCount() == 0 || LegendCount() == 0 || DataViewCount() == 0) return;
  // A handler of an event raised while the plot draws may delete the plot; then the rest of the drawing is dropped.
  const TPlotMasterManager::Delivery delivery(master);
  {
    const auto painting = qScopeGuard([this, &delivery, before = std::exchange(paintingActive, true)] {
      if (delivery.MayGoOn()) paintingActive = before;
    });
    TPlotDataView& view = GetDataView(0);
    const TColor layerColor = view.BackgroundTransparent() ? BackGroundColor() : view.BackgroundColor();
    if (!PrepareToDraw(canvas, view)) return;
    DrawBackGround(canvas);
    view.FillBackground(canvas);
    for (TPlotObject* object : Layers(view)) {
      if (!delivery.MayGoOn()) return;
      const TRect& area = view.DrawRect;
      const TCanvas::Clip clip(canvas, {area.Left, area.Top, area.Right + 1, area.Bottom + 1});
      object->Draw(canvas, layerColor);
    }
    if (!delivery.MayGoOn()) return;
    view.DrawZoomBox(canvas);
    DrawForeground(canvas, layerColor);
    if (!delivery.MayGoOn()) return;
    input.Hints().Draw(canvas);
  }
  if (delivery.MayGoOn()) RaiseOwn(&TPlotEvents::OnAfterPaint);
}

bool TPlotComponent::PrepareToDraw(TCanvas& canvas, TPlotDataView& view) {
  usedLabelSpace.clear();
  // Only a name that a legend draws in this paint can be clicked.
  for (TPlotChannelCustom* channel : Channels()) channel->LegendRect = {};
  // Labels decide the layout and the layout decides the labels, so both are made twice. Cursors read the first
  // layout, and the legend makes room for their texts in the second.
  // The labels' and cursors' handlers may delete the plot, which then draws no further.
  const TPlotMasterManager::Delivery delivery(master);
  const auto buildTicks = [&] {
    for (TPlotAxis* axis : Axes())
      if (delivery.MayGoOn(*axis)) axis->BuildTickList(canvas);
    return delivery.MayGoOn();
  };
  if (!buildTicks()) return false;
  TPlotArranger(*this, canvas).LayoutObjects(view);
  if (!delivery.MayGoOn() || !UpdateDataCursors()) return false;
  TPlotArranger(*this, canvas).LayoutObjects(view);
  if (!delivery.MayGoOn() || !buildTicks()) return false;
  for (TPlotChannelCustom* channel : Channels()) channel->DrawSetup(canvas);
  for (TPlotAxis* axis : Axes()) axis->DrawSetup(canvas);
  return true;
}

bool TPlotComponent::UpdateDataCursors() {
  // Each cursor raises an event first, whose handler may delete the plot.
  const TPlotMasterManager::Delivery delivery(master);
  bool allInLegend = false;
  for (TPlotDataCursor* cursor : DataCursors()) {
    cursor->Update();
    if (!delivery.MayGoOn()) return false;
    allInLegend |= cursor->Visible() && cursor->ReadsAllChannels() && cursor->ChannelShowAllInLegend();
  }
  if (TPlotLegend* legend = master.LegendManager.First()) legend->CursorAllChannels = allInLegend;
  return true;
}

void TPlotComponent::DrawBackGround(TCanvas& canvas) {
  if (!FBackGroundGradientEnabled) return PaintBackGround(canvas, BackGroundColor());
  const TCanvas::Clip clip(canvas, ClientRect());
  iDrawGradient(canvas, ClientRect(), FBackGroundGradientDirection, FBackGroundGradientStartColor,
                FBackGroundGradientStopColor);
}

/// What is drawn inside the data view, from the bottom up.
std::vector<TPlotObject*> TPlotComponent::Layers(TPlotDataView& view) const {
  std::vector<TPlotObject*> layers;
  // Within a kind, the object with the lowest index ends up on top.
  const auto add = [&layers](const auto& objects, auto isDrawn) {
    std::copy_if(objects.rbegin(), objects.rend(), std::back_inserter(layers), isDrawn);
  };
  add(Limits(), [](const TPlotLimit* limit) { return limit->IsBackground(); });
  layers.push_back(&view);
  add(Limits(), [](const TPlotLimit* limit) { return !limit->IsBackground(); });
  add(Axes(), [](const TPlotAxis* axis) { return axis->IsCartesian(); });
  add(Channels(), [](const TPlotChannelCustom* channel) { return channel->CanDraw(); });
  add(Annotations(), [](const TPlotAnnotation*) { return true; });
  std::ranges::stable_sort(layers, {}, &TPlotObject::Layer);
  return layers;
}

void TPlotComponent::DrawForeground(TCanvas& canvas, TColor layerColor) {
  // Drawing raises the objects' events, whose handler may delete the plot; the rest is then dropped.
  const TPlotMasterManager::Delivery delivery(master);
  const auto draw = [&canvas, &delivery](const auto& objects, TColor color) {
    for (TPlotObject* object : objects)
      if (delivery.MayGoOn()) object->Draw(canvas, color);
    return delivery.MayGoOn();
  };
  canvas.Brush = {BackGroundColor(), bsSolid};
  PaintBorder(canvas);
  for (TPlotAxis* axis : Axes())
    if (delivery.MayGoOn() && !axis->IsCartesian()) axis->Draw(canvas, BackGroundColor());
  if (!delivery.MayGoOn() || !draw(Labels(), BackGroundColor()) || !draw(ToolBars(), BackGroundColor()) ||
      !draw(DataCursors(), layerColor) || !draw(Legends(), BackGroundColor()))
    return;
  draw(Tables(), BackGroundColor());
}

bool TPlotComponent::CheckAxisLabelSpace(const TRect& rect) {
  if (!usedLabelSpace.empty()) {
    if (std::ranges::any_of(usedLabelSpace,
                            [&](const TPlotRectObject& used) { return !used.ARect.Intersected(rect).IsEmpty(); }))
      return false;
    if (DataViewCount() == 0 || GetDataView(0).DrawRect.Intersected(rect) != rect) return false;
  }
  ReserveAxisLabelSpace(rect);
  return true;
}
