// Turns a cut filter's type code into filter sections.
#pragma once

#include "curves/Plot.h"

/// The low cut is a high-pass filter and the high cut a low-pass filter.
enum class CutSide { LowCut, HighCut };

inline constexpr CutSide kCutSides[] = {CutSide::LowCut, CutSide::HighCut};
/// Type 0 is off; the others count through the slope list from 1.
inline constexpr int kCutTypeOff = 0;

/// The section, and so the handle, of a filter's whole response.
constexpr int SectionOfCut(CutSide side) { return side == CutSide::LowCut ? Plot::kLowCut : Plot::kHighCut; }

/// Sets that section and places its handle. A filter that is off, or whose type is unknown, is flat.
void ComputeCutCurve(Plot& plot, CutSide side, int type, double frequency);
