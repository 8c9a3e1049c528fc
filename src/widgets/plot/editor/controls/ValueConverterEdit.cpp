#include "widgets/plot/editor/controls/ValueConverterEdit.h"

#include <QDateTimeEdit>

#include "widgets/plot/editor/controls/EditorPageControl.h"

REGISTER_CLASS(TEditorDateTimePicker);

namespace {

/// Beyond this a double has no time of day left, and only the value's fraction is shown as a date or an interval.
constexpr double kLongestInterval = 1e14;
constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr const char* kTimeFormat = "HH:mm:ss";

/// A whole part keeps the value's sign, also when it is 0, because the fields after it have none.
void ShowWhole(TEditorEdit& edit, double value) {
  edit.SetAsString((value < 0 ? "-" : "") + QString::number(std::abs(std::trunc(value)), 'f', 0));
}

double Fraction(double value) { return value - std::trunc(value); }

QTime TimeOfDay(double value) {
  const double milliseconds = std::abs(Fraction(value)) * kMillisecondsPerDay;
  return QTime::fromMSecsSinceStartOfDay(Round(std::min(milliseconds, kMillisecondsPerDay - 1)));
}

}  // namespace

TEditorDateTimePicker::TEditorDateTimePicker(QWidget* parent) : TControl(parent), field(new QDateTimeEdit(this)) {
  FColor = clWindow;
  FTabStop = true;
  field->setTimeSpec(Qt::UTC);  // no hour is skipped for summer time
  field->setMinimumDate({100, 1, 1});
  field->setDisplayFormat(kDateFormat);
  field->setCalendarPopup(true);
  SetSize(137, 21);
  Embed(field);
  connect(field, &QDateTimeEdit::dateTimeChanged, this, [this] { emit OnChange(this); });
}

void TEditorDateTimePicker::SetShowsTime(bool value) {
  FShowsTime = value;
  field->setDisplayFormat(value ? kTimeFormat : kDateFormat);
  field->setCalendarPopup(!value);
}

void TEditorDateTimePicker::SetDate(QDate date) {
  const QSignalBlocker silence(this);
  if (date != field->date()) field->setDate(std::clamp(date, field->minimumDate(), field->maximumDate()));
}

void TEditorDateTimePicker::SetTime(QTime time) {
  const QSignalBlocker silence(this);
  if (time != field->time()) field->setTime(time);
}

TValueConverterEditForm::TValueConverterEditForm(QWidget* parent) : TCustomEditorForm(parent) {
  THandlers handlers;
  ADD_HANDLER(handlers, TimeChange);
  ADD_HANDLER(handlers, WeeksChange);
  ADD_HANDLER(handlers, DateTimePickerChange);
  ADD_HANDLER(handlers, Price32Change);
  ADD_HANDLER(handlers, SetNowButtonClick);
  ADD_HANDLER(handlers, EditorButton1Click);
  Load("plot/ValueConverter.xml", handlers);
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetDefaultControl(&Find<TControl>("OkButton"));
  SetCancelControl(&Find<TControl>("CancelButton"));
}

void TValueConverterEditForm::ShowPage(TValueConverterPageType page) {
  Find<TEditorPageControl>("PageControl").SetTabIndex(page);
}

void TValueConverterEditForm::SetValue(double value) {
  Edit("Value").SetAsFloat(value);

  const double span = std::abs(value) <= kLongestInterval ? value : Fraction(value);
  const QTime time = TimeOfDay(span);
  Find<TEditorDateTimePicker>("DatePicker").SetDate(DecodeDateTime(std::trunc(span)).date());
  Find<TEditorDateTimePicker>("TimePicker").SetTime(time);
  ShowWhole(Edit("Days"), span);
  ShowWhole(Edit("Weeks"), span / 7);
  Edit("Hours").SetAsInteger(time.hour());
  Edit("Minutes").SetAsInteger(time.minute());
  Edit("Seconds").SetAsInteger(time.second());
  Edit("MilliSeconds").SetAsInteger(time.msec());

  const int thirtySeconds = Trunc(Fraction(value) * 32);
  ShowWhole(Edit("PriceInteger"), std::trunc(value));
  Edit("Price32nds").SetAsInteger(thirtySeconds);
  Edit("Price256ths").SetAsInteger(Trunc((Fraction(value) - thirtySeconds / 32.0) * 256));
}

double TValueConverterEditForm::Interval(double days) const {
  const QTime time(Edit("Hours").AsInteger(), Edit("Minutes").AsInteger(), Edit("Seconds").AsInteger(),
                   Edit("MilliSeconds").AsInteger());
  if (!time.isValid()) throw EConvertError("Invalid argument to time encode");
  const double value = days + std::copysign(time.msecsSinceStartOfDay() / kMillisecondsPerDay, days);
  return value == 0 ? 0 : value;  // not -0
}

void TValueConverterEditForm::DateTimePickerChange() {
  SetValue(EncodeDateTime(Find<TEditorDateTimePicker>("DatePicker").Body().date(),
                          Find<TEditorDateTimePicker>("TimePicker").Body().time()));
}

void TValueConverterEditForm::Price32Change() {
  Edit("Value").SetAsFloat(std::trunc(Edit("PriceInteger").AsFloat()) + Edit("Price32nds").AsInteger() / 32.0 +
                           Edit("Price256ths").AsInteger() / 256.0);
}
