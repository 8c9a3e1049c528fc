#pragma once

#include "platform/Timer.h"
#include "widgets/panels/CustomComboBox.h"
#include "widgets/panels/UiFrameController.h"

/// What handles OnDeleteItem: the combo box, and the data of the item that goes.
using TUiDeleteComboItemEvent = std::function<void(QObject* sender, const QVariant& data)>;

/// A combo box with a frame and a flat button of its own, colours that follow its state, a keyboard search for the list
/// styles and completion for the edit styles.
class TUiCustomComboBox : public TCustomComboBox {
  Q_OBJECT
  PUBLISHED_THEN(bool, AllowEdit, , true)  // false allows only the texts of items
  PUBLISHED_THEN(bool, AutoComplete, , true)
  PUBLISHED_THEN(bool, BeepOnInvalidKey, , true)
  PUBLISHED_THEN(bool, KeepSearchCase, , false)
  PUBLISHED_THEN(bool, TabOnEnter, , false)
  PUBLISHED_THEN(TColor, DisabledColor, UpdateColors(), clBtnFace)
  PUBLISHED_THEN(TColor, FocusColor, UpdateColors(), clWindow)
  PUBLISHED_THEN(TColor, ReadOnlyColor, UpdateColors(), clInfoBk)
  PUBLISHED_THEN(bool, ReadOnlyColorOnFocus, UpdateColors(), false)
  PUBLISHED(TColor, FlatButtonColor, clBtnFace)
  PUBLISHED(bool, FlatButtons, false)
  PUBLISHED(TColor, FrameColor, clBtnShadow)
  PUBLISHED(TColor, FrameHotColor, clBtnShadow)
  PUBLISHED(TFrameStyleEx, FrameHotStyle, fsFlatBold)
  PUBLISHED_WITH_SETTER(bool, FrameHotTrack, false)  // turning it on shows the frame on all sides
  PUBLISHED(TSides, FrameSides, {sdLeft, sdTop, sdRight, sdBottom})
  PUBLISHED(TFrameStyleEx, FrameStyle, fsFlat)
  PUBLISHED(bool, FrameVisible, false)
  PUBLISHED(TFramingPreference, FramingPreference, fpXPThemes)
  PUBLISHED_FRAME_CONTROLLER()

  /// What has been typed towards an item so far.
  const QString& SearchString() const { return searchString; }
  void ClearSearchString() { searchString.clear(); }
  /// Sets the text without completing it.
  void ForceText(const QString& text);
  bool UseThemes() const;

  void DefineProperties(TFiler& filer) override;
  bool IsStored(const char* propertyName) const override;

 signals:
  /// Completion has selected another item.
  void OnMatch(QObject* sender);
  /// The focus has left a text that is no item.
  void OnNotInList(QObject* sender);

 protected:
  explicit TUiCustomComboBox(QWidget* parent);

  void HandleKeyDown(int& key, TShiftState shift) override;
  void HandleCharacter(QChar character) override;
  void TextEdited() override;
  void TextAssigned() override { CompleteOnTextChange(); }
  /// Code has set the text of csDropDown: an item that it begins is selected, with the rest of it selected in the
  /// editor. The whole text of an item is never completed to a longer one.
  virtual void CompleteOnTextChange();
  /// The mouse has come or gone (`viaMouse`), or the focus. Repaints what shows it, the whole box with FrameHotTrack
  /// or else the flat button, and sets the colours.
  virtual void UpdateFrame(bool viaMouse, bool value);
  /// A pause after the last key of a search: the next key begins a new one. Nothing happens while a key is handled.
  virtual void SearchTimerFired();
  /// Shows the disabled, read-only, focus or normal colour.
  virtual void UpdateColors();
  /// Beeps for a key that matches nothing, with BeepOnInvalidKey.
  virtual void InvalidKeyBeep() const;
  /// Selects the first item that begins with `text`, as the user does, and keeps `text` as the search; beeps and
  /// keeps the search when none does.
  virtual void SearchList(const QString& text);
  /// Completes `text` to the first item that it begins, with the rest selected; false when none does.
  virtual bool AutoCompleteText(const QString& text);
  void ReadOnlyChanged() override;

  void Paint(TCanvas& canvas) override;
  void Loaded() override;
  void KeyDown(int& key, TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void FocusChanged(bool focused) override;
  void EnabledChanged() override { UpdateColors(); }
  void ColorChanged() override;
  bool DoMouseWheelUp(TShiftState) override { return StepByWheel(-1); }
  bool DoMouseWheelDown(TShiftState) override { return StepByWheel(1); }

 private:
  bool IsHot() const { return isEnabled() && (entered || overControl); }
  void PaintFlatButton(TCanvas& canvas) const;
  void PaintFrame(TCanvas& canvas) const;

  bool StepByWheel(int direction);
  void SearchCharacter(QChar character);
  void CompleteCharacter(QChar character);
  void CompleteBackspace();
  void ShowCompletion(const QString& typed, int index);

  QString searchString;
  TTimer searchTimer;
  TColor normalColor = clWindow;
  bool updatingColor = false;
  bool entered = false;
  bool overControl = false;
  bool pasting = false;
  int keyCount = 0;  // 1 while a key of a search is handled
};
