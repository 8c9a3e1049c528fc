/*
 * Feeds the filter sections to the graph under their own index, as curve, handle or filled band.
 * Responses are passed as shared pointers, so drawing a curve here copies no values.
 */
#include "curves/Plot.h"

#include "curves/CurveColours.h"

void Plot::SetPhaseMode(bool phase) {
  phaseMode = phase;
  for (FilterSection& section : sections) section.SetPhaseMode(phase);
}

void Plot::DrawSectionCurve(int section, TColor color) {
  graph.FFTDraw(Section(section).SharedResponse(), section, color, TMyPlotStyle::Line);
}

void Plot::DrawTotalCurve(ChannelIndex channel) {
  FilterSection& total = sections[kTotal];
  // The sum holds the responses that the sections have at this moment. After a section is set
  // again, the total keeps the old curve until it is drawn anew.
  total.SumResponses(std::span(sections).first(kTotal));
  // Phases that each lie within half a turn can add up to more, so wrapping follows the sum.
  if (phaseMode) total.WrapPhase();
  DrawSectionCurve(kTotal, IsInput(channel) || IsOutput(channel) ? ChannelColour(channel) : clSilver);
}

void Plot::DrawSectionBlock(int section, float y, THandleStyle style) {
  const FilterParameters& filter = Section(section).Parameters();
  graph.DrawBlock(y, PointOfFrequency(filter.Frequency), SectionColour(section), section, false, style);
  graph.SetBlockParameter(section, filter.Frequency, filter.Gain, filter.Q, filter.Kind);
}

void Plot::ShowBandParameter(int type, int section, float gain, float q, bool show) {
  graph.SetCurveDisplay(show);
  if (!show) return;
  // A negative section is shown as section 0, since Section would throw for it.
  const FilterSection& shown = Section(std::max(section, 0));
  const double frequency = shown.Parameters().Frequency;
  graph.DrawParam(type, gain, PointOfFrequency(frequency), static_cast<float>(frequency), q, clYellow);
  graph.DrawCurveFill(shown.SharedResponse());
}
