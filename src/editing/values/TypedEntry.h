// Values typed into the box beside a fader.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class TFader;
class TRoundedEdit;

// Each reads a text, with or without its unit, as a fader position, and answers nothing for a bad one. A value beyond
// the range reads as its end, and one between two steps is cut towards zero.
std::optional<int> ReadThresholdText(const QString& text);
std::optional<int> ReadTimeText(const QString& text);
std::optional<int> ReadDelayText(const QString& text, int unit);
/// "4" or "1:4". This one rounds up to the next ratio, and past the limiter it answers the position after that.
std::optional<int> ReadRatioText(const QString& text);

/// From now on Enter, or leaving the box, moves the fader to the typed value, and the fader's change event does the
/// rest. Good or bad, the box then shows the fader's position.
void AcceptTypedValues(TRoundedEdit& box, TFader& fader, std::function<std::optional<int>(const QString&)> read,
                       std::function<QString(int)> textOf);
