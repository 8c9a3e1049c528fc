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
