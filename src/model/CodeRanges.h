// The range of every code that a setting holds, as the device and the window take it.
#pragma once

#include "model/ParameterStream.h"

/// Whether every coded field of a preset body lies within its range. Names and the preset's own name have none; the
/// high bytes of the effect bus's widened fields count only for the input selection, whose whole word is sent.
bool HasCodesInRange(ByteSpan presetBody);
