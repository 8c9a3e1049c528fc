// Conversions between the device's integer codes and engineering units. None clamps to the device's range; a result
// that no int can hold saturates.
#pragma once

#include <QStringView>

inline constexpr int kMaxFrequencyIndex = 300;
inline constexpr int kFlatGainIndex = 120;
inline constexpr int kMaxGainIndex = 240;
inline constexpr int kMaxQIndex = 100;
inline constexpr int kZeroDbGainCode = 280;
inline constexpr int kZeroDbThresholdCode = 180;  // thresholds move in half decibels

enum TDelayUnit : int { duMilliseconds, duMetres, duFeet };

/// Thirtieths of an octave, with index 170 at 1 kHz.
double IndexToFreq(int index);
/// Rounds half down.
int FreqToIndex(double hertz);

/// An equaliser band's gain, in tenths of a decibel.
double IndexToGain(int index);
int GainToIndex(double decibels);

/// Rounded to two decimals.
double IndexToQ(int index);
int QToIndex(double q);

/// A channel's gain: tenths of a decibel from -20 dB up, half decibels below.
double GainCodeToDb(int code);

/// Samples at 48 kHz, cut towards zero; 0 for an unknown unit.
int DelayToSamples(double value, int unit);
/// An unknown unit counts as milliseconds.
double SamplesToDelay(int samples, int unit);

/// Whether the text holds nothing but the digits 0 to 9 and points.
bool IsDecimalText(QStringView text);
