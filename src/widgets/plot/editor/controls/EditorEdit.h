// The editors' text fields, and the up-down that steps one.
#pragma once

#include "platform/DateTime.h"
#include "platform/TextControls.h"
#include "platform/Timer.h"
#include "widgets/plot/editor/controls/EditorForm.h"

/// An edit whose text counts once it is committed, by Enter or by leaving it. Esc returns to the committed text.
class TEditorEdit : public TEdit, public TEditorControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnUpdate)
  INHERITED_PUBLISHED(TabOrder, Font, ReadOnly, Visible, Color)
  DECLARED_DEFAULT(Height, 21)

 public:
  explicit TEditorEdit(QWidget* parent = nullptr);

  /// 0 for a text that is no such number.
  int AsInteger() const;
  double AsFloat() const;
  QString AsString() const { return Text(); }
  /// Throws EConvertError.
  TDateTime AsDateTime() const;
  void SetAsInteger(int value) { SetAsString(QString::number(value)); }
  void SetAsFloat(double value);
  void SetAsString(const QString& value);
  void SetAsDateTime(TDateTime value) { SetAsString(FormatDateTime({}, value)); }

  // As if the user had typed and committed the value.
  void SetIntegerWithEvent(int value) { SetStringWithEvent(QString::number(value)); }
  void SetDoubleWithEvent(double value);
  void SetStringWithEvent(const QString& value);

  /// Raises OnUpdate if the text differs from the committed one.
  void CommitText();
  void Disable() override;
  void DisableNoClear() { SetEnabled(false); }
  void Enable() override { SetEnabled(true); }

 signals:
  void OnUpdate(QObject* sender);

 protected:
  void KeyDown(int& key, TShiftState shift) override;
  void FocusChanged(bool focused) override;
  void EnabledChanged() override { SetColor(FEnabled ? clWindow : clBtnFace); }

 private:
  QString committed;
};

/// A text of several lines, which counts as it is typed.
class TEditorMemo : public TMemo, public TEditorControl {
  Q_OBJECT

 public:
  using TMemo::TMemo;
  /// Every line but the last ends with CR LF.
  QString AsString() const;
  void SetAsString(const QString& value);
  void Disable() override;
  void Enable() override { SetEnabled(true); }

 protected:
  void EnabledChanged() override { SetColor(FEnabled ? clWindow : clBtnFace); }
};

/// Puts `control` against the right edge of `edit`, at its height.
void PlaceBesideEdit(TControl& control, const TEditorEdit* edit);

/// Two arrows that step the number in an edit and repeat while held.
class TPlotUpDown : public TControl, public TEditorControl {
  Q_OBJECT
  PUBLISHED_EVENTS()
  INHERITED_PUBLISHED()
  PUBLISHED_REFERENCE(TEditorEdit, Associate)
  // With both limits 0 there is none.
  PUBLISHED_THEN(int, Min, , 0)
  PUBLISHED_THEN(int, Max, , 100)
  PUBLISHED_THEN(int, Increment, , 1)

  explicit TPlotUpDown(QWidget* parent = nullptr);
  int AsInteger() const { return FAssociate ? FAssociate->AsInteger() : 0; }
  void SetAsInteger(int value) { SetValue(value); }
  /// Writes the value, within the limits, into the edit: as if the user had typed it when `byUser` is set, else
  /// silently. A count of days may be beyond an int.
  void SetValue(double value, bool byUser = false);
  /// The up half and the down half, which leave the middle row out when the height is odd.
  std::pair<TRect, TRect> LayoutButtons() const;
  /// One tick of the repeat while the button is held: a step towards the half under the pointer.
  void RepeatStep();
  /// Both act on the edit too.
  void Disable() override;
  void Enable() override;

 protected:
  void PropertyChanged() override { PlaceBesideEdit(*this, FAssociate); }
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void CaptureLost() override { Release(); }

 private:
  TRect Half(bool up) const { return up ? LayoutButtons().first : LayoutButtons().second; }
  bool IsPressed(bool up) const { return pointer && Half(up).Contains(*pointer); }
  double Limited(double value) const;
  void Step();
  void Release();

  TTimer repeat;
  std::optional<TPoint> pointer;  // while the button is held
};
