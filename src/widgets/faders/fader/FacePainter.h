// The drawn looks of a fader's thumb and end buttons, for when they have no pictures.
#pragma once

#include "widgets/faders/fader/FaderLayout.h"

/// `thumb.Shape()` in `rect`, its tips towards the fader's tick marks.
void DrawThumbShape(TCanvas& canvas, const TCustomTrackBar& fader, const TTrackBarThumb& thumb, const TRect& rect,
                    const TFaceColors& colors);
/// The button at one end, by its picture or else drawn with a minus or a plus.
void DrawEndButton(TCanvas& canvas, const TCustomTrackBar& fader, TTrackEnd end);
