// The positions in which a band panel holds frequency, Q and gain, and their texts in both directions.
#pragma once

#include <QString>
#include <optional>

// A frequency position counts thirtieths of an octave from 1 kHz, a gain position tenths of a decibel. A Q position
// is the device's Q index.

double BandFrequencyAt(int position);
/// The position of a frequency that code sets; not limited to the device's range.
int SnapBandFrequency(double hertz);
/// Twelfths of an octave down from 128, rounded to what a person would type. Positions beyond the ends give the ends.
double BandQAt(int position);

QString BandQText(int position);
QString BandGainText(double decibels);

// The position, within the device's range, of a typed text; nothing for a text that is refused.
std::optional<int> ParseBandFrequency(QString text);
std::optional<int> ParseBandQ(const QString& text);
std::optional<int> ParseBandGain(QString text);
