#include "widgets/plot/objects/PlotDataCursor.h"

#include "widgets/plot/control/PlotComponent.h"

namespace {

double ClampToView(double percent) { return percent >= 0 ? std::min(percent, 100.0) : 0; }

}  // namespace

TPlotDataCursor::TPlotDataCursor(TPlotComponent& plot) : TPlotObject(plot, TPlotObjectKind::DataCursor) {
  FVisible = false;
}

void TPlotDataCursor::SetPointer1Position(double value) { Store(FPointer1Position, ClampToView(value)); }

void TPlotDataCursor::SetPointer2Position(double value) { Store(FPointer2Position, ClampToView(value)); }

void TPlotDataCursor::ApplyKindDefaults() { SetChannelName(Plot().Master().ChannelManager.FirstName()); }

void TPlotDataCursor::VisibleChanged() {
  TPlotObject::VisibleChanged();
  if (FVisible) Update();
}

void TPlotDataCursor::Update() {
  Plot().Raise(&TPlotEvents::OnBeforeDataCursorUpdate, *this);
  if (ReadsAllChannels()) {
    for (TPlotChannelCustom* each : Plot().Channels()) each->UpdateDataCursor(*this);
  } else if (TPlotChannelCustom* own = Channel()) {
    own->UpdateDataCursor(*this);
  }
}

void TPlotDataCursor::Report(const TPlotCursorReading& newReading, const QString& text) {
  displayText = text;
  // Unlike the plot's other events, this one is raised while the plot loads too.
  if (std::exchange(reading, newReading) != newReading && IsInserted())
    emit Plot().OnDataCursorChange(&Plot(), Index());
}
