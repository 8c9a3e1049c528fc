/*
 * Compares the digital filter sections with analogue formulas worked out independently here, then
 * checks when a section computes its response. SectionOf builds a section in magnitude or phase
 * mode, and Prototype gives the complex value that the section should show at a frequency.
 * Magnitudes are in decibels and phases in units of ten degrees. The later tests rely on responses
 * being computed on first reading and shared between sections, which they observe through
 * addresses and a common counter.
 */
#include <complex>
#include <numbers>

#include "curves/filter/FilterSection.h"
#include "support/ui/Input.h"

namespace {

using Complex = std::complex<double>;
// The whole point nearest to 1000 Hz, whose exact place is about 2624.94; it lies at 1000.15 Hz.
constexpr int kPointAt1kHz = 2625;

/// The analogue prototype, evaluated at the frequency that the bilinear transform maps `frequency` to.
Complex Prototype(const FilterParameters& filter, double frequency) {
  const auto warped = [](double hertz) { return std::tan(std::numbers::pi * hertz / 96000); };
  // Dividing by the warped filter frequency makes s equal to j exactly at that frequency, whatever
  // it is.
  const Complex s(0, warped(frequency) / warped(filter.Frequency));
  const double q = filter.Q, a = filter.A, b = filter.B, v = std::pow(10, std::abs(filter.Gain) / 20);
  const Complex poles = s * s + s / q + 1.0;
  // A cut is the reciprocal of the boost of the same size, which is why v uses the absolute gain.
  // For a peak at s = j the quotient is v itself: 6 dB gives about 1.995, and -6 dB its inverse.
  const auto shaped = [&](Complex zeros) { return filter.Gain < 0 ? poles / zeros : zeros / poles; };
  const Complex byKind[] = {shaped(s * s + v * s / q + 1.0),
                            shaped(s * s + std::sqrt(v) * s / q + v),
                            shaped(v * s * s + std::sqrt(v) * s / q + 1.0),
                            s * s / poles,
                            1.0 / poles,
                            2.0 * s / q / poles,
                            (s - 1.0) / (s + 1.0),
                            1.0 / (s + 1.0),
                            -s / (s + 1.0),
                            1.0,
                            1.0 / (a * s + 1.0),
                            1.0 / (s * s + a * s + 1.0),
                            1.0 / (b * s * s + a * s + 1.0),
                            s / (s + a),
                            s * s / (s * s + a * s + 1.0),
                            s * s / (s * s + a * s + b),
                            (s * s - s / q + 1.0) / poles};
  // The list follows the order of the kinds, which start at 1, so a new kind needs its formula at
  // the matching place.
  return byKind[filter.Kind - 1];
}

FilterSection SectionOf(const FilterParameters& filter, bool phase) {
  FilterSection section;
  // The mode must come first, because it takes effect only when parameters are set.
  section.SetPhaseMode(phase);
  section.SetPrototypeParameter(filter.Gain, filter.Frequency, filter.Q, filter.Kind, filter.A, filter.B);
  return section;
}

TEST(FilterSection, MeetsTheTextbookValuesAtItsFrequency) {
  EXPECT_NEAR(FrequencyOfPoint(kPointAt1kHz), 1000.15, 0.005);
  EXPECT_NEAR(PointOfFrequency(1000), 2624.94, 0.005);
  EXPECT_NEAR(SectionOf({fkPeak, 1000, 6, 2}, false).Response()[kPointAt1kHz], 6.00, 0.005);
  EXPECT_NEAR(SectionOf({fkLowPass2, 1000, 0, 0.707}, false).Response()[kPointAt1kHz], -3.01, 0.005);
  // At its own frequency the low-pass lags by 90 degrees, shown as -9; its magnitude there equals
  // Q, and 0.707 is -3.01 dB.
  EXPECT_NEAR(SectionOf({fkLowPass2, 1000, 0, 0.707}, true).Response()[kPointAt1kHz], -9, 0.005);
  // The slope is 40 dB per decade, so -120 dB puts point 0 three decades below 1000 Hz, at about 1
  // Hz.
  EXPECT_NEAR(SectionOf({fkHighPass2, 1000, 0, 0.707}, false).Response()[0], -120, 0.05);
}

TEST(FilterSection, EveryKindAgreesWithItsAnaloguePrototype) {
  const FilterParameters settings[] = {{fkFlat, 1000, 6, 2, 1.3617f, 0.618f},
                                       {fkFlat, 19.7, -12, 3, 0.3728f, 0.2087f},
                                       {fkFlat, 20160, 12, 0.4, 1.9616f, 0.4889f}};
  for (int kind = fkPeak; kind <= fkAllPass2; ++kind) {
    for (FilterParameters filter : settings) {
      // Replaces the fkFlat that merely fills the first field of the settings; the loop works on a
      // copy for this reason.
      filter.Kind = TFilterKind(kind);
      const FilterSection magnitude = SectionOf(filter, false), phase = SectionOf(filter, true);
      // The inverted high-pass is shown as if it were not inverted.
      const double sign = kind == fkHighPass1 ? -1 : 1;
      for (int i = 0; i < kResponsePoints; i += 13) {
        const Complex h = sign * Prototype(filter, FrequencyOfPoint(i));
        SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << filter.Frequency << " Hz, point " << i);
        ASSERT_NEAR(magnitude.Response()[i], 20 * std::log10(std::abs(h)), 1e-4);
        // The factor turns radians into tens of degrees: pi becomes 18.
        ASSERT_NEAR(phase.Response()[i], std::arg(h) * 18 / std::numbers::pi, 1e-4);
      }
    }
  }
}

TEST(FilterSection, NewBypassedUnknownAndZeroGainSectionsShareOneFlatResponse) {
  const FilterSection fresh;
  EXPECT_THAT(fresh.Response(), testing::Each(0.0));
  for (const bool phase : {false, true}) {
    // Designed just before, so that an unknown kind has something to inherit by mistake.
    EXPECT_NE(&SectionOf({fkPeak, 500, 6, 1}, phase).Response(), &fresh.Response());
    // Comparing addresses proves that the flat response is shared, not just equal. Peak and
    // shelves join in because their gain is 0 here.
    for (const int kind : {0, 18, -1, +fkFlat, +fkPeak, +fkLowShelf, +fkHighShelf})
      EXPECT_EQ(&SectionOf({TFilterKind(kind), 500, 0, 1}, phase).Response(), &fresh.Response()) << kind;
  }
}

TEST(FilterSection, DesignsTheKindsItKnowsAndRecomputesInItsCurrentMode) {
  FilterSection section;
  // The unknown 18 comes right after an all-pass, so coefficients left over from that design would
  // show up as not flat.
  for (const int kind : {-1, 0, +fkPeak, +fkFlat, +fkAllPass2, 18}) {
    section.SetParameter(6, 500, 1, TFilterKind(kind));
    const bool known = kind >= fkPeak && kind <= fkAllPass2;
    EXPECT_EQ(section.DesignCoefficients(), known) << kind;
    EXPECT_EQ(section.Coefficients().IsFlat(), !known || kind == fkFlat) << kind;
  }
  section.SetParameter(0, 1000, 0.707, fkLowPass2);
  section.SetPhaseMode(true);
  section.CalcResponse();
  EXPECT_NEAR(section.Response()[kPointAt1kHz], -9, 0.01);
}

TEST(FilterSection, ChangesItsModeAndDropsAReplacedResponseOnlyWhenItIsSetAgain) {
  FilterSection section = SectionOf({fkLowPass2, 1000, 0, 0.707}, false);
  section.SetPhaseMode(true);
  // Still the magnitude: switching the mode alone leaves the response as it was until parameters
  // are set.
  EXPECT_NEAR(section.Response()[kPointAt1kHz], -3.01, 0.01);
  section.SetParameter(0, 1000, 0.707, fkLowPass2);
  EXPECT_NEAR(section.Response()[kPointAt1kHz], -9, 0.01);

  // Replaces the section's own response by twice its phase, -18 at this point. Setting parameters
  // later brings the section back to -9, while the copy keeps the sum.
  section.SumResponses(std::vector{section, section});
  FilterSection copy;
  copy.CopyResponse(section);
  section.SetParameter(0, 1000, 0.707, fkLowPass2);
  EXPECT_NEAR(section.Response()[kPointAt1kHz], -9, 0.01);
  EXPECT_NEAR(copy.Response()[kPointAt1kHz], -18, 0.01);
}

TEST(FilterSection, ComputesAResponseWhenItIsFirstReadAndOnlyOnce) {
  // The counter is common to all sections, so only differences from this start value mean
  // anything.
  const long before = FilterSection::ComputedResponses();
  FilterSection peak = SectionOf({fkPeak, 1000, 6, 2}, false), cut = SectionOf({fkLowPass2, 1000, 0, 0.707}, false);
  FilterSection total, wrapped;
  total.SumResponses(std::vector{peak, cut, FilterSection()});
  wrapped.CopyResponse(total);
  wrapped.WrapPhase();
  peak.SetParameter(-6, 1000, 2, fkPeak);  // the sum keeps the peak as it was
  EXPECT_EQ(FilterSection::ComputedResponses(), before);

  // The first reading works through the whole chain: peak and low-pass are computed, added to 2.99
  // and left unchanged by the wrap.
  EXPECT_NEAR(wrapped.Response()[kPointAt1kHz], 6 - 3.01, 0.01);
  EXPECT_EQ(wrapped.Response()[0], total.Response()[0]);
  EXPECT_NEAR(cut.Response()[kPointAt1kHz], -3.01, 0.01);
  // Two, not three or more: the flat section costs nothing, and reading cut reuses the response
  // already computed for the sum.
  EXPECT_EQ(FilterSection::ComputedResponses(), before + 2);
  EXPECT_NEAR(peak.Response()[kPointAt1kHz], -6, 0.01);
  // The changed peak is computed only now, when it is read for the first time.
  EXPECT_EQ(FilterSection::ComputedResponses(), before + 3);
}

}  // namespace
