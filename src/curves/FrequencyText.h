#pragma once

#include <QString>

/// A frequency as graphs, band panels and value boxes write it: "435.3Hz", "1.52KHz".
inline QString FrequencyText(double hertz) {
  return hertz < 1000 ? QString::asprintf("%4.1fHz", hertz) : QString::asprintf("%4.2fKHz", hertz / 1000);
}
