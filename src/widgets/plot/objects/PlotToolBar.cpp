/*
 * Builds a row of command buttons from one table, places them while painting and runs the command
 * of a clicked one. A user's click passes through UserClick, which reports errors, to
 * DoButtonClick, which raises the plot's events around RunAction. The modes live in the buttons'
 * down states, and changes of the cursor and select buttons are carried on to the plot by their
 * OnDownChange handlers. Events can delete the toolbar or the plot, so steps that follow one first
 * ask a Delivery whether they may go on.
 */
#include "widgets/plot/objects/PlotToolBar.h"

#include "platform/Dialogs.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

constexpr int kLargeButton = 30, kSmallButton = 22, kSpacerWidth = 10, kPadding = 3;
constexpr int kLargePicture = 24, kSmallPicture = 16;
// Buttons with an equal number release each other in ReleaseGroup. The cursor button is alone in
// its group, so it latches independently of the modes.
constexpr int kNoGroup = 0, kAxesModeGroup = 2, kDragModeGroup = -1, kCursorGroup = -2;

// Shown points to the getter of the property that shows or hides the button, so UpdateButtons can
// treat all buttons alike.
struct ButtonKind {
  TPlotToolBarButtonType Type;
  const char* Hint;
  const char* ImageName;
  const bool& (TPlotToolBar::*Shown)() const;
  int Group = kNoGroup;
  bool SpacerFollows = false;
};

using Bar = TPlotToolBar;
// The order here is the order on the bar. It differs from that of the enum, so a button is looked
// up by its Type and not by its row. The click handlers keep references to these rows, which works
// because the array lives as long as the program.
constexpr ButtonKind kButtons[] = {
    {iptbbtResume, "Resume All (Tracking)", "AUTO", &Bar::ShowResumeButton},
    {iptbbtPause, "Pause All (Tracking)", "PAUSE", &Bar::ShowPauseButton, kNoGroup, true},
    {iptbbtScrollAxesMode, "Scroll (Axes)", "SCROLL", &Bar::ShowAxesModeButtons, kAxesModeGroup},
    {iptbbtZoomAxesMode, "Zoom (Axes)", "ZOOM", &Bar::ShowAxesModeButtons, kAxesModeGroup, true},
    {iptbbtZoomOut, "Zoom Out All Axes", "ZOOMOUT", &Bar::ShowZoomInOutButtons},
    {iptbbtZoomIn, "Zoom In All Axes", "ZOOMIN", &Bar::ShowZoomInOutButtons, kNoGroup, true},
    {iptbbtSelect, "Select", "SELECT", &Bar::ShowSelectButton, kDragModeGroup},
    {iptbbtZoomBox, "Zoom Box", "SCROLLBOX", &Bar::ShowZoomBoxButton, kDragModeGroup},
    {iptbbtCursor, "Cursor", "CURSOR", &Bar::ShowCursorButton, kCursorGroup, true},
    {iptbbtEdit, "Properties", "PROPERTIES", &Bar::ShowEditButton, kNoGroup, true},
    {iptbbtCopy, "Copy to Clipboard", "COPY", &Bar::ShowCopyButton},
    {iptbbtSave, "Save to File", "SAVE", &Bar::ShowSaveButton},
    {iptbbtPrint, "Print", "PRINTER", &Bar::ShowPrintButton},
    {iptbbtPreview, "Preview", "PREVIEW", &Bar::ShowPreviewButton},
};

}  // namespace

TPlotToolBar::TPlotToolBar(TPlotComponent& plot) : TPlotLayoutObject(plot, TPlotObjectKind::ToolBar) {
  FHorizontal = true;
  for (const ButtonKind& kind : kButtons) {
    TPlotToolBarButton& button = AppendEntry();
    buttons[kind.Type] = &button;
    button.Hint = kind.Hint;
    button.GroupIndex = kind.Group;
    connect(&button, &TPlotButton::OnGroupClick, this, [this, &button] { ReleaseGroup(button); });
    connect(&button, &TPlotButton::OnClick, this, [this, &kind] { UserClick(kind.Type); });
    if (kind.SpacerFollows) AppendEntry().Style = iptbbsSpacer;
  }
  Button(iptbbtScrollAxesMode).SetDown(true);
  connect(&Button(iptbbtCursor), &TPlotButton::OnDownChange, this, &TPlotToolBar::CursorDownChanged);
  connect(&Button(iptbbtSelect), &TPlotButton::OnDownChange, this, &TPlotToolBar::SelectDownChanged);
  // Comes last, as it reaches every button through the array that the loop has filled.
  SwitchPictureSet();
}

TPlotToolBarButton& TPlotToolBar::AppendEntry() {
  // Each entry has its own allocation, so its address survives the growth of the vector; the
  // button array and the click handlers hold on to it.
  TPlotToolBarButton& entry = *entries.emplace_back(std::make_unique<TPlotToolBarButton>(*this));
  entry.ImageList = &imageList;
  return entry;
}

// The name gets a prefix for the small set: "COPY" becomes "SMALLCOPY", which the button reads
// from toolbar/smallcopy.svg.
void TPlotToolBar::SwitchPictureSet() {
  for (const ButtonKind& kind : kButtons)
    Button(kind.Type).ImageName = QString(FSmallButtons ? "SMALL" : "") + kind.ImageName;
  // The old indexes point into the list that is emptied next. At -1 a button loads its picture
  // again under the new name.
  for (const auto& entry : entries) entry->ImageIndex = -1;
  imageList.Clear();
  imageList.SetWidth(FSmallButtons ? kSmallPicture : kLargePicture);
  imageList.SetHeight(imageList.Width());
  UpdateButtons();
}

// A factor below 1 would swap zooming in and out, so 0.5 is stored as 1.
void TPlotToolBar::SetZoomInOutFactor(double value) { Store(FZoomInOutFactor, std::max(1.0, value)); }

void TPlotToolBar::UpdateButtons() {
  for (const ButtonKind& kind : kButtons) {
    TPlotToolBarButton& button = Button(kind.Type);
    button.SetVisible((this->*kind.Shown)());
    button.Flat = FFlatButtons;
  }
  // A spacer goes with the buttons before it, among which the select button does not count.
  bool anyShown = false;
  // Reading and clearing the mark in one step makes a spacer answer just for the buttons since the
  // previous spacer. With zoom in and zoom out both off, their spacer goes too, and no double gap
  // remains. The loop above must run first, since this one reads the visibility it sets.
  for (const auto& entry : entries) {
    if (entry->Style == iptbbsSpacer)
      entry->SetVisible(std::exchange(anyShown, false));
    else
      anyShown |= entry->Visible() && entry.get() != &Button(iptbbtSelect);
  }
  DoChange();
}

// With one of two axes tracking, both buttons are enabled. Without axes, all_of is true and any_of
// is false, so both are disabled.
void TPlotToolBar::UpdateTrackingButtons() {
  const std::vector<TPlotAxis*> axes = Plot().Axes();
  Button(iptbbtResume).SetEnabled(!std::ranges::all_of(axes, &TPlotAxis::TrackingEnabled));
  Button(iptbbtPause).SetEnabled(std::ranges::any_of(axes, &TPlotAxis::TrackingEnabled));
}

int TPlotToolBar::ButtonSize() const { return FSmallButtons ? kSmallButton : kLargeButton; }

// The padding lies on both sides: 30 + 2 * 3 = 36 pixels, or 28 with small buttons.
int TPlotToolBar::GetRequiredWidth(TCanvas&) { return ButtonSize() + 2 * kPadding; }

void TPlotToolBar::Draw(TCanvas& canvas, TColor backGroundColor) {
  if (!FVisible) return;
  UpdateTrackingButtons();
  canvas.FillRect({DrawRect.Left, DrawRect.Top, DrawRect.Right + 1, DrawRect.Bottom}, clBtnFace);
  if (!FFlatBorder) iDrawEdge(canvas, DrawRect, iesRaised);
  int left = DrawRect.Left + kPadding;
  for (const auto& entry : entries) {
    if (!entry->Visible()) continue;
    const int width = entry->Style == iptbbsSpacer ? kSpacerWidth : ButtonSize();
    // GetMouseObject tests against this same rectangle. A hidden entry keeps the one from its last
    // paint, which is why both methods check Visible first.
    entry->DrawRect = TRect::Bounds(left, DrawRect.Top + kPadding, width, ButtonSize());
    entry->Draw(canvas, backGroundColor);
    left += width;
  }
}

TPlotObject* TPlotToolBar::GetMouseObject(int x, int y) {
  for (const auto& entry : entries)
    if (entry->Visible() && entry->DrawRect.Contains(x, y)) return entry.get();
  return this;
}

/// The plot drops errors of mouse input, but a picture that was not saved or printed must not pass for done.
void TPlotToolBar::UserClick(TPlotToolBarButtonType type) try { DoButtonClick(type); } catch (const EException& error) {
  ShowMessage(&Plot(), error.Message(), TMessageKind::Error);
}

void TPlotToolBar::ReleaseGroup(const TPlotToolBarButton& clicked) {
  for (TPlotToolBarButton* button : buttons)
    if (button != &clicked && button->GroupIndex == clicked.GroupIndex) button->SetDown(false);
}

void TPlotToolBar::DoButtonClick(TPlotToolBarButtonType type) {
  // A handler may delete this toolbar, which the delivery keeps in memory, or the plot and all in it.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  // The handler can cancel the command by its answer, or end it by deleting what the command would
  // work on.
  if (!Plot().DoBeforeToolBarButtonClick(*this, type) || !delivery.MayGoOn()) return;
  RunAction(type);
  if (delivery.MayGoOn() && type != iptbbtEdit) Plot().DoToolBarButtonClick(*this, type);
}

void TPlotToolBar::RunAction(TPlotToolBarButtonType type) {
  switch (type) {
    case iptbbtResume:
      return Resume();
    case iptbbtPause:
      return Plot().DisableAllTracking();
    case iptbbtScrollAxesMode:
    case iptbbtZoomAxesMode:
      return SetAxesMode(type);
    case iptbbtZoomOut:
    case iptbbtZoomIn:
      return ZoomAxes(type == iptbbtZoomIn);
    // Select and the zoom box exclude each other, yet both can be up: running the command of the
    // one that is down releases it and leaves the other up.
    case iptbbtSelect:
      Toggle(type);
      return Button(iptbbtZoomBox).SetDown(false);
    case iptbbtZoomBox:
      Button(iptbbtSelect).SetDown(false);
      return Toggle(type);
    case iptbbtCursor:
      return Toggle(type);
    case iptbbtEdit:
      return Plot().Master().EditProperties();
    case iptbbtCopy:
      return Plot().CopyToClipBoard();
    case iptbbtSave:
      return Plot().Save();
    case iptbbtPrint:
      return Plot().PrintChart();
    case iptbbtPreview:
      return Plot().PreviewChart();
  }
}

void TPlotToolBar::Resume() {
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  // Cursor and select mode pause tracking when they start, so they are released before tracking
  // resumes. Going through DoButtonClick raises their own events, after which the plot may be
  // gone.
  if (CursorActive()) DoButtonClickCursor();
  if (delivery.MayGoOn() && SelectActive()) DoButtonClickSelect();
  if (delivery.MayGoOn()) Plot().Master().DeSelectAll();
  if (delivery.MayGoOn()) Plot().EnableAllTracking();
}

void TPlotToolBar::SetAxesMode(TPlotToolBarButtonType type) {
  Button(type).SetDown(true);
  // A call from code has no group click behind it, so the other mode's button is released here.
  ReleaseGroup(Button(type));
  for (TPlotAxis* axis : Plot().Axes()) axis->SetMode(type == iptbbtZoomAxesMode ? ipamZoom : ipamScroll);
}

void TPlotToolBar::ZoomAxes(bool in) {
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  // Tracking is paused by way of its button, so the pause raises its own toolbar events before the
  // zoom.
  DoButtonClickPause();
  if (!delivery.MayGoOn()) return;
  // With the default of 2, an axis that is not logarithmic gets 0.5 for in and 2 for out. A log10
  // axis gets -1 or 1, whatever the factor.
  const double factor = in ? 1 / FZoomInOutFactor : FZoomInOutFactor;
  const double decades = in ? -1 : 1;
  // The axes' handlers may delete other axes, or the plot.
  for (TPlotAxis* axis : Plot().Axes())
    if (delivery.MayGoOn(*axis)) axis->Zoom(axis->ScaleType() == ipstLog10 ? decades : factor);
}

void TPlotToolBar::CursorDownChanged() {
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  for (TPlotDataCursor* cursor : Plot().DataCursors()) cursor->SetVisible(CursorActive());
  // Releasing the cursor hides the data cursors but does not restart tracking, which is left to
  // Resume.
  if (!CursorActive()) return;
  Plot().DisableAllTracking();
  if (TPlotDataCursor* first = Plot().Master().DataCursorManager.First()) first->SetUserSelected(true);
}

/// Only the first toolbar's mode counts, so any other keeps it in step.
void TPlotToolBar::SelectDownChanged() {
  // As with the cursor, leaving the mode does not restart tracking.
  if (SelectActive()) Plot().DisableAllTracking();
  Plot().SetSelectActive(SelectActive());
}
