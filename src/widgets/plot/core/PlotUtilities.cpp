/*
 * Answers small questions for the plots: which keys are down, which form owns an object, how many
 * decimals a label needs, how long a time span is and how large a sheet of paper is. The four time
 * functions share WholeUnits and differ in the unit and in the result for a negative span. The
 * printer's size goes through the same table as a plain paper number and is then turned to the
 * page's orientation.
 */
#include "widgets/plot/core/PlotUtilities.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QWidget>

#include "platform/Form.h"
#include "widgets/plot/core/PlotMath.h"

namespace {

constexpr int kLongestSpan = std::numeric_limits<int>::max();

int WholeUnits(TDateTime value, double unitMilliseconds, int whenNegative) {
  // The time counts in days, so a whole second is rarely exact in it. Rounding to milliseconds
  // first keeps 1000 from becoming 999.999 and losing a unit in the truncation: 90000 ms in
  // minutes is 1.5, which gives 1.
  const double milliseconds = std::nearbyint(value * kMillisecondsPerDay);
  return milliseconds < 0 ? whenNegative : Trunc(milliseconds / unitMilliseconds);
}

constexpr TDoublePoint Mm(double width, double height) {
  return {iMillimetersToInches(width), iMillimetersToInches(height)};
}

// Width before height, in inches, as in the table below. The table is indexed by paper number less
// one, so its order must not change.
constexpr TDoublePoint kLetter{8.5, 11};

// clang-format off
/// By paper number, from 1.
constexpr TDoublePoint kPaperSizes[] = {
    kLetter,       kLetter,      {11, 17},       {17, 11},      {8.5, 14},      // 1
    {5.5, 8.5},    {7.25, 10.5}, Mm(297, 420),   Mm(210, 297),  Mm(210, 297),   // 6
    Mm(148, 210),  Mm(250, 354), Mm(182, 257),   {8.5, 13},     Mm(215, 275),   // 11
    {10, 14},      {11, 17},     kLetter,        {3.875, 8.875}, {4.125, 9.5},  // 16
    {4.5, 10.375}, {4.75, 11},   {5, 11.5},      {17, 22},      {22, 34},       // 21
    {34, 44},      Mm(110, 220), Mm(162, 229),   Mm(324, 458),  Mm(229, 324),   // 26
    Mm(114, 162),  Mm(114, 229), Mm(250, 353),   Mm(176, 250),  Mm(176, 125),   // 31
    Mm(110, 230),  {3.875, 7.5}, {3.625, 6.5},   {14.875, 11},  {8.5, 12},      // 36
    {8.5, 13},     Mm(250, 353), Mm(100, 148),   {9, 11},       {10, 11},       // 41
    {15, 11},      Mm(220, 220), kLetter,        kLetter,       {9.5, 12},      // 46
    {9.5, 15},     {11.69, 18},  {9.27, 12.69},  kLetter,       Mm(210, 297),   // 51
    {9.5, 12},     Mm(227, 356), Mm(305, 487),   {8.5, 12.69},  Mm(210, 330),   // 56
    Mm(148, 210),  Mm(182, 257), Mm(322, 445),   Mm(174, 235),  Mm(201, 276),   // 61
    Mm(420, 594),  Mm(297, 420), Mm(322, 445)};                                 // 66
// clang-format on

}  // namespace

// Qt reports the modifiers as of the events it has handled so far.
bool iShiftDown() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

bool iCtrlDown() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); }

QWidget* iGetParentForm(const QObject& component) {
  QWidget* found = nullptr;
  // Each widget on the way up replaces the one before, so without a form the topmost remains.
  // Owners that are not widgets are passed over, and the component itself is not considered.
  for (QObject* owner = component.parent(); owner && !qobject_cast<TForm*>(found); owner = owner->parent())
    if (owner->isWidgetType()) found = static_cast<QWidget*>(owner);
  return found;
}

int iDecimalPlaces(int precision, TPlotPrecisionStyle style, double min, double max) {
  if (style == ipsFixedDecimalPoints) return precision;
  if (precision <= 0) return 0;
  const double span = std::abs(max - min);
  // Takes the digits before the point from the precision: a span of 50 has two, so precision 3
  // leaves 1 decimal. A span of 0 must not reach Log10, which would throw.
  const double places = span == 0 ? 0 : precision - (std::trunc(Log10(span)) + 1);
  // Below 1 the logarithm is negative and truncates towards zero, hence one more place: a span of
  // 0.05 with precision 3 gives 3 + 1 = 4. A span of 0 takes this way too and gives 1.
  return std::max(Trunc(span < 1 ? places + 1 : places), 0);
}

int iDateTimeToMilliseconds(TDateTime value) { return WholeUnits(value, 1, kLongestSpan); }
int iDateTimeToSeconds(TDateTime value) { return WholeUnits(value, 1000, kLongestSpan); }
int iDateTimeToMinutes(TDateTime value) { return WholeUnits(value, 60'000, 10000); }
int iDateTimeToHours(TDateTime value) { return WholeUnits(value, 3'600'000, kLongestSpan); }

void iPaperSize(int paperIndex, double& width, double& height) {
  const TDoublePoint size =
      paperIndex >= 1 && paperIndex <= std::ssize(kPaperSizes) ? kPaperSizes[paperIndex - 1] : kLetter;
  width = size.X;
  height = size.Y;
}

void iPrinterPaperSize(const QPrinter& printer, double& width, double& height) {
  const QPageLayout layout = printer.pageLayout();
  if (!layout.isValid()) throw EException("Could not initialize printer DeviceMode Structure");
  iPaperSize(layout.pageSize().windowsId(), width, height);
  // The swap comes after the lookup because the table knows nothing of the orientation: letter in
  // landscape becomes 11 by 8.5.
  if (layout.orientation() == QPageLayout::Landscape) std::swap(width, height);
}

void iSetFocus(QWidget& control) { control.setFocus(Qt::OtherFocusReason); }
