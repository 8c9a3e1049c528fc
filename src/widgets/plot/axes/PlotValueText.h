// The formats in which an axis writes its values.
#pragma once

#include "widgets/plot/core/PlotTypes.h"

PUBLISHED_ENUM(TPlotTextFormat, iptfValue, iptfExponent, iptfPrefix, iptfDateTime, iptfPrice32nds, iptfThousands);

struct TPlotValueFormat {
  TPlotTextFormat Style = iptfValue;
  QString DateTimeFormat = {};
  TPlotPrecisionStyle PrecisionStyle = ipsSignificantDigits;
  int Precision = 3;
};

/// `span` and `logarithmic` describe the axis. Numbers take the decimal point and the thousands separator of the
/// user's locale (QLocale's default). Answers "Unknown" for a value that the format cannot show and "Error"
/// for one that is no date.
QString FormatPlotValue(double value, const TPlotValueFormat& format, double span, bool logarithmic);
