// Output level over input level, in decibels, with a marker at the threshold. Arguments are fader positions.
#pragma once

class TControl;

/// Draws on the plot `ipComp` of that window.
void DrawCompressorCurve(const TControl& window, int threshold, int ratio);
/// Draws on its plot `ipGate`.
void DrawGateCurve(const TControl& window, int threshold);
