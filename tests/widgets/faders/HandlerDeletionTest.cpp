// Every control of this library lets the handler of any of its events delete it, its panel or a control beside it.
#include <QEnterEvent>

#include "Sheet.h"
#include "support/ui/HandlerDeletions.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/led/LedButtons.h"
#include "widgets/faders/pictures/PictureBox.h"
#include "widgets/faders/progress/LevelProgressBar.h"
#include "widgets/faders/richtext/RtfLabel.h"
#include "widgets/faders/rounded/RoundedEdit.h"
#include "widgets/faders/splash/SplashProgress.h"

namespace {

// Events that a fader raises while it paints, where Qt itself cannot let the widget go.
const QStringList kNotSwept = {"OnDrawTick", "OnGetTickMarkText", "OnGetTrackLabelText"};

// Each subject gives a name, a factory that builds a fresh control, the pokes that make it raise
// events, and a list of event names set apart for it, with the reason beside the entry.
// CommonPokesAnd joins the pokes shared by the controls to the ones a single type needs. A poke
// made of several steps must expect its control to vanish after any of them.
TEST(HandlerDeletions, AControlTouchesNothingThatAHandlerOfItsEventsDeleted) {
  // The pokes below count on this geometry and state. Position 50 of 100 leaves room for the +3
  // step, for the 30 pixel drag to the right and for the track press beyond the thumb.
  const auto fader = MakeControl<TFader>([](TFader& fader) {
    fader.SetBounds(0, 0, 200, 40);
    // The maximum goes first, so that 50 lies inside the range when it is set.
    fader.SetMax(100);
    fader.SetPosition(50);
    // Without visible buttons the clicks 3 pixels from either end would have no button to hit.
    fader.Buttons().SetVisible(true);
    fader.SetTrackHint(true);
  });
  const SweepSubject subjects[] = {
      {"TFader",
       fader,
       CommonPokesAnd({On<TFader>("position from code", [](TFader& fader) { fader.SetPosition(fader.Position() + 3); }),
                       On<TFader>("drag the thumb",
                                  [](TFader& fader) {
                                    // QPointer turns null when the fader is destroyed, while the
                                    // reference would dangle. The press, the move and the release
                                    // can each run a handler that deletes the fader, so the
                                    // pointer is checked before every further use.
                                    const QPointer<TFader> alive(&fader);
                                    // The centre is copied before the press, because the later
                                    // steps still need the starting point and the thumb moves with
                                    // the drag.
                                    const TPoint thumb = fader.ThumbRect().Center();
                                    MousePress(fader, thumb);
                                    if (alive) MouseMoveTo(fader, {thumb.X + 30, thumb.Y}, {});
                                    if (alive) MouseRelease(fader, {thumb.X + 30, thumb.Y});
                                  }),
                       On<TFader>("hold the track until it repeats",
                                  [](TFader& fader) {
                                    const QPointer<TFader> alive(&fader);
                                    // The press lands 40 pixels right of the thumb's edge at the
                                    // thumb's mid-height, on the track and not on the thumb, and
                                    // stays down so that the repeat can start.
                                    MousePress(fader, {fader.ThumbRect().Right + 40, fader.ThumbRect().Center().Y});
                                    // The start is read after the press, so a step made by the
                                    // press itself does not count. From a start of 60 the wait
                                    // ends at 62 or more, when the fader is gone, or after three
                                    // seconds. Its result is dropped, since running out of time is
                                    // no failure here. The 0 for a deleted fader is never
                                    // compared, because the wait tests the pointer first.
                                    const int start = alive ? fader.Position() : 0;
                                    (void)WaitFor([&] { return !alive || fader.Position() > start + 1; }, 3000);
                                    if (alive) MouseRelease(fader, {fader.Width() - 40, fader.ThumbRect().Center().Y});
                                  }),
                       On<TFader>("the end buttons",
                                  [](TFader& fader) {
                                    const QPointer<TFader> alive(&fader);
                                    // At the size of 200 by 40 the two clicks fall at (3, 20) and
                                    // (197, 20). The second also needs Width and Height from the
                                    // fader, hence the check before it.
                                    MouseClick(fader, {3, fader.Height() / 2});
                                    if (alive) MouseClick(fader, {fader.Width() - 3, fader.Height() / 2});
                                  })}),
       {}},
      {"TRoundedEdit",
       MakeControl<TRoundedEdit>([](TRoundedEdit& box) {
         box.SideButtons().Add().Picture().Assign(SolidPicture(12, 12, clRed));
         // The sizes are updated after the picture is assigned, so that they can take it into
         // account. The side button poke then clicks the centre of SideButtonRect(0).
         box.SideButtons().UpdateSizes();
       }),
       CommonPokesAnd({On<TRoundedEdit>("typing", [](TRoundedEdit& box) { TypeText(box, "12"); }),
                       On<TRoundedEdit>("text from code", [](TRoundedEdit& box) { box.SetText(box.Text() + "3"); }),
                       On<TRoundedEdit>("pointer over the edit",
                                        [](TRoundedEdit& box) {
                                          const QPointer<TRoundedEdit> alive(&box);
                                          // The enter event goes straight to the inner edit, so
                                          // the test does not depend on where the real pointer is.
                                          QEnterEvent enter(QPointF(2, 2), QPointF(2, 2),
                                                            box.mapToGlobal(QPointF(2, 2)));
                                          // sendEvent delivers before it returns, so the event may
                                          // live on the stack and a handler's deletion has already
                                          // happened by the next line.
                                          QApplication::sendEvent(&box.Edit(), &enter);
                                          QEvent leave(QEvent::Leave);
                                          // The edit is reached through the box, so even asking
                                          // for it is allowed only while the box exists.
                                          if (alive) QApplication::sendEvent(&box.Edit(), &leave);
                                        }),
                       On<TRoundedEdit>("side button",
                                        [](TRoundedEdit& box) { MouseClick(box, box.SideButtonRect(0).Center()); })}),
       {"OnMouseActivate"}},  // a press reaches the edit inside, which does not pass this one on
      {"TRoundedControlPanel",
       MakeControl<TRoundedControlPanel>([](TRoundedControlPanel& panel) {
         // The panel gets a definite size, so that its side button has a place to be clicked.
         panel.SetBounds(0, 0, 120, 30);
         panel.SideButtons().Add().Picture().Assign(SolidPicture(12, 12, clRed));
         panel.SideButtons().UpdateSizes();
       }),
       CommonPokesAnd({On<TRoundedControlPanel>(
           "side button", [](TRoundedControlPanel& panel) { MouseClick(panel, panel.SideButtonRect(0).Center()); })}),
       {}},
      {"TLedToggleButton", MakeControl<TLedToggleButton>(), CommonPokes(), {}},
      {"TLedPushButton", MakeControl<TLedPushButton>(), CommonPokes(), {}},
      {"TPictureBox", MakeControl<TPictureBox>(), CommonPokes(), {}},
      {"TLevelProgressBar",
       MakeControl<TLevelProgressBar>(),
       CommonPokesAnd({On<TLevelProgressBar>("position from code",
                                             [](TLevelProgressBar& bar) { bar.SetPosition(bar.Position() + 10); })}),
       {}},
      {"TRTFLabel", MakeControl<TRTFLabel>(), CommonPokes(), {}},
      {"TSplashProgressBar",
       MakeControl<TSplashProgressBar>(),
       CommonPokesAnd({On<TSplashProgressBar>("position from code", [](TSplashProgressBar& bar) { bar.Next(); }),
                       On<TSplashProgressBar>("eased position",
                                              [](TSplashProgressBar& bar) {
                                                const QPointer<TSplashProgressBar> alive(&bar);
                                                // Animation is switched on before the position
                                                // changes, so that the move by 30 is eased. The wait
                                                // then keeps going until the easing stops or a
                                                // handler has deleted the bar, and it tests the
                                                // pointer before it asks the bar.
                                                bar.SetProgressAnimation(true);
                                                bar.SetPosition(bar.Position() + 30);
                                                (void)WaitFor([&] { return !alive || !bar.AnimationInProgress(); },
                                                              3000);
                                              })}),
       {"OnChange"}},  // raised only by the splash screen
  };
  // The events in kNotSwept are handed over once for all subjects, unlike the lists inside the
  // entries.
  SweepSubjects(subjects, kNotSwept);
}

// A press that its window ends, while Qt walks the window's widgets to tell them.
TEST(HandlerDeletions, APressThatTheWindowEndsLetsTheHandlerDeleteItsVictims) {
  // The pair type is spelled out because the factories build different controls and the loop needs
  // one common type: a function that takes the parent widget and returns a TControl.
  for (const auto& [name, make] : std::initializer_list<std::pair<const char*, std::function<TControl&(QWidget&)>>>{
           {"TFader", MakeControl<TFader>([](TFader& fader) { fader.SetBounds(0, 0, 200, 40); })},
           {"TLedToggleButton", MakeControl<TLedToggleButton>()},
           {"TRoundedControlPanel", MakeControl<TRoundedControlPanel>()}}) {
    // The poke names repeat for each control, so the trace adds the control's name to a failure
    // message.
    SCOPED_TRACE(name);
    // Every way of ending the press is run against every control, with OnCaptureLost as the single
    // event named.
    for (const Poke& poke : CapturesEndedByTheWindow()) SweepPath(poke.Name, make, poke, {"OnCaptureLost"});
  }
}

}  // namespace
