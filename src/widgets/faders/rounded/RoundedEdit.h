// The value box: a rounded panel round a borderless edit.
#pragma once

#include "platform/TextControls.h"
#include "widgets/faders/rounded/RoundedPanel.h"

/// An edit that shows a grey text while it is empty, and lets its owner decide what the focus does to the selection.
class TEmptyEdit : public TEdit {
  Q_OBJECT

 public:
  explicit TEmptyEdit(QWidget* parent = nullptr);

  QString EmptyText;
  bool AutoSelect = true;     // entering selects everything
  bool HideSelection = true;  // leaving drops the selection

 protected:
  void FocusChanged(bool focused) override;
  void DoEnter() override;
  void DoExit() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RestoreSelection();

  // The selection as it was before Qt reacted to the last change of focus.
  int anchor = 0;
  int caret = 0;
};

/// Shows a value with its unit and takes a typed one. It is always 24 pixels high.
///
/// The click, mouse, key, enter and exit events are those of the inner edit, with the box as their sender and the
/// edit's coordinates. The edit is made when the box is first shown or focused.
class TRoundedEdit : public TRoundedControlPanel {
  Q_OBJECT
  ALSO_PUBLISHED_EVENTS(OnClick, OnDblClick, OnEnter, OnExit, OnKeyDown, OnKeyPress, OnKeyUp)
  // The edit's own and the panel's look; the panel's place in the tab order and its frame stay as they are.
  INHERITED_PUBLISHED(Rounding, Color, BorderColor, ShadowColor, Align, Anchors, Constraints, TabOrder, TabStop,
                      Visible, Controls, Images, Version, Enabled, Font, ParentColor, ParentFont, ShowHint, BiDiMode,
                      ParentBiDiMode, Touch, PopupMenu, DragCursor, DragKind, DragMode, ImeMode, ImeName, OEMConvert)
  PUBLISHED_WITH_SETTER(QString, Text, {})
  PUBLISHED(TAlignment, Alignment, taLeftJustify)
  PUBLISHED(bool, AutoSelect, true)
  PUBLISHED(TEditCharCase, CharCase, ecNormal)
  PUBLISHED(QString, EmptyText, {})
  PUBLISHED(bool, HideSelection, true)
  PUBLISHED(int, MaxLength, 0)
  PUBLISHED(bool, NumbersOnly, false)
  PUBLISHED(QChar, PasswordChar, {})
  PUBLISHED(bool, ReadOnly, false)  // it still takes the focus and raises its key events
  PUBLISHED(QString, TextHint, {})
  // Typing and dragging in the edit take these, so they are the edit's; the rim keeps its own plain ones.
  Q_PROPERTY(TCursor DragCursor READ DragCursor WRITE SetDragCursor)
  Q_PROPERTY(TDragKind DragKind READ DragKind WRITE SetDragKind)
  Q_PROPERTY(TDragMode DragMode READ DragMode WRITE SetDragMode)
  Q_PROPERTY(TImeMode ImeMode READ ImeMode WRITE SetImeMode)
  Q_PROPERTY(QString ImeName READ ImeName WRITE SetImeName)
  Q_PROPERTY(bool OEMConvert READ OEMConvert WRITE SetOEMConvert)

 public:
  static constexpr int kHeight = 24;

  explicit TRoundedEdit(QWidget* parent = nullptr);
  TEmptyEdit& Edit();
  /// Throws EException unless CanFocus().
  void SetFocus();
  void SetBounds(int left, int top, int width, int height) override;

  TCursor DragCursor() const { return edit ? edit->DragCursor() : forEdit.DragCursor; }
  void SetDragCursor(TCursor value);
  TDragKind DragKind() const { return edit ? edit->DragKind() : forEdit.DragKind; }
  void SetDragKind(TDragKind value);
  TDragMode DragMode() const { return edit ? edit->DragMode() : forEdit.DragMode; }
  void SetDragMode(TDragMode value);
  TImeMode ImeMode() const { return edit ? edit->ImeMode() : forEdit.ImeMode; }
  void SetImeMode(TImeMode value);
  QString ImeName() const { return edit ? edit->ImeName() : forEdit.ImeName; }
  void SetImeName(const QString& value);
  bool OEMConvert() const { return edit ? edit->OEMConvert() : forEdit.OEMConvert; }
  void SetOEMConvert(bool value);

 signals:
  /// For typing and for assignments from code alike.
  void OnChange(QObject* sender);

 protected:
  void PropertyChanged() override;
  void FontChanged() override { PropertyChanged(); }
  void ColorChanged() override { PropertyChanged(); }
  void UpdateEditBounds() override;
  void Resized() override;
  void showEvent(QShowEvent*) override { Edit(); }

  // Input to the rim works the side buttons and raises none of the edit's events.
  void MouseDown(TMouseButton, TShiftState, int x, int) override { PressSideButton(x); }
  void MouseMove(TShiftState, int x, int) override { HoverSideButton(x); }
  void MouseUp(TMouseButton, TShiftState, int x, int) override { ReleaseSideButton(x); }
  void MouseEnter() override {}
  void MouseLeave() override { ResetSideButtons(TRoundedControl::csHover); }
  void KeyDown(int&, TShiftState) override {}
  void KeyUp(int&, TShiftState) override {}
  void KeyPress(QChar&) override {}

 private:
  template <class... Args>
  void Relay(void (TControl::*event)(QObject*, Args...));
  void RelayEvents();
  void ApplyToEdit();

  TEmptyEdit* edit = nullptr;
  /// The edit's settings until the edit is made.
  struct {
    TCursor DragCursor = crDrag;
    TDragKind DragKind = dkDrag;
    TDragMode DragMode = dmManual;
    TImeMode ImeMode = imDontCare;
    QString ImeName;
    bool OEMConvert = false;
  } forEdit;
};
