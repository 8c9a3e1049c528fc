// Checks that a response graph's parameter texts can all be read.
#pragma once

#include <string>

#include "curves/graph/ReadoutPlacement.h"
#include "curves/graph/ResponseGraph.h"

/// What covers the first parameter text that is covered or that leaves the plot area; empty when every one is clear.
inline std::string FirstCoveredReadout(const TCustomFFTDraw& graph) {
  const auto describe = [](const TRect& rect) {
    return "(" + std::to_string(rect.Left) + ", " + std::to_string(rect.Top) + ", " + std::to_string(rect.Right) +
           ", " + std::to_string(rect.Bottom) + ")";
  };
  const std::vector<TCustomFFTDraw::TReadout> readouts = graph.Readouts();
  const std::vector<TRect> handles = graph.HandleRects();
  const TRect area = TRect::Bounds(0, 0, graph.GetPlotWidth(), graph.GetPlotHeight());
  for (std::size_t i = 0; i < readouts.size(); ++i) {
    const TRect& rect = readouts[i].Rect;
    const std::string text = "the text of " + readouts[i].Lines.back().Text.toStdString() + " at " + describe(rect);
    if (rect.Intersected(area) != rect) return text + " leaves the plot area " + describe(area);
    for (const TRect& handle : handles)
      if (Meet(rect, handle)) return text + " meets a handle or its label at " + describe(handle);
    for (std::size_t j = i + 1; j < readouts.size(); ++j)
      if (Meet(rect, readouts[j].Rect)) return text + " meets another text at " + describe(readouts[j].Rect);
  }
  return {};
}

/// The first parameter text that lies as near another band's handle as its own, or nearer, and has no line to its own;
/// empty when each one can be told by its place or its line.
inline std::string FirstStrayReadout(const TCustomFFTDraw& graph) {
  const auto distance = [](const TRect& rect, TPoint at) {
    const long long dx = at.X - std::clamp(at.X, rect.Left, rect.Right - 1);
    const long long dy = at.Y - std::clamp(at.Y, rect.Top, rect.Bottom - 1);
    return dx * dx + dy * dy;
  };
  const std::vector<TPoint> centres = graph.HandleCentres();
  for (const TCustomFFTDraw::TReadout& readout : graph.Readouts()) {
    const std::string text = "the text of " + readout.Lines.back().Text.toStdString();
    if (std::ranges::find(centres, readout.Anchor) == centres.end()) return text + " has no handle of its own";
    if (readout.Leader) {
      const auto [from, to] = *readout.Leader;
      if (distance(TRect::Bounds(readout.Anchor.X - 7, readout.Anchor.Y - 7, 15, 15), from) > 0 ||
          distance(readout.Rect, to) > 0)
        return text + " has a line that does not join it to its handle";
      continue;
    }
    for (const TPoint centre : centres)
      if (centre != readout.Anchor && distance(readout.Rect, centre) <= distance(readout.Rect, readout.Anchor))
        return text + " lies as near the handle at (" + std::to_string(centre.X) + ", " + std::to_string(centre.Y) +
               ") as its own";
  }
  return {};
}
