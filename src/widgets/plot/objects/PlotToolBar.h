/*
 * Declares a toolbar that is both a set of commands and the holder of the plot's interaction
 * modes. The published properties choose which buttons show and how they look, and their setters
 * refresh the buttons at once where a change needs it. Code can run a command through the
 * DoButtonClick methods, and it reads a mode from the down state of its button, of which no second
 * copy is kept.
 */
#pragma once

#include "widgets/plot/objects/PlotLayoutObject.h"
#include "widgets/plot/objects/PlotToolBarButton.h"

// The values index the array of buttons, whose size is taken from iptbbtPreview, so that one has
// to stay last. A new type also needs a row in the table of button kinds, or its pointer stays
// null.
PUBLISHED_ENUM(TPlotToolBarButtonType, iptbbtResume, iptbbtPause, iptbbtScrollAxesMode, iptbbtZoomAxesMode,
               iptbbtSelect, iptbbtZoomBox, iptbbtZoomOut, iptbbtZoomIn, iptbbtCursor, iptbbtEdit, iptbbtCopy,
               iptbbtSave, iptbbtPrint, iptbbtPreview);

/// The row of command buttons. The first toolbar's latched buttons are the plot's interaction modes.
class TPlotToolBar : public TPlotLayoutObject {
  Q_OBJECT
  NO_DECLARED_DEFAULT(Horizontal)
  PUBLISHED_THEN(bool, ShowResumeButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowPauseButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowAxesModeButtons, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowZoomInOutButtons, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowSelectButton, UpdateButtons(), false)
  PUBLISHED_THEN(bool, ShowZoomBoxButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowCursorButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowEditButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowCopyButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowSaveButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowPrintButton, UpdateButtons(), true)
  PUBLISHED_THEN(bool, ShowPreviewButton, UpdateButtons(), false)
  PUBLISHED_WITH_SETTER(double, ZoomInOutFactor, 2)
  PUBLISHED(bool, FlatBorder, false)
  PUBLISHED_THEN(bool, FlatButtons, UpdateButtons(), false)
  PUBLISHED_THEN(bool, SmallButtons, SwitchPictureSet(), false)

  explicit TPlotToolBar(TPlotComponent& plot);

  TPlotToolBarButton& Button(TPlotToolBarButtonType type) const { return *buttons[type]; }
  const TImageList& ImageList() const { return imageList; }
  bool SelectActive() const { return Button(iptbbtSelect).Down(); }
  bool ZoomBoxActive() const { return Button(iptbbtZoomBox).Down(); }
  bool CursorActive() const { return Button(iptbbtCursor).Down(); }
  // Raises no toolbar events, unlike DoButtonClickCursor, but the change of the down state still
  // hides the data cursors.
  void TurnOffCursor() { Button(iptbbtCursor).SetDown(false); }

  /// Runs a button's action between the plot's two toolbar events, unless the first cancels it. The properties button
  /// raises only the first.
  void DoButtonClick(TPlotToolBarButtonType type);
  // These act like a click from code, with the same two events. An EException reaches the caller,
  // as the message box belongs to UserClick alone.
  void DoButtonClickResume() { DoButtonClick(iptbbtResume); }
  void DoButtonClickPause() { DoButtonClick(iptbbtPause); }
  void DoButtonClickScrollAxesMode() { DoButtonClick(iptbbtScrollAxesMode); }
  void DoButtonClickZoomAxesMode() { DoButtonClick(iptbbtZoomAxesMode); }
  void DoButtonClickZoomOut() { DoButtonClick(iptbbtZoomOut); }
  void DoButtonClickZoomIn() { DoButtonClick(iptbbtZoomIn); }
  void DoButtonClickSelect() { DoButtonClick(iptbbtSelect); }
  void DoButtonClickZoomBox() { DoButtonClick(iptbbtZoomBox); }
  void DoButtonClickCursor() { DoButtonClick(iptbbtCursor); }
  void DoButtonClickEdit() { DoButtonClick(iptbbtEdit); }
  void DoButtonClickCopy() { DoButtonClick(iptbbtCopy); }
  void DoButtonClickSave() { DoButtonClick(iptbbtSave); }
  void DoButtonClickPrint() { DoButtonClick(iptbbtPrint); }
  void DoButtonClickPreview() { DoButtonClick(iptbbtPreview); }

  int GetRequiredWidth(TCanvas&) override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  TPlotObject* GetMouseObject(int x, int y) override;

 private:
  // The reference stays valid while the toolbar lives, even as more entries follow.
  TPlotToolBarButton& AppendEntry();
  /// Names the large or the small pictures and empties the image list, from which they load again when drawn.
  void SwitchPictureSet();
  // Applies the Show properties and FlatButtons to the buttons, then decides which spacers are
  // still needed.
  void UpdateButtons();
  // Run by each paint of a visible toolbar, so the two buttons follow the axes without being told
  // of a change.
  void UpdateTrackingButtons();
  int ButtonSize() const;

  void UserClick(TPlotToolBarButtonType type);
  // Leaves the clicked button itself as it is.
  void ReleaseGroup(const TPlotToolBarButton& clicked);
  void RunAction(TPlotToolBarButtonType type);
  void Resume();
  void SetAxesMode(TPlotToolBarButtonType type);
  void ZoomAxes(bool in);
  // For the cursor and select buttons the new state sets off the handlers below; the zoom box is
  // just read through ZoomBoxActive.
  void Toggle(TPlotToolBarButtonType type) { Button(type).SetDown(!Button(type).Down()); }
  void CursorDownChanged();
  void SelectDownChanged();

  // Declared before the entries, which point to it, and so destroyed after them.
  TImageList imageList;                                      // the pictures of the buttons, as they were first drawn
  std::vector<std::unique_ptr<TPlotToolBarButton>> entries;  // buttons and spacers, from left to right
  // Does not own the buttons. It is indexed by type and leaves out the spacers.
  std::array<TPlotToolBarButton*, iptbbtPreview + 1> buttons{};
};
