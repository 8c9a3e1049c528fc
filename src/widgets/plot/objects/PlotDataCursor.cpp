// A data cursor's readings, its snapping to points, and its menu.
#include "widgets/plot/objects/PlotDataCursor.h"

#include <QScopeGuard>
#include <ranges>

#include "platform/Files.h"
#include "widgets/plot/control/PlotComponent.h"

namespace {

// The test is written so that a value that is not a number fails it and becomes 0, like every
// value below 0.
double ClampToView(double percent) { return percent >= 0 ? std::min(percent, 100.0) : 0; }

/// The points' X run one way, up or down. Midway between two, the one with the greater X wins.
int NearestIndex(const TPlotChannelCustom& channel, double x) {
  // The channel needs at least one point, because the first and last X are read here and an
  // iterator is dereferenced below. NearestPoint leaves out empty channels before it calls.
  const int last = channel.IndexLast();
  const bool ascending = channel.XFirst() <= channel.XLast();
  // Ranks count upwards in X whichever way the points run. Where X falls, rank 0 is the last
  // index, so one binary search serves both directions.
  const auto byRank =
      std::views::iota(0, last + 1) | std::views::transform([=](int rank) { return ascending ? rank : last - rank; });
  // Finds the first rank whose X is not below x. With points at 10, 20 and 30 and x = 15 that is
  // 20. Both neighbours are 5 away, the strict comparison at the end fails, and 20 wins.
  const auto above = std::ranges::partition_point(byRank, [&](int index) { return channel.GetPointX(index) < x; });
  if (above == byRank.begin()) return *above;
  const int below = *(above - 1);
  if (above == byRank.end()) return below;
  return x - channel.GetPointX(below) < channel.GetPointX(*above) - x ? below : *above;
}

/// Leaves a value that was off the scale a little inside the end that it lay beyond.
void ScrollOnto(TPlotAxis& axis, double value) {
  // The inset is a fortieth of the span. On an axis from 0 to 100, the value 150 gives an inset of
  // 2.5 and a new minimum of 52.5, and the value -10 gives a minimum of -12.5. A value already on
  // the scale moves nothing.
  const double inset = axis.Span() / 40;
  if (value > axis.Max()) axis.SetMin(value - axis.Span() + inset);
  if (value < axis.Min()) axis.SetMin(value - inset);
}

}  // namespace

TPlotDataCursor::TPlotDataCursor(TPlotComponent& plot) : TPlotManagerObject(plot, TPlotObjectKind::DataCursor) {
  // A new cursor starts hidden. Writing the field directly keeps VisibleChanged, and the Update
  // that it may start, out of the constructor.
  FVisible = false;
}

// Both pointer setters go through SetPosition, so that what is stored lies between 0 and 100.
void TPlotDataCursor::SetPointer1Position(double value) { SetPosition(TPart::Pointer1, value); }

void TPlotDataCursor::SetPointer2Position(double value) { SetPosition(TPart::Pointer2, value); }

double TPlotDataCursor::PositionOf(TPart part) const {
  // The hint is clamped on reading, because its property, unlike those of the pointers, has no
  // setter here that would bound the stored value.
  return part == TPart::Pointer1   ? FPointer1Position
         : part == TPart::Pointer2 ? FPointer2Position
                                   : ClampToView(FHintPosition);
}

void TPlotDataCursor::SetPosition(TPart part, double percent) {
  // The conditional yields the chosen field itself, not a copy of its value, so one call serves
  // all three parts.
  Store(part == TPart::Pointer1   ? FPointer1Position
        : part == TPart::Pointer2 ? FPointer2Position
                                  : FHintPosition,
        ClampToView(percent));
}

const TPlotDataView* TPlotDataCursor::DataView() const { return Plot().Master().DataViewManager.First(); }

void TPlotDataCursor::ApplyKindDefaults() { SetChannelName(Plot().Master().ChannelManager.FirstName()); }

void TPlotDataCursor::VisibleChanged() {
  TPlotObject::VisibleChanged();
  // The values are read as soon as the cursor appears, without waiting for the next paint.
  if (FVisible) Update();
}

void TPlotDataCursor::NotificationSetFocus(TPlotObject& sender) {
  if (sender.Kind() != TPlotObjectKind::Channel) return SetUserSelected(false);
  // A selected cursor that reads all channels, or whose name matches none, has a null Channel(),
  // so it too takes over the channel that gets the focus.
  if (UserSelected() && &sender != Channel()) SetChannelName(sender.Name());
}

void TPlotDataCursor::DoGotFocus() {
  // The handler may delete this cursor, or the plot with it.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  TPlotObject::DoGotFocus();
  // The order of the two tests matters: Channel() reads a member of this cursor, which may be gone
  // after the call above.
  if (delivery.MayGoOn(*this) && Channel()) Channel()->SetUserSelected(true);
}

std::vector<TPlotChannelCustom*> TPlotDataCursor::ChannelsRead() const {
  if (ReadsAllChannels()) return Plot().Channels();
  // A name without a channel gives an empty list, so that callers loop over nothing and need no
  // null test.
  return Channel() ? std::vector{Channel()} : std::vector<TPlotChannelCustom*>{};
}

void TPlotDataCursor::Update() {
  // A handler may delete a channel that is still to be read.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  // The channel list is built only after this event, so a handler that switches to all channels
  // still decides what this update reads.
  Plot().DoBeforeDataCursorUpdate(*this);
  // Or the plot with all in it.
  if (!delivery.MayGoOn()) return;
  // Each reading may raise the change event, whose handler may delete the plot.
  for (TPlotChannelCustom* each : ChannelsRead())
    if (delivery.MayGoOn()) each->UpdateDataCursor(*this);
}

void TPlotDataCursor::Report(const TPlotCursorReading& newReading, const QString& text) {
  // Text and reading are both stored before the event, so its handler already sees the new values.
  // A report that differs in its text alone raises no event.
  displayText = text;
  // Unlike the plot's other events, this one is raised while the plot loads too.
  if (std::exchange(reading, newReading) != newReading && IsInserted()) Plot().DoDataCursorChange(*this);
}

double TPlotDataCursor::PercentAt(const TPlotAxis& axis, double value) const {
  // Only such an axis has percents that equal those of the data view. A scale that is not linear,
  // or an axis that covers just a part of the view, has to go through the pixels it is drawn on.
  const bool coversViewEvenly = axis.ScaleType() == ipstLinear && axis.StartPercent() == 0 && axis.StopPercent() == 100;
  if (coversViewEvenly || !DataView()) return axis.PositionToPercent(value) * 100;
  // Whole pixels limit the precision: in a view 400 pixels wide the result moves in steps of 0.25
  // percent.
  const int pixels = axis.PositionToPixels(value);
  return axis.IsHorz() ? DataView()->PixelsXToPositionPercent(pixels) : DataView()->PixelsYToPositionPercent(pixels);
}

// Borrows this cursor for the reading: it is pointed at the channel, made visible and set to the
// X-Y style, its first pointer is put on xValue, and Update fetches the reading. The guard below
// then puts the settings back.
TPlotDataPointStatus TPlotDataCursor::GetInterpolatedYValue(const QString& channelName, double& yValue, double xValue) {
  // Every return before the reading leaves the caller with 0.
  yValue = 0;
  const TPlotChannelCustom* source = Plot().GetChannelByName(channelName);
  if (!Plot().IsTimePlot() || !source || !source->XAxis() || !source->YAxis()) return ipdpsNull;
  // The paint and the cursor's events may delete the plot, which then has nothing left to restore.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  TPlotAxis& axis = *source->XAxis();
  // The captures save the old settings and, for three of them, switch to the temporary value in
  // the same step. From here on each return, early or late, runs the restoration.
  const auto restore =
      qScopeGuard([&, name = FChannelName, position = FPointer1Position, min = axis.Min(),
                   quiet = std::exchange(axis.BlockMinSpanEvents, true), visible = std::exchange(FVisible, true),
                   style = std::exchange(FStyle, ipcsValueXY)] {
        if (!delivery.MayGoOn()) return;
        SetChannelName(name);
        SetPointer1Position(position);
        // Asked a second time, because the two setters above may run handlers too.
        if (!delivery.MayGoOn()) return;
        axis.SetMin(min);
        FStyle = style;
        FVisible = visible;
        // Comes after SetMin, so that the minimum goes back while the axis's events are still
        // blocked.
        axis.BlockMinSpanEvents = quiet;
      });
  SetChannelName(channelName);
  // Makes the axis start at xValue, so that the wanted place is on the scale when the layout is
  // redone below.
  if (!FUseCachedInterpolatedData) axis.SetMin(xValue);
  // Written as a negation, so that an xValue that is not a number counts as empty too.
  if (!(xValue >= axis.Min() && xValue <= axis.Max())) return ipdpsEmpty;
  SetPointer1Position(PercentAt(axis, xValue));
  if (!delivery.MayGoOn()) return ipdpsNull;
  // A curve through the points is only known where the last paint drew it.
  if (!FUseCachedInterpolatedData) Plot().ReCalcLayout();
  if (!delivery.MayGoOn()) return ipdpsNull;
  Update();
  if (!delivery.MayGoOn()) return ipdpsNull;
  yValue = ValueY();
  // The value and the status are taken from the reading before the guard runs, since locals are
  // destroyed only after the return value is made.
  return Status();
}

std::optional<TPlotDataCursor::TSnapTarget> TPlotDataCursor::NearestPoint(TPart pointer) const {
  // The pointers of a peak-to-peak measurement mark Y values, so there is no X to match with a
  // point.
  if (!FSnapToDataPoint || !Plot().IsTimePlot() || FStyle == ipcsDeltaY) return std::nullopt;
  std::optional<TSnapTarget> nearest;
  double smallest = 0;
  for (TPlotChannelCustom* each : ChannelsRead()) {
    if (!each->XAxis() || each->Count() == 0) continue;
    // Each channel is asked through its own X axis, since one pointer position can mean a
    // different X on each.
    const double x = each->PointerValue(*each->XAxis(), PositionOf(pointer));
    const int index = NearestIndex(*each, x);
    const double distance = std::abs(each->GetPointX(index) - x);
    // On equal distances the earlier channel stays, and a distance that is not a number never
    // replaces one already found.
    if (nearest && !(distance < smallest)) continue;
    nearest = TSnapTarget{each, index};
    smallest = distance;
  }
  return nearest;
}

void TPlotDataCursor::Snap(TPart pointer, const std::function<int(const TSnapTarget&)>& chooseIndex) {
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  const std::optional<TSnapTarget> target = NearestPoint(pointer);
  if (!target) return;
  const TPlotChannelCustom& source = *target->Channel;
  // The chooser may step past either end. From index 98 of 100 points, a page step of 5 asks for
  // 103 and gets 99.
  const double x = source.GetPointX(std::clamp(chooseIndex(*target), 0, source.IndexLast()));
  TPlotAxis& axis = *source.XAxis();
  // Must come before PercentAt, whose answer depends on the axis's range. For an unscrolled value
  // the percent would lie outside the view and be clamped to its edge.
  ScrollOnto(axis, x);
  SetPosition(pointer, PercentAt(axis, x));
}

void TPlotDataCursor::DoSnapToDataPoint() {
  // Without a chooser the default is the member Index, which std::function calls on the target, so
  // the nearest point is taken as it is.
  Snap(TPart::Pointer1);
  Snap(TPart::Pointer2);
}

void TPlotDataCursor::AddMenuItems(TPopupMenu& menu) {
  AddChannelItems(AddMenuItem(menu, "Channel"));
  AddStyleItems(AddMenuItem(menu, "Style"));
  if (FMenuUserCanChangeOptions) AddOptionItems(AddMenuItem(menu, "Options"));
  const auto toggleSnapping = [this] {
    SetSnapToDataPoint(!FSnapToDataPoint);
    // Does nothing when snapping was just switched off, because NearestPoint then finds no target.
    DoSnapToDataPoint();
  };
  if (Plot().IsTimePlot()) AddMenuItem(menu, "Snap to Data-Point", toggleSnapping).SetChecked(FSnapToDataPoint);
  TPlotObject::AddMenuItems(menu);
}

void TPlotDataCursor::AddChannelItems(TMenuItem& submenu) {
  const auto readAll = [this] {
    SetChannelName(kAllChannels.toString());
    const TPlotMasterManager::Delivery delivery(Plot().Master());
    for (TPlotChannelCustom* each : Plot().Channels()) each->SetUserSelected(false);
  };
  if (FChannelAllowAll) AddMenuItem(submenu, kAllChannels.toString(), readAll).SetChecked(ReadsAllChannels());
  for (const TPlotChannelCustom* each : Plot().Channels()) {
    if (!each->Visible()) continue;
    // The item carries the channel's name, because the channel may go while the menu is open.
    auto& item = *new TPlotMenuItem(&submenu);
    item.AString = each->Name();
    connect(&item, &TMenuItem::OnClick, this, [this, &item] {
      const TPlotMasterManager::Delivery delivery(Plot().Master());
      SetChannelName(item.AString);
      if (Channel()) Channel()->SetUserSelected(true);
      DoSnapToDataPoint();
    });
    // A menu takes a single ampersand as the mark of a shortcut key, so each is doubled to show as
    // itself. Line breaks in the title become spaces.
    item.SetCaption(SplitLines(each->TitleText()).join(' ').replace("&", "&&"));
    item.SetChecked(each == Channel());
  }
}

void TPlotDataCursor::AddStyleItems(TMenuItem& submenu) {
  const std::tuple<TPlotDataCursorStyle, QString, bool> choices[] = {
      {ipcsValueXY, FMenuItemCaptionValueXY, FMenuItemVisibleValueXY},
      {ipcsValueX, FMenuItemCaptionValueX, FMenuItemVisibleValueX},
      {ipcsValueY, FMenuItemCaptionValueY, FMenuItemVisibleValueY},
      {ipcsDeltaX, FMenuItemCaptionDeltaX, FMenuItemVisibleDeltaX},
      {ipcsDeltaY, FMenuItemCaptionDeltaY, FMenuItemVisibleDeltaY},
      {ipcsInverseDeltaX, FMenuItemCaptionInverseDeltaX, FMenuItemVisibleInverseDeltaX}};
  for (const auto& [style, caption, visible] : choices) {
    // The style is copied into the handler, which runs after the array of choices is gone.
    TMenuItem& item = AddMenuItem(submenu, caption, [this, chosen = style] { SetStyle(chosen); });
    item.SetChecked(style == FStyle);
    // Hiding an item only takes the choice from the menu. A style set in another way stays in
    // force.
    item.SetVisible(visible);
  }
}

void TPlotDataCursor::AddOptionItems(TMenuItem& submenu) {
  const auto addSwitch = [&](const QString& caption, bool& option) {
    // The captured reference leads to a field of this cursor, not to a local, so it still holds
    // when the item is clicked. The toggle writes that field directly and therefore asks for the
    // repaint itself.
    const auto toggle = [this, &option] {
      option = !option;
      DoInvalidateNow();
    };
    AddMenuItem(submenu, caption, toggle).SetChecked(option);
  };
  addSwitch("Use Channel Color", FUseChannelColor);
  addSwitch("Hide Hint On Release", FHintHideOnRelease);
  const auto flip = [this] {
    // PlaceHint may turn the side back at the next paint if the box has no room there.
    FHintOrientationSide = FHintOrientationSide == iosTopLeft ? iosBottomRight : iosTopLeft;
    DoInvalidateNow();
  };
  const bool namesAll = FChannelName.compare(kAllChannels, Qt::CaseInsensitive) == 0;
  // A delta's box is centred between the pointers and has no side to flip to, and with all
  // channels no box is shown.
  AddMenuItem(submenu, "Flip Alignment", flip).SetEnabled(!IsDelta() && !namesAll);
}
