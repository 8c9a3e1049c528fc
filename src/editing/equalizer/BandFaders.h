#pragma once

#include "editing/equalizer/EqChannel.h"
#include "platform/Timer.h"

class TFader;
class TRoundedEdit;

/// Shelves and cuts are held to a Q of 3.
inline constexpr int kMaxShelfQIndex = 35;
constexpr bool HasLimitedQ(int type) { return type >= ptLowShelf && type <= ptHighCut; }

/// A frequency index as the value box of a band or a cut filter shows it while it is edited.
QString EqFrequencyText(int index);

/// The frequency, Q and gain faders of the input, output and effect pages. They show the selected band of the page's
/// master channel and move it through its panel, a moment later, so that a burst of moves costs one edit.
class BandFaders {
 public:
  BandFaders(EditContext& context, EqChannels& channels, THandlers& handlers);

  /// Loads the faders from the band that they edit; without one they are disabled.
  void ShowPeqValues();
  /// The frequency box takes the arrow keys and plus and minus for the selected band.
  void FocusEqFreqBox();
  /// Hands the moves that still wait to the band for which they were made.
  void ApplyPending();
  void DiscardPending() { pending.reset(); }

 private:
  enum Kind { Frequency, Q, Gain, KindCount };
  struct Controls {
    std::array<TFader*, KindCount> Faders;
    std::array<TRoundedEdit*, KindCount> Boxes;
  };
  struct PendingCurveEdit {
    ChannelIndex Channel;
    int Band;
    std::array<std::optional<int>, KindCount> Positions = {};
  };

  void isEqFreqInAChange(TFader&) { Moved(Frequency); }
  void isEqBwInAChange(TFader& fader);
  void isEqGainInAChange(TFader&) { Moved(Gain); }
  void cvdEqFreqInAKeyDown(TControl& box, int& key);

  Controls& Shown() { return pages.at(PageOf(channels.PageMaster().Channel)); }
  static ChannelIndex PageOf(ChannelIndex channel) { return channel == kEffectBus ? channel : FirstOfHalf(channel); }
  void Moved(Kind kind);
  void ShowText(Kind kind);

  LUnitControl& model;
  EqChannels& channels;
  std::map<ChannelIndex, Controls> pages;
  std::optional<PendingCurveEdit> pending;
  TTimer tmEqCurve;
};
