// The window in which a number is entered as a time interval, a date and time, or a price in 32nds.
#pragma once

#include "widgets/plot/editor/controls/EditorPickers.h"

class QDateTimeEdit;

/// A field for a date, or for a time of day. Only the user raises OnChange.
class TEditorDateTimePicker : public TControl {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(bool, ShowsTime, false)
  DECLARED_DEFAULT(Color, clWindow)
  DECLARED_DEFAULT(TabStop, true)

  explicit TEditorDateTimePicker(QWidget* parent = nullptr);
  QDateTimeEdit& Body() const { return *field; }
  /// A date beyond the calendar's ends shows as that end.
  void SetDate(QDate date);
  void SetTime(QTime time);

 signals:
  void OnChange(QObject* sender);

 private:
  QDateTimeEdit* field;
};

class TValueConverterEditForm : public TCustomEditorForm {
  Q_OBJECT

 public:
  explicit TValueConverterEditForm(QWidget* parent = nullptr);
  void ShowPage(TValueConverterPageType page);
  double GetValue() const { return Edit("Value").AsFloat(); }
  void SetValue(double value);

 private:
  TEditorEdit& Edit(const QString& name) const { return Find<TEditorEdit>(name + "Edit"); }
  /// The days with the interval page's time of day. Throws EConvertError for a time that no clock shows.
  double Interval(double days) const;

  void TimeChange() { SetValue(Interval(std::trunc(Edit("Days").AsFloat()))); }
  void WeeksChange() { SetValue(Interval(7 * std::trunc(Edit("Weeks").AsFloat()))); }
  void DateTimePickerChange();
  void Price32Change();
  void SetNowButtonClick() { SetValue(Now()); }
  void EditorButton1Click() { SetValue(0); }
};
