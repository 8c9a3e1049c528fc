// Small services of the plots: key state, label precision, time spans and paper sizes.
#pragma once

#include <utility>

#include "platform/DateTime.h"
#include "widgets/plot/core/PlotTypes.h"

class QPrinter;
class QWidget;

bool iShiftDown();
bool iCtrlDown();
inline void iSwapIntegers(int& a, int& b) { std::swap(a, b); }
constexpr TDoublePoint iDoublePoint(double x, double y) { return {x, y}; }
/// Gives the control the keyboard focus.
void iSetFocus(QWidget& control);
/// The nearest form among the owners of `component`, else the topmost widget among them, else null.
QWidget* iGetParentForm(const QObject& component);

/// The decimals that show values between `min` and `max` with that precision.
int iDecimalPlaces(int precision, TPlotPrecisionStyle style, double min, double max);

// A time span in whole units. One that is negative or too long gives the largest int; negative minutes give 10000.
int iDateTimeToMilliseconds(TDateTime value);
int iDateTimeToSeconds(TDateTime value);
int iDateTimeToMinutes(TDateTime value);
int iDateTimeToHours(TDateTime value);

constexpr double iMillimetersToInches(double value) { return value / 10 / 2.54; }
/// In inches, for a printer driver's paper number; letter size for a number that is not known.
void iPaperSize(int paperIndex, double& width, double& height);
/// In inches, as the sheet is turned. Throws EException for a printer without a page set-up.
void iPrinterPaperSize(const QPrinter& printer, double& width, double& height);
