// The texts that value boxes show for a fader's position.
#pragma once

#include <QString>

inline constexpr int kLimiterRatio = 15;

/// Position 0 is 0 dB: "+12.0dB" down to "-60.0dB".
QString FormatGainText(int position);
/// Half decibels: "-30.0dB". The effect bus pads it, to " -30.0dB" and "  +0.0dB".
QString FormatThresholdText(int position);
QString FormatBusThresholdText(int position);
/// An attack or release time; position 0 is "1ms". The effect bus pads it to three digits.
QString FormatTimeText(int position);
QString FormatBusTimeText(int position);
/// "1:4.0", or "Limit".
QString FormatRatioText(int position);
/// The number after the colon; for the limiter, one just above the highest ratio.
double RatioValue(int position);
/// "10.000 ms", "3.435 m" or "11.270 ft".
QString FormatDelayText(int samples, int unit);
/// "ms", "m" or "ft".
QString DelayUnitText(int unit);
/// The time grows with the square of the position: "0.1ms" to "4.00s".
QString FormatReverbTimeText(int position);
