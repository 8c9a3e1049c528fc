#pragma once

#include "editing/equalizer/EqChannel.h"
#include "platform/Timer.h"

class TFader;
class TRoundedEdit;

/// The low-cut and high-cut controls of the input and output pages. Their edits go to the page's master channel.
class CutFilterEditor {
 public:
  CutFilterEditor(EditContext& context, EqChannels& channels, THandlers& handlers);

  /// Fills the controls of the channel's half from its filters: those of the page's master, which its edits go to. A
  /// filter that is off leaves its slope list as it is.
  void Load(ChannelIndex channel);
  /// Moves a filter of the page's master channel as its handle is dragged, and marks its value box until EndDrag().
  void DragTo(CutSide side, int frequencyIndex);
  void EndDrag();
  /// Draws a move that still waits for its curve.
  void DrawPending();

 private:
  struct Controls {
    TFader* Frequency;
    TRoundedEdit* Box;
    TUiComboBox* Slope;
    TUiBmpButton* Bypass;
  };

  void isLowCutFreqInAChange() { FrequencyMoved(CutSide::LowCut); }
  void isHighCutFreqInAChange() { FrequencyMoved(CutSide::HighCut); }
  void cmbLowCutSlopInAChange() { TypeChosen(CutSide::LowCut); }
  void cmbHighCutSlopInAChange() { TypeChosen(CutSide::HighCut); }
  void btnLowCutBypassInAClick() { TypeChosen(CutSide::LowCut); }
  void btnHighCutBypassInAClick() { TypeChosen(CutSide::HighCut); }
  void cmbLowCutSlopInAMouseWheel(TControl&, TShiftState, int, TPoint, bool& handled) { handled = true; }

  const Controls& ControlsOf(ChannelIndex channel, CutSide side) const {
    return pages.at({FirstOfHalf(channel), side});
  }
  const Controls& Shown(CutSide side) const { return ControlsOf(channels.PageMaster().Channel, side); }
  void FrequencyMoved(CutSide side);
  void TypeChosen(CutSide side);
  int ShownType(CutSide side) const;
  void Store(CutSide side, int type);
  void DrawSoon(CutSide side);

  LUnitControl& model;
  EqChannels& channels;
  std::map<std::pair<ChannelIndex, CutSide>, Controls> pages;
  std::optional<std::pair<ChannelIndex, CutSide>> pending;
  TTimer tmHpLpCurve;
};
