// The number formats of a graph's labels.
#pragma once

#include <QString>

#include "platform/Published.h"

PUBLISHED_ENUM(TStringFloatFormat, sffGeneral, sffExponent, sffFixed, sffNumber, sffCurrency);

/// `value` rounded to `precision` significant digits. `digits` is the least length of an exponent in the general and
/// exponent formats, and the number of decimals in the others.
QString FormatLabel(TStringFloatFormat format, int precision, int digits, double value);
