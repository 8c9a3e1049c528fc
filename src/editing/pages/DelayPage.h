#pragma once

#include "editing/EditContext.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/panels/UiBmpButton.h"

/// The delays: a fader for each channel, and a row in which a marker at the end of a dashed line can be dragged.
/// The model holds no input delays; they live in their faders until the next refresh.
class DelayPage {
 public:
  DelayPage(EditContext& context, THandlers& handlers);

  void Refresh();
  /// Redraws every row and text from the faders, for a new unit or a new size of the rows.
  void RedrawAll();

 private:
  void isDelayInAChange(TFader& fader);
  void btnUnit0Click(TUiBmpButton& button);
  void lbDelayLineInAMouseDown(TControl& line, TMouseButton, TShiftState, int x, int y);
  void lbDelayLineInAMouseMove(TControl& line, TShiftState, int x, int y);
  void lbDelayLineInAMouseUp() { DelayDragging = false; }

  int Unit() const;
  TFader& FaderOf(ChannelIndex channel) const { return context.Find<TFader>("isDelay", channel); }
  bool IsOnMarker(const TControl& line, int x, int y) const;
  void ShowDelay(ChannelIndex channel, int samples);
  void DrawDelayLine(ChannelIndex channel);

  EditContext& context;
  LUnitControl& model;
  bool DelayDragging = false;
};
