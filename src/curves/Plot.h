#pragma once

#include "common/Channels.h"
#include "curves/filter/FilterSection.h"
#include "curves/graph/ResponseGraph.h"

/// The filter sections behind one response graph. Section n is drawn as the graph's curve n and has its handle n.
/// The caller sets the sections, and shows the result with the graph's UpdateCurvePage().
class Plot {
 public:
  // The equaliser bands come first. The total is the sum of all sections before it.
  static constexpr int kLowCut = 10;
  static constexpr int kHighCut = 11;
  static constexpr int kTotal = 12;
  static constexpr int kFirstCutStage = 13;
  static constexpr int kCutStageCount = 5;
  static constexpr int kFirstOverlay = 18;  // the totals of the eight channels of the same half
  static constexpr int kSectionCount = 27;

  explicit Plot(LMyFFTDrawPhase& graph) : graph(graph) {}

  LMyFFTDrawPhase& Graph() const { return graph; }
  FilterSection& Section(int index) { return sections.at(index); }
  std::span<FilterSection> CutStages() { return std::span(sections).subspan(kFirstCutStage, kCutStageCount); }

  bool PhaseMode() const { return phaseMode; }
  /// Recomputes nothing: a section changes its mode when it is next set.
  void SetPhaseMode(bool phase);

  void DrawSectionCurve(int section, TColor color);
  void RemoveSectionCurve(int section) { graph.RemovePlot(section); }
  /// Sums the bands and cut filters into the total and draws it; a new curve takes the colour of `channel`.
  void DrawTotalCurve(ChannelIndex channel);
  /// Places a section's handle at its frequency and the height `y`.
  void DrawSectionBlock(int section, float y, THandleStyle style);
  /// Shows one section as the selected band, with its parameter text and fill, or shows none.
  void ShowBandParameter(int type, int section, float gain, float q, bool show);

 private:
  LMyFFTDrawPhase& graph;
  std::array<FilterSection, kSectionCount> sections;
  bool phaseMode = false;
};
