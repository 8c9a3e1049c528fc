/*
 * Plays a random user against the editor's window. Act takes whichever window is open to input,
 * gathers the controls in it that can be worked, and lets Work choose a gesture by the control's
 * kind, or else moves to another page or out of the dialog. A gesture that opens a modal dialog
 * does not return until that closes, so Act can be entered again from within itself, and the
 * gesture counter tells the outer call that this happened. The dice decide every choice, and the
 * trail keeps the latest ones for failure messages.
 */
#include "RandomUser.h"

#include "Shown.h"
#include "curves/Plot.h"
#include "platform/BasicControls.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/led/LedButtons.h"
#include "widgets/faders/rounded/RoundedEdit.h"
#include "widgets/panels/UiComboBox.h"
#include "widgets/panels/UiLatchingButton.h"

namespace {

template <class... Kind>
bool IsOneOf(const TControl& control) {
  // A cast also succeeds for classes derived from a listed one.
  return (qobject_cast<const Kind*>(&control) || ...);
}

bool IsDelayLine(const TControl& control) { return control.Name().startsWith("lbDelayLine"); }

/// The controls below `parent` that a user can edit with. Those that are worked in many ways are listed many times.
void Collect(const TControl& parent, std::vector<TControl*>& found) {
  for (TControl* control : parent.Controls()) {
    // Skipping a hidden or disabled control skips everything inside it too.
    if (!control->isVisible() || !control->isEnabled()) continue;
    if (control->Name() == "grpFunction" || control->Name() == "grpPreset") continue;
    if (IsOneOf<LMyFFTDrawPhase>(*control)) {
      // Repeats are weights for a uniform pick. With one graph, two faders and six buttons the
      // list has 8 + 6 + 6 = 20 entries, so the graph is worked 8 times in 20.
      found.insert(found.end(), 8, control);
    } else if (IsOneOf<TFader>(*control)) {
      found.insert(found.end(), 3, control);
    } else if (IsOneOf<TUiLatchingButton, TLedButtonControl, TRadioButton, TUpDown, TUiComboBox, TRoundedEdit, TEdit>(
                   *control) ||
               IsDelayLine(*control) || control->Name().startsWith("lbMatrixChName")) {
      found.push_back(control);
    } else {
      // Only containers are searched further, so the inner parts of a listed control are not
      // offered separately.
      Collect(*control, found);
    }
  }
}

// Null when no modal window is open, or when it is not a TForm.
TForm* OpenDialog() { return qobject_cast<TForm*>(QApplication::activeModalWidget()); }

}  // namespace

bool RandomUser::Act() {
  TForm* dialog = OpenDialog();
  if (dialog && dialog->Name() == "fmProcess") return false;
  // A click activates its window at once, without waiting for the window manager.
  QApplication::setActiveWindow(dialog ? dialog : &rig.Main());
  // If this is gesture 7 and it opens a dialog where gestures 8 to 10 are made, the counter reads
  // 10 on return. The mismatch ends this call before it counts their changes to the model a second
  // time.
  const int gesture = ++gestures;
  const ParameterImage before = rig.Model().Image();
  if (dice.OneIn(dialog ? 15 : 10)) {
    dialog ? void(LeaveDialog()) : Wander();
  } else {
    visited.insert(dialog ? dialog->Name() : PageNavigator::PageButtonName(rig.Main().Pages().CurrentPage()));
    std::vector<TControl*> controls;
    Collect(dialog ? *dialog : rig.Main(), controls);
    Work(*dice.Pick(controls));
  }
  if (gesture != gestures) return false;  // the gestures in its dialog have counted for themselves
  // Adds one at most, however many parameters the gesture changed.
  edits += rig.Model().Image() != before;
  if (dialog && dialog->isVisible()) {
    EXPECT_THAT(WronglyShown(*dialog, rig.Model()), testing::IsEmpty()) << "after " << Trail();
  }
  return true;
}

bool RandomUser::LeaveDialog() {
  TForm* dialog = OpenDialog();
  if (!dialog || dialog->Name() == "fmProcess") return false;
  Note("leave " + dialog->Name());
  // Without a default control, Esc is the only way out.
  if (TControl* confirm = dialog->DefaultControl(); confirm && !dice.OneIn(4))
    MouseClick(*confirm);
  else
    KeyClick(*dialog, Qt::Key_Escape);
  return true;
}

void RandomUser::LeaveField() {
  QApplication::setActiveWindow(&rig.Main());
  // Takes the focus without clicking, so the link button is not worked.
  rig.Find("btnMenuLink").SetFocus();
}

void RandomUser::Wander() {
  constexpr const char* kItems[] = {"TestTone", "SubCtrl", "ChNameList", "Memorize", "Forget", "U01"};
  constexpr const char* kBusDialogs[] = {"btnCompSetEff", "btnEffectSetEff", "btnAutoMixSetEff", "btnCameraSetEff"};
  // There are sixteen channel pages and only six others.
  QString name = PageNavigator::PageButtonName(dice.OneIn(2) ? dice.Below(pgComp) : dice.Between(pgComp, pgGain));
  if (dice.OneIn(6)) name = dice.Pick(kItems);
  // This comes last and so overrides the choice above: on this page half of the moves go to these
  // buttons.
  if (rig.Main().Pages().CurrentPage() == pgEffect && dice.OneIn(2)) name = dice.Pick(kBusDialogs);
  Note(name);
  rig.Click(name);
}

void RandomUser::Work(TControl& control) {
  const QString name = control.Name();
  // Noted before the gesture, so that the trail names the control even while its dialog is still
  // open.
  Note(!name.isEmpty()
           ? name
           : QString("%1 %2 at %3").arg(control.metaObject()->className()).arg(control.Tag()).arg(control.Left()));
  if (auto* fader = qobject_cast<TFader*>(&control)) return WorkFader(*fader);
  if (auto* graph = qobject_cast<LMyFFTDrawPhase*>(&control)) return WorkGraph(*graph);
  if (IsOneOf<TRoundedEdit, TEdit>(control)) return WorkBox(control);
  if (IsOneOf<TUpDown>(control)) return MouseClick(control, PointIn(control));
  if (IsDelayLine(control)) {
    // The drag has to begin at the channel's marker, which the line's Tag identifies. A marker at
    // 100 is grasped at 75 in the line's own coordinates.
    const int marker = rig.Find("imDelay" + ChannelSuffix(control.Tag())).Left();
    return Drag(control, {marker - 25, control.Height() / 2});
  }
  if (auto* list = qobject_cast<TUiComboBox*>(&control)) {
    list->SetFocus();
    if (dice.OneIn(4)) return MouseWheel(*list, dice.Between(-2, 2));
    return KeyClick(*list, dice.Pick(std::array{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}));
  }
  if (!IsOneOf<TUiLatchingButton>(control) || !dice.OneIn(5)) return MouseClick(control);
  control.SetFocus();
  const bool space = dice.OneIn(2);
  Note(space ? "Space" : "Enter");
  KeyClick(control, space ? Qt::Key_Space : Qt::Key_Return);
}

void RandomUser::WorkFader(TFader& fader) {
  constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  // Of the six ways, one clicks, one presses a key, one turns the wheel and three drag the thumb.
  const int way = dice.Below(6);
  if (way == 0) return MouseClick(fader, PointIn(fader));
  if (way > 2) return Drag(fader, TPoint::From(fader.ThumbRect().ToQt().center()));
  fader.SetFocus();
  way == 1 ? KeyClick(fader, dice.Pick(kKeys)) : MouseWheel(fader, dice.Between(-3, 3));
}

void RandomUser::WorkBox(TControl& box) {
  constexpr Qt::Key kNudges[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus, Qt::Key_Minus};
  constexpr const char* kOddTexts[] = {"1:4", "2.5k", "-3dB", "20ms", "99999", "0", ".", "-", "Vox <b>", "é中"};
  MouseClick(box);
  // These boxes get a single key and no typed text.
  if (box.Name().startsWith("cvdEqFreq")) return KeyClick(box, dice.Pick(kNudges));
  // The bounds are in tenths: 120 gives -6.0 to 12.0, and 10000 gives -500.0 to 1000.0.
  const int scale = dice.Pick(std::array{120, 120, 1000, 10000});
  const QString text = dice.OneIn(4) ? dice.Pick(kOddTexts) : QString::number(dice.Between(-scale / 2, scale) / 10.0);
  // Selects the old text, so that what is typed replaces it.
  KeyClick(box, Qt::Key_A, Qt::ControlModifier);
  TypeText(box, text);
  Note('"' + text + '"');
  // Otherwise the text waits for the focus to move on.
  if (!dice.OneIn(3)) KeyClick(box, Qt::Key_Return);
}

void RandomUser::WorkGraph(LMyFFTDrawPhase& graph) {
  // These two graphs are dragged from any point, not from a handle.
  if (graph.Tag() == kGainPageInputGraph || graph.Tag() == kGainPageOutputGraph) return Drag(graph, PointIn(graph));
  const int handle = dice.OneIn(4) ? dice.Between(Plot::kLowCut, Plot::kHighCut) : dice.Below(BandCountOf(graph.Tag()));
  const TPoint at = graph.GetBlockPos(handle);
  // The handle's position is relative to the plot, the mouse's to the whole control. With the
  // plot's left edge at 30, a handle at 100 is pressed at 130.
  Drag(graph, {graph.PlotRect().Left + at.X, graph.PlotRect().Top + at.Y});
}

void RandomUser::Drag(TControl& control, TPoint from) {
  MousePress(control, from);
  TPoint to = from;
  for (int moves = dice.Between(1, 3); moves > 0; --moves) {
    // One move in ten may go far outside the control, as when a user overshoots with the button
    // held down.
    to = dice.OneIn(10) ? TPoint{dice.Between(-2000, 2000), dice.Between(-2000, 2000)} : PointIn(control);
    MouseMoveTo(control, to);
  }
  MouseRelease(control, to);
}

TPoint RandomUser::PointIn(const TControl& control) {
  return {dice.Below(control.Width()), dice.Below(control.Height())};
}

void RandomUser::Note(const QString& gesture) {
  constexpr int kKept = 40;
  trail << gesture;
  // Each call adds one entry, so dropping one is enough to keep the limit.
  if (trail.size() > kKept) trail.removeFirst();
}
