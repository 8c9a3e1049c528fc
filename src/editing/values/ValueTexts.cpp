/*
 * Formats fader positions and sample counts as the texts of value boxes. The scales here must
 * agree with the readers of typed text, which undo them: half decibels for thresholds, and one
 * added to a time's position.
 */
#include "editing/values/ValueTexts.h"

#include "common/ConstantTexts.h"
#include "model/ValueCodes.h"

QString FormatGainText(int position) { return QString::asprintf("%+.1fdB", GainCodeToDb(position + kZeroDbGainCode)); }

QString FormatThresholdText(int position) { return QString::asprintf("%+.1fdB", position * 0.5); }

QString FormatBusThresholdText(int position) { return FormatThresholdText(position).rightJustified(8); }

QString FormatTimeText(int position) { return QString("%1ms").arg(position + 1); }

QString FormatBusTimeText(int position) { return FormatTimeText(position).rightJustified(5); }

QString FormatRatioText(int position) {
  return QString(position < kLimiterRatio ? "1:" : "") + BoundedEntry(kCompRatioTexts, position);
}

double RatioValue(int position) {
  // 20.1 lets a search by size reach the limiter, whose own text is a word and not a number.
  return position < kLimiterRatio ? QString(BoundedEntry(kCompRatioTexts, position)).toDouble() : 20.1;
}

QString FormatDelayText(int samples, int unit) {
  return QString::asprintf("%.3f ", SamplesToDelay(samples, unit)) + DelayUnitText(unit);
}

QString DelayUnitText(int unit) { return BoundedEntry(std::array{"ms", "m", "ft"}, unit); }

QString FormatReverbTimeText(int position) {
  // Position 0 gives 1 tenth, "0.1ms"; position 9 gives 100, "10ms"; position 199 gives 40000,
  // "4.00s". Between 1 ms and 1 s the division drops the tenths, so position 3, with 16, shows
  // "1ms".
  const int tenths = (position + 1) * (position + 1);  // of a millisecond
  if (tenths < 10) return QString("0.%1ms").arg(tenths);
  if (tenths < 10000) return QString("%1ms").arg(tenths / 10);
  return QString::asprintf("%.2fs", tenths / 10000.0);
}
