/*
 * Counts the filter responses that are computed while pages are opened, refreshed and painted, to
 * show that curves are computed at painting and then kept. ReshapeAll() changes the model without
 * sending, RefreshFromModel() passes the change to the editors, and Render() makes the shown graph
 * compute. FreshTotal() builds the same curve from nothing, which proves that the kept one is not
 * stale.
 */
#include "EditingTest.h"
#include "curves/BandType.h"
#include "model/ValueCodes.h"

namespace {

constexpr std::uint16_t kLinkwitzRiley24 = 10;

class CurveCost : public EditingTest {
 protected:
  LMyFFTDrawPhase& Graph(ChannelIndex n) { return Find<LMyFFTDrawPhase>("fftDraw" + ChannelSuffix(n)); }
  TMyPEQAllpass& Panel(ChannelIndex n) { return Find<TMyPEQAllpass>("peqPeq" + ChannelSuffix(n)); }
  // The count is shared by the whole class, so only differences mean something. FreshTotal()
  // raises it too and is therefore called after the count has been compared.
  static long Computed() { return FilterSection::ComputedResponses(); }

  /// Gives every band of every channel another gain, and the outputs a low cut of two stages.
  void ReshapeAll(int variation) {
    const SuppressSendScope quiet(Model());
    for (ChannelIndex channel = 0; channel < kChannelCount; ++channel) {
      for (int band = 0; band < BandCountOf(channel); ++band) {
        PeqBandRecord record = Model().GetPeqBand(channel, band);
        // The codes run from 125 to 164, above the flat 120, and the next variation moves every
        // one of them: output 1's first band gets 125 + (1 + 8) % 40 = 134, then 135.
        record.Gain = 125 + (variation + channel + band * 7) % 40;
        Model().SetPeqBand(channel, band, record, false);
      }
      if (IsInput(channel)) continue;
      CutFilters cuts = Model().GetCutFilters(channel);
      cuts.HighPass = {kLinkwitzRiley24, std::uint16_t(40 + variation)};
      Model().SetHighPass(channel, cuts);
    }
  }

  /// The total of output 1 computed afresh from its panel and the model's cut filters.
  std::vector<double> FreshTotal() {
    LMyFFTDrawPhase graph;
    Plot plot(graph);
    const TMyPEQAllpass& panel = Panel(kOut1);
    for (int band = 0; band < kOutputBandCount; ++band) {
      // The panel still holds the values of a bypassed band, so it has to be made flat here to add
      // nothing to the total.
      const bool bypassed = panel.GetBypassValue(band);
      plot.Section(band).SetParameter(bypassed ? 0 : panel.GetGainValue(band), panel.GetFreqValue(band),
                                      panel.GetQValue(band), bypassed ? fkFlat : PeqBandKind(panel.GetTypeValue(band)));
    }
    const CutFilters cuts = Model().GetCutFilters(kOut1);
    ComputeCutCurve(plot, CutSide::LowCut, cuts.HighPass.Type, IndexToFreq(cuts.HighPass.Frequency));
    ComputeCutCurve(plot, CutSide::HighCut, cuts.LowPass.Type, IndexToFreq(cuts.LowPass.Frequency));
    plot.DrawTotalCurve(kOut1);
    const TResponse& total = plot.Section(Plot::kTotal).Response();
    return {total.begin(), total.end()};
  }
};

TEST_F(CurveCost, OnlyAShownGraphIsComputedAndOnlyOnceWhenItIsPainted) {
  Connect();
  OpenPage(pgMatrix);
  ReshapeAll(1);
  long before = Computed();
  Main().Editors().RefreshFromModel();
  Render(Main());
  EXPECT_EQ(Computed(), before);

  OpenPage(kOut1);
  Render(Main());
  // The seven bands and the two stages of the low cut.
  EXPECT_EQ(Computed() - before, 9);
  before = Computed();
  Render(Main());
  const std::vector<double> painted = *Graph(kOut1).GetPlotY(Plot::kTotal);
  EXPECT_EQ(Computed(), before);
  EXPECT_EQ(painted, FreshTotal());

  // A refresh recomputes only what it changed; an edit only its band.
  ReshapeAll(2);
  before = Computed();
  Main().Editors().RefreshFromModel();
  EXPECT_EQ(Computed(), before);
  Render(Main());
  EXPECT_EQ(Computed() - before, 9);
  before = Computed();
  Fader("isEqGainOut1").SetPosition(Fader("isEqGainOut1").Position() + 5);
  // A fader's move waits for the event loop. Settling lets the edit reach the curve before the
  // painting that is counted.
  Settle();
  Render(Main());
  EXPECT_EQ(Computed() - before, 1);
  EXPECT_EQ(*Graph(kOut1).GetPlotY(Plot::kTotal), FreshTotal());
}

}  // namespace
