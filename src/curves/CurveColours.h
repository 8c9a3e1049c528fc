// The colours of band handles, and how fixed colours are kept readable on a dark ground.
#pragma once

#include "platform/Color.h"

/// The colour of section or band `index`; the palette repeats after fourteen.
TColor SectionColour(int index);

/// `color` with its hue kept, brightened as far as needed to stand out from a dark `ground`.
TColor ReadableOn(TColor color, TColor ground);
