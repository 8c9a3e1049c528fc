/*
 * Looks up a cut filter's type code in stage tables worked out at compile time and turns the
 * stages into filter sections of the plot. ComputeCutCurve designs the single stages first, then
 * sums their responses into the section that stands for the whole filter. A stage with A at 0 is
 * an empty slot and ends up as a flat section.
 */
#include "editing/equalizer/CutFilterDesign.h"

namespace {

/// The low-pass prototype 1 / (B s² + A s + 1). A is 0 for a stage that is not used.
struct Stage {
  float A = 0;
  float B = 0;
};
using Stages = std::array<Stage, Plot::kCutStageCount>;

// By order, from 1. The first stage of each is the one of first order.
constexpr Stages kButterworth[] = {
    {{{1}}},
    {{{}, {1.4142f, 1}}},
    {{{1}, {1, 1}}},
    {{{}, {0.7654f, 1}, {1.8478f, 1}}},
    {{{1}, {0.618f, 1}, {1.618f, 1}}},
    {{{}, {0.5176f, 1}, {1.4142f, 1}, {1.9319f, 1}}},
    {{{1}, {0.445f, 1}, {1.247f, 1}, {1.8019f, 1}}},
    {{{}, {0.3902f, 1}, {1.1111f, 1}, {1.6629f, 1}, {1.9616f, 1}}},
};
// Normalised to -3 dB at the corner.
constexpr Stages kBessel[] = {
    {{{1}}},
    {{{}, {1.3617f, 0.618f}}},
    {{{0.756f}, {0.9996f, 0.4772f}}},
    {{{}, {1.3397f, 0.4889f}, {0.7743f, 0.389f}}},
    {{{0.6656f}, {1.1402f, 0.4128f}, {0.6216f, 0.3245f}}},
    {{{}, {1.2217f, 0.3887f}, {0.9686f, 0.3505f}, {0.5131f, 0.2756f}}},
    {{{0.5937f}, {1.0944f, 0.3395f}, {0.8304f, 0.3011f}, {0.4332f, 0.2381f}}},
    {{{}, {1.1112f, 0.3126f}, {0.9754f, 0.2979f}, {0.7202f, 0.2621f}, {0.3728f, 0.2087f}}},
};

constexpr Stages Butterworth(int order) { return kButterworth[order - 1]; }
constexpr Stages Bessel(int order) { return kBessel[order - 1]; }

/// The Butterworth filter of half the order, twice.
constexpr Stages LinkwitzRiley(int order) {
  // The order must be even. Order 6 takes {1} and {1, 1} from Butterworth(3) and yields {1}, {1},
  // {1, 1}, {1, 1}. Skipping empty slots keeps the result within the array: order 8 fills four.
  Stages doubled;
  int count = 0;
  for (const Stage& stage : Butterworth(order / 2)) {
    if (stage.A == 0) continue;
    doubled[count++] = stage;
    doubled[count++] = stage;
  }
  return doubled;
}

// clang-format off
constexpr Stages kStagesOfType[] = {
    {},
    Butterworth(1), Bessel(1),
    Butterworth(2), Bessel(2), LinkwitzRiley(2),
    Butterworth(3), Bessel(3),
    Butterworth(4), Bessel(4), LinkwitzRiley(4),
    Butterworth(5), Bessel(5),
    Butterworth(6), Bessel(6), LinkwitzRiley(6),
    Butterworth(7), Bessel(7),
    Butterworth(8), Bessel(8), LinkwitzRiley(8),
};
// clang-format on

TFilterKind KindOf(const Stage& stage, CutSide side) {
  const bool highPass = side == CutSide::LowCut;
  // Tested first because an empty stage has B at 0 too and would otherwise pass for one of first
  // order. The comparison of B with 1 below is exact, since the Butterworth tables hold the
  // literal 1.
  if (stage.A == 0) return fkFlat;
  if (stage.B == 0) return highPass ? fkHighPass1A : fkLowPass1A;
  if (stage.B == 1) return highPass ? fkHighPass2A : fkLowPass2A;
  return highPass ? fkHighPass2AB : fkLowPass2AB;
}

}  // namespace

void ComputeCutCurve(Plot& plot, CutSide side, int type, double frequency) {
  constexpr double kUnusedQ = 0.05;
  const auto design = [&](FilterSection& section, const Stage& stage) {
    section.SetPrototypeParameter(0, frequency, kUnusedQ, KindOf(stage, side), stage.A, stage.B);
  };
  const Stages& stages = kStagesOfType[type >= 0 && type < std::ssize(kStagesOfType) ? type : kCutTypeOff];
  Stage last;
  // Empty stages are designed too, as flat ones, so that nothing is left over from a steeper
  // filter chosen before.
  for (int i = 0; i < Plot::kCutStageCount; ++i) {
    design(plot.CutStages()[i], stages[i]);
    // Stays all zero when the filter is off, which makes the whole section flat as well.
    if (stages[i].A != 0) last = stages[i];
  }
  FilterSection& whole = plot.Section(SectionOfCut(side));
  design(whole, last);
  whole.SumResponses(plot.CutStages());
  plot.DrawSectionBlock(SectionOfCut(side), 0,
                        side == CutSide::LowCut ? THandleStyle::HighPass : THandleStyle::LowPass);
}
