/*
 * Routes typed characters either into a search of the list or into completion in the editor, and
 * lets focus, mouse, read-only and enabled state choose the colour, the frame and the look of the
 * button. HandleCharacter is the fork: list styles go through SearchCharacter to SearchList, edit
 * styles through AutoCompleteText to ShowCompletion, and both ways end in ClickAndChange. The two
 * ways share searchString. The state colours are shown through the box's own Color, so normalColor
 * keeps the real one. Handlers of raised events may delete the box, hence the QPointer checks
 * before members are touched again.
 */
#include "widgets/panels/UiCustomComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "widgets/panels/UiOldPropReader.h"
#include "widgets/panels/UiTheme.h"

namespace {

/// A pause this long begins a new search.
constexpr int kSearchPauseMs = 1500;

// Qt numbers Home, End, the four arrows, PageUp and PageDown consecutively, so one range covers
// all eight.
bool EndsSearch(int key) { return key == Qt::Key_Escape || (key >= Qt::Key_Home && key <= Qt::Key_PageDown); }

/// Without the character, which may be a surrogate pair, that ends at `end`.
QString WithoutCharacterBefore(QString text, qsizetype end) {
  // An `end` past the text is cut to its length, and an `end` of 0 gives a length of 0, so nothing
  // is removed. With "ab" and 2, the "b" goes; a low surrogate before `end` takes its high half
  // along.
  end = std::min(end, text.size());
  const qsizetype length = end > 1 && text[end - 1].isLowSurrogate() ? 2 : std::min<qsizetype>(end, 1);
  return text.remove(end - length, length);
}

}  // namespace

TUiCustomComboBox::TUiCustomComboBox(QWidget* parent) : TCustomComboBox(parent) {
  searchTimer.SetInterval(kSearchPauseMs);
  connect(&searchTimer, &TTimer::OnTimer, this, &TUiCustomComboBox::SearchTimerFired);
}

// UpdateColors returns early while Loading(), so the colours that were read in are first put to
// use here, after the base has finished.
void TUiCustomComboBox::Loaded() {
  TCustomComboBox::Loaded();
  UpdateColors();
  UpdateFrame(false, false);
}

void TUiCustomComboBox::SearchTimerFired() {
  // A handler called for a key can run an event loop of its own, in which the timer may fire. The
  // timer stays enabled then, and the search is left for a later tick to clear.
  if (keyCount > 0) return;
  searchTimer.SetEnabled(false);
  ClearSearchString();
}

// Counterpart of IsStored, which turns down the regular Color whenever FColor differs from
// normalColor. The extra entry is written only in that case, so the two do not both write a Color.
// Its reader ignores the value.
void TUiCustomComboBox::DefineProperties(TFiler& filer) {
  TUiOldPropReader::DefineOldFrameProperties(filer, *this, FFrameHotTrack);
  // While the read-only or focus colour is shown, the box's own colour is what a stream keeps.
  filer.DefineProperty(
      "Color", [](const TValue&) {}, [this] { return TValue::Integer(normalColor); },
      !filer.Reading() && FEnabled && FColor != normalColor && TCustomComboBox::IsStored("Color") &&
          !(FFrameController && FFrameControllerNotifications.Contains(fcpColor)));
}

bool TUiCustomComboBox::IsStored(const char* propertyName) const {
  const auto connection = TUiFrameController::ConnectionOf(propertyName);
  // What the controller supplies is pushed to the box again when the two are connected, so it is
  // not kept here as well.
  if (connection && FFrameController && FFrameControllerNotifications.Contains(*connection)) return false;
  if (connection == fcpColor && (!FEnabled || FColor != normalColor)) return false;
  // An equal FocusColor follows Color in ColorChanged and need not be stored. One that differs
  // must be, even if it is the default clWindow, or reading a Color of clBtnFace would take it
  // along.
  if (connection == fcpFocusColor) return FFocusColor != normalColor;
  return TCustomComboBox::IsStored(propertyName);
}

// Turning it on also shows the frame. The sides are left alone while loading, so that FrameSides
// from the stream survives whichever of the two is read first.
void TUiCustomComboBox::SetFrameHotTrack(bool value) {
  if (std::exchange(FFrameHotTrack, value) == value) return;
  if (value) FFrameVisible = true;
  if (value && !Loading()) FFrameSides = kAllSides;
  update();
}

bool TUiCustomComboBox::UseThemes() const { return FFramingPreference == fpXPThemes && VisualStylesEnabled(); }

// Disabled wins over read-only, read-only over focus, focus over normal. A read-only box that has
// the focus shows FFocusColor, unless FReadOnlyColorOnFocus is set.
void TUiCustomComboBox::UpdateColors() {
  if (Loading()) return;
  const bool showReadOnly = FReadOnly && (!entered || FReadOnlyColorOnFocus);
  // Tells ColorChanged that this is a state colour. Without it the disabled or focus colour would
  // become normalColor, and the real one would be lost.
  const QScopedValueRollback guard(updatingColor, true);
  const QScopedValueRollback keepParentColor(FParentColor);
  SetColor(!FEnabled ? FDisabledColor : showReadOnly ? FReadOnlyColor : entered ? FFocusColor : normalColor);
}

// A colour set from outside becomes the normal one. The comparison must come before normalColor is
// overwritten: with both at clWindow, a new clBtnFace goes to FFocusColor too, while a FocusColor
// chosen apart stays.
void TUiCustomComboBox::ColorChanged() {
  if (!updatingColor) {
    if (FFocusColor == normalColor) FFocusColor = FColor;
    normalColor = FColor;
  }
  TCustomComboBox::ColorChanged();
}

void TUiCustomComboBox::ReadOnlyChanged() {
  TCustomComboBox::ReadOnlyChanged();
  UpdateColors();
}

void TUiCustomComboBox::UpdateFrame(bool viaMouse, bool value) {
  (viaMouse ? overControl : entered) = value;
  // With visual styles on Vista or later, Paint draws no flat button, so a change of state needs
  // no repaint for it.
  const bool flatButton = FFlatButtons && !(VisualStylesEnabled() && IsWindowsVersionOrLater(winVista));
  // Without FrameHotTrack only the button's end is repainted. At a Width() of 120 and a button of
  // 17, 120 - 17 - 2 = 101 pixels are cut from the left, or from the right in a right-to-left box.
  if ((flatButton || FFrameHotTrack) && !DroppedDown()) {
    if (FFrameHotTrack)
      update();
    else
      update(InsetSides(ClientRect(), {isRightToLeft() ? sdRight : sdLeft}, Width() - ButtonRect().Width() - 2).ToQt());
  }
  UpdateColors();
}

// The handlers of the events that the base raises may delete the box.
void TUiCustomComboBox::MouseEnter() {
  const QPointer<TControl> alive(this);
  TCustomComboBox::MouseEnter();
  if (alive) UpdateFrame(true, true);
}

void TUiCustomComboBox::MouseLeave() {
  const QPointer<TControl> alive(this);
  TCustomComboBox::MouseLeave();
  if (alive) UpdateFrame(true, false);
}

// The state changes before the base runs, so no check for a deleted box is needed, and whatever
// the base calls finds the focus colour shown.
void TUiCustomComboBox::DoEnter() {
  UpdateFrame(false, true);
  TCustomComboBox::DoEnter();
}

void TUiCustomComboBox::DoExit() {
  UpdateFrame(false, false);
  const QPointer<TControl> alive(this);
  TCustomComboBox::DoExit();
  // Comes after the base's own exit work, and only for a text that is neither empty nor an item.
  if (alive && FStyle == csDropDown && !FText.isEmpty() && IndexOf(FText) < 0) emit OnNotInList(this);
}

void TUiCustomComboBox::FocusChanged(bool focused) {
  // Keys typed after the focus returns begin a new search.
  if (!focused) ClearSearchString();
  update();
}

// The order matters: the base paints first, two rings in FColor then cover its edge where the
// desktop theme does not draw it, and the button and the frame go on top. With UseThemes() no own
// frame is drawn.
void TUiCustomComboBox::Paint(TCanvas& canvas) {
  TCustomComboBox::Paint(canvas);
  const bool themedByDesktop = VisualStylesEnabled() && IsWindowsVersionOrLater(winVista);
  const bool framed = FFrameVisible && !UseThemes();
  if (framed && !themedByDesktop) PaintBevelRings(canvas, FieldRect(), FColor, kAllSides, 2, FColor);
  if (FFlatButtons && !themedByDesktop && !FReadOnly && FStyle != csSimple) PaintFlatButton(canvas);
  if (framed) PaintFrame(canvas);
}

void TUiCustomComboBox::PaintFlatButton(TCanvas& canvas) const {
  TRect button = ButtonRect();
  if (!IsHot()) {
    // PaintDropDownArrow takes the canvas's brush colour as the face behind the arrow, so the
    // brush must be set before it, here and in the hot case below.
    canvas.Brush = {FColor};
    canvas.FillRect(button);
    PaintDropDownArrow(canvas, button, VisualStylesEnabled() ? TUiArrowStyle::Themed : TUiArrowStyle::Classic,
                       isEnabled());
    return;
  }
  // The themed button brings its own arrow, so none is painted over it.
  if (VisualStylesEnabled())
    return PaintThemedDropDownButton(canvas, button, DroppedDown() ? TUiThemeState::Pressed : TUiThemeState::Hot);
  // fsStatus is dark at the upper left and looks pressed, fsPopup is light there and looks raised.
  // A face of clBtnFace takes the system's edge colours, another one gets shades of itself.
  const TFrameStyle bevel = DroppedDown() ? fsStatus : fsPopup;
  if (FFlatButtonColor == clBtnFace)
    button = PaintFrameStyle(canvas, button, bevel);
  else
    button = PaintColoredFrameStyle(canvas, button, FFlatButtonColor, bevel);
  canvas.Brush = {FFlatButtonColor};
  canvas.FillRect(button);
  PaintDropDownArrow(canvas, button, TUiArrowStyle::Classic, isEnabled());
}

// FrameColor and FrameHotColor count only for the two flat styles. The others take system colours
// on a clWindow box, or else shades of FColor.
void TUiCustomComboBox::PaintFrame(TCanvas& canvas) const {
  const bool hot = FFrameHotTrack && IsHot();
  const TFrameStyle style = hot ? FFrameHotStyle : FFrameStyle;
  const TColor color = hot ? FFrameHotColor : FFrameColor;
  if (style == fsFlat || style == fsFlatBold)
    PaintBevelRings(canvas, FieldRect(), color, FFrameSides, style == fsFlat ? 1 : 2, color);
  else if (FColor == clWindow)
    PaintFrameStyle(canvas, FieldRect(), style, FFrameSides);
  else
    PaintColoredFrameStyle(canvas, FieldRect(), FColor, style, FFrameSides);
}

// True in every case, so the wheel counts as handled even on a read-only box. At item 0 a step up
// gives -1 and stays at 0 without events; at the last item a step down gives Count() and does
// nothing; with no selection a step down selects item 0.
bool TUiCustomComboBox::StepByWheel(int direction) {
  if (FReadOnly) return true;
  if (DroppedDown()) {
    ScrollList(direction * QApplication::wheelScrollLines());
  } else if (const int index = FItemIndex + direction; index < 0) {
    SetItemIndex(0);
  } else if (index < Count()) {
    SetItemIndex(index);
    ClickAndChange();
  }
  return true;
}

void TUiCustomComboBox::InvalidKeyBeep() const {
  if (FBeepOnInvalidKey) QApplication::beep();
}

void TUiCustomComboBox::KeyDown(int& key, TShiftState shift) {
  // Asked before the base runs, since the same Return may close the list and should then not also
  // move the focus. A key that comes back as 0 has been used up.
  const bool tabsOn = key == Qt::Key_Return && FTabOnEnter && !DroppedDown();
  const QPointer<TControl> alive(this);
  TCustomComboBox::KeyDown(key, shift);
  if (!alive || !tabsOn || key == 0) return;
  key = 0;
  focusNextPrevChild(true);
}

void TUiCustomComboBox::HandleKeyDown(int& key, TShiftState shift) {
  const bool movesCaret = key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right;
  // Home, End, Left and Right in an editor make the whole text the search; Escape, Up, Down and
  // the page keys empty it, as all of these do in the list styles.
  if (EndsSearch(key)) searchString = HasEdit() && movesCaret ? FText : QString();
  const bool clipboard = CurrentKey().matches(QKeySequence::Paste) || CurrentKey().matches(QKeySequence::Cut);
  // Without AllowEdit, a paste, a cut or a partial deletion could leave a text that is no item.
  // Delete is let through when the whole text is selected, since it then empties the box.
  if (HasEdit() && FAutoComplete && !FAllowEdit) {
    const bool clearsAll = key == Qt::Key_Delete && Edit().selectedText() == FText;
    if (clipboard || (key == Qt::Key_Delete && !clearsAll)) {
      key = 0;
      return;
    }
  }
  const TGuardedRollback guard(*this, pasting, clipboard);
  TCustomComboBox::HandleKeyDown(key, shift);
}

void TUiCustomComboBox::HandleCharacter(QChar character) {
  if (HasEdit() && FAutoComplete)
    character == '\b' ? CompleteBackspace() : CompleteCharacter(character);
  else if (!HasEdit() && character.unicode() < 256)
    SearchCharacter(character);
  else
    TCustomComboBox::HandleCharacter(character);
}

// A backspace on "abc" searches for "ab". On a search of one character nothing would be left, so
// the search is cleared and the first item selected.
void TUiCustomComboBox::SearchCharacter(QChar character) {
  const TGuardedRollback handling(*this, keyCount, 1);
  if (character != '\b') {
    const QPointer<TControl> alive(this);
    SearchList(searchString + character);
    // The timer is a member of the box, which a handler called by SearchList may have deleted.
    if (alive) searchTimer.Restart();
  } else if (const QString shorter = WithoutCharacterBefore(searchString, searchString.size());
             searchString.isEmpty() || !shorter.isEmpty()) {
    SearchList(shorter);
  } else {
    ClearSearchString();
    SetItemIndex(0);
    ClickAndChange();
  }
}

void TUiCustomComboBox::SearchList(const QString& text) {
  if (!FindClosestItem(text)) return InvalidKeyBeep();
  // Kept before the events are raised, so that a handler sees the new SearchString().
  searchString = text;
  ClickAndChange();
}

void TUiCustomComboBox::CompleteCharacter(QChar character) {
  QLineEdit& line = Edit();
  const int at = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
  // Tries the text that the key would give. With "Berlin" shown and "rlin" selected, an "r" gives
  // "Ber", which completes to "Berlin" with "lin" selected. Without a selection the length is 0
  // and the character is inserted at the cursor.
  if (AutoCompleteText(QString(FText).replace(at, line.selectionLength(), character))) return;
  FAllowEdit ? line.insert(character) : InvalidKeyBeep();
}

void TUiCustomComboBox::CompleteBackspace() {
  QLineEdit& line = Edit();
  // A selection that runs to the end after typed text is the completion, which was never typed.
  const bool completed = line.selectionStart() > 0 && line.selectionEnd() == FText.size();
  if (!FAllowEdit && !completed && line.cursorPosition() < FText.size()) return InvalidKeyBeep();
  QString rest = WithoutCharacterBefore(FText, line.cursorPosition());
  // Drops the completion and one typed character. From "Be" with "rlin" selected, "B" is left;
  // removing the selection alone would leave "Be", which completes to the same item again, so
  // backspace would get nowhere.
  if (completed)
    rest = WithoutCharacterBefore(FText.left(line.selectionStart()), line.selectionStart());
  else if (line.hasSelectedText())
    rest = QString(FText).remove(line.selectionStart(), line.selectionLength());

  // An empty text is allowed even without AllowEdit.
  if (rest.isEmpty()) {
    ClearSearchString();
    ShowText({});
    ClickAndChange();
  } else if (!AutoCompleteText(rest)) {
    FAllowEdit ? line.backspace() : InvalidKeyBeep();
  }
}

bool TUiCustomComboBox::AutoCompleteText(const QString& text) {
  // The old index is taken before ShowCompletion changes it, so that OnMatch comes only for
  // another item. True is returned even if a handler has deleted the box, so callers must not
  // touch it after that.
  const int index = FindPrefix(text), before = FItemIndex;
  if (index < 0) return false;
  ShowCompletion(text, index);
  const QPointer<TControl> alive(this);
  ClickAndChange();
  if (alive && FItemIndex != before) emit OnMatch(this);
  return true;
}

/// Shows the item that begins with `typed`, with the rest of it selected.
void TUiCustomComboBox::ShowCompletion(const QString& typed, int index) {
  searchString = typed;
  SetItemIndex(index);
  // For "be" and the item "Berlin" this shows "berlin" with FKeepSearchCase, else "Berlin".
  ShowText(FKeepSearchCase ? typed + FItems[index].mid(typed.size()) : FItems[index]);
  // Set again so that the item stays selected whatever ShowText has made of the index.
  FItemIndex = index;
  SetSelStart(static_cast<int>(typed.size()));
  SetSelLength(static_cast<int>(FText.size()) - SelStart());
}

void TUiCustomComboBox::TextEdited() {
  searchString = Edit().text();
  // A completed paste has raised its events in AutoCompleteText, so the base is called only for
  // the rest.
  if (!(pasting && FAutoComplete && AutoCompleteText(Edit().text()))) TCustomComboBox::TextEdited();
}

void TUiCustomComboBox::CompleteOnTextChange() {
  if (!FAutoComplete || FStyle != csDropDown || DroppedDown() || Loading()) return;
  // A whole item is never completed to a longer one.
  const int exact = IndexOf(FText), index = exact >= 0 ? exact : FindPrefix(FText);
  searchString = FText;
  // `typed` is a reference, and ShowText changes FText, so a copy is passed; otherwise
  // typed.size() would be the length of the completed text. ClickAndChange and OnMatch are left
  // out, since code made the change.
  if (index >= 0) ShowCompletion(QString(FText), index);
}

void TUiCustomComboBox::ForceText(const QString& text) {
  // CompleteOnTextChange returns at once while FAutoComplete is false; the old setting comes back
  // afterwards.
  const TGuardedRollback guard(*this, FAutoComplete, false);
  SetText(text);
}
