/*
 * Turns what a user types beside a fader into a fader position. Each reader hands NumberIn a
 * pattern for its unit, then limits the number and converts it to the fader's steps.
 * AcceptTypedValues ties a reader and its matching formatter to a box, so that text goes in
 * through the one and comes back from the fader through the other.
 */
#include "editing/values/TypedEntry.h"

#include <QLineEdit>
#include <QRegularExpression>

#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/rounded/RoundedEdit.h"

namespace {

constexpr double kLowestThresholdDb = -90;
constexpr double kHighestThresholdDb = 20;
constexpr double kLongestTimeMs = 999;
constexpr int kLongestDelay = 32640;  // samples

/// The number that the pattern's group captures, if the pattern matches the whole text in any letter case.
std::optional<double> NumberIn(const QString& text, const QString& pattern) {
  const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern),
                                 QRegularExpression::CaseInsensitiveOption);
  bool isNumber = false;
  const double number = whole.match(text).captured(1).toDouble(&isNumber);
  return isNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<int> ReadThresholdText(const QString& text) {
  const auto decibels = NumberIn(text, R"(([+-]?\d*\.?\d+)(?:dB)?)");
  if (!decibels) return {};
  // Two steps per decibel: "-30.3" gives -60.6, cut to -60, which shows as -30.0dB.
  return static_cast<int>(2 * std::clamp(*decibels, kLowestThresholdDb, kHighestThresholdDb));
}

std::optional<int> ReadTimeText(const QString& text) {
  const auto milliseconds = NumberIn(text, R"((\d+)(?:ms)?)");
  if (!milliseconds) return {};
  // Position 0 stands for 1 ms, so "250ms" gives 249 and "0" is first raised to 1.
  return static_cast<int>(std::clamp(*milliseconds, 1.0, kLongestTimeMs)) - 1;
}

// The shown text has a blank before its unit and so is never read: its three decimals could lose a sample.
std::optional<int> ReadDelayText(const QString& text, int unit) {
  const auto value = NumberIn(text, QString(R"(([\d.]+)(?:%1)?)").arg(DelayUnitText(unit)));
  if (!value) return {};
  return std::min(DelayToSamples(*value, unit), kLongestDelay);
}

std::optional<int> ReadRatioText(const QString& text) {
  const auto ratio = NumberIn(text, text.contains(':') ? R"(1:(\d*\.?\d+))" : R"((\d*\.?\d+)(?:dB)?)");
  if (!ratio) return {};
  // Stops at the first ratio that is not below the typed one. "1:30" still exceeds the limiter's
  // 20.1 at position 15, so it ends at 16.
  int position = 0;
  while (position <= kLimiterRatio && *ratio > RatioValue(position)) ++position;
  return position;
}

void AcceptTypedValues(TRoundedEdit& box, TFader& fader, std::function<std::optional<int>(const QString&)> read,
                       std::function<QString(int)> textOf) {
  const auto commit = [&box, &fader, read, textOf] {
    if (const auto position = read(box.Text())) fader.SetPosition(*position);
    box.SetText(textOf(fader.Position()));
    box.Edit().Body().end(false);
  };
  QObject::connect(&box, &TControl::OnExit, &fader, commit);
  QObject::connect(&box, &TControl::OnKeyDown, &fader, [commit](QObject*, int& key) {
    if (key == Qt::Key_Return) commit();
  });
}
