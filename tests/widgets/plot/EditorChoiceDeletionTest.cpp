// The plot editor's check box and radio group raise three events back to back for one change. A handler of any of
// them may delete the control, its panel or the control beside it, as the rule for widgets says; nothing freed is
// touched afterwards, which the address sanitizer checks.
#include "PlotFixture.h"
#include "widgets/plot/editor/controls/PlotCheckBox.h"
#include "widgets/plot/editor/controls/PlotRadioGroup.h"

namespace {

using Connect = std::function<void(TInstrument&, const std::function<void()>&)>;

// One way to change a control. FromCode decides how the handler deletes its victim, ByUser whether
// OnChangeUser is to be expected.
struct Change {
  const char* Name;
  std::function<void(TInstrument&)> Run;
  /// Called from code, outside any event: a handler's modal loop frees there what it deleted with deleteLater.
  bool FromCode;
  /// Raises OnChangeUser: a change by a key's or the mouse's release.
  bool ByUser = !FromCode;
};

// A kind of control with what the test needs to make it, listen to it and change it. Events and
// controls pass as TInstrument, so one loop serves both kinds.
struct Subject {
  const char* Class;
  std::function<TInstrument&(QWidget&)> Make;
  std::vector<std::pair<const char*, Connect>> Events;  // those of one change, in their order
  std::vector<Change> Changes;
};

template <class Control>
Subject SubjectOf(const char* name, std::function<void(Control&)> setUp, std::vector<Change> changes) {
  const auto on = [](auto event) -> Connect {
    return [event](TInstrument& control, const std::function<void()>& handler) {
      // The control is the connection's context, so the connection ends with it. The lambda holds
      // its own copy of the handler, because the reference passed in may not last.
      QObject::connect(static_cast<Control*>(&control), event, &control, [handler] { handler(); });
    };
  };
  return {name,
          [setUp](QWidget& parent) -> TInstrument& {
            auto& control = *new Control(&parent);
            control.SetBounds(10, 10, 120, 60);
            control.show();
            setUp(control);
            return control;
          },
          {{"OnChangeProtected", on(&TInstrument::OnChangeProtected)},
           {"OnChange", on(&Control::OnChange)},
           {"OnChangeUser", on(&Control::OnChangeUser)}},
          std::move(changes)};
}

template <class Control>
Change Code(const char* name, std::function<void(Control&)> run) {
  return {name, [run](TInstrument& control) { run(static_cast<Control&>(control)); }, true};
}

// Leaves ByUser to its default, which is true here as FromCode is false. The down key therefore
// spells out both flags.
Change Input(const char* name, std::function<void(TInstrument&)> run) { return {name, std::move(run), false}; }

// Goes through each event, change and victim. The check box gives 3 + 3 + 2 pairs of event and
// change and the radio group 3 + 3 + 1, so three victims make 45 runs.
TEST(EditorChoiceDeletion, AChangeHandlerMayDeleteTheControlItsPanelOrItsNeighbour) {
  const auto center = [](TInstrument& control) { return TPoint::From(control.rect().center()); };
  const Subject subjects[] = {
      SubjectOf<TPlotCheckBox>("check box", [](TPlotCheckBox&) {},
                               {Code<TPlotCheckBox>("SetChecked", [](TPlotCheckBox& box) { box.SetChecked(true); }),
                                Input("click", [center](TInstrument& box) { MouseClick(box, center(box)); }),
                                Input("space",
                                      [](TInstrument& box) {
                                        box.SetFocus();
                                        KeyClick(box, Qt::Key_Space);
                                      })}),
      SubjectOf<TPlotRadioGroup>(
          "radio group",
          [](TPlotRadioGroup& group) {
            group.SetItems({"One", "Two", "Three"});
          },
          {Code<TPlotRadioGroup>("SetItemIndex", [](TPlotRadioGroup& group) { group.SetItemIndex(1); }),
           Input("click",
                 [](TInstrument& group) { MouseClick(group, static_cast<TPlotRadioGroup&>(group).ItemCenter(2)); }),
           {"down key, which changes on the press, not by the user's release",
            [](TInstrument& group) {
              group.SetFocus();
              KeyClick(group, Qt::Key_Down);
            },
            false, false}}),
  };
  enum Victim { Itself, Panel, Neighbour };
  const char* const victims[] = {"the control", "its panel", "the control beside it"};
  for (const Subject& subject : subjects)
    for (const auto& [eventName, connect] : subject.Events)
      for (const Change& change : subject.Changes)
        for (const Victim victim : {Itself, Panel, Neighbour}) {
          // No such event comes for these changes, so the handler would never run and the count of
          // one below would fail.
          if (!change.ByUser && QString(eventName) == "OnChangeUser") continue;
          SCOPED_TRACE(QString("%1, %2 by %3, deleting %4")
                           .arg(subject.Class, eventName, change.Name, victims[victim])
                           .toStdString());
          // Each run needs a new form, since the one before has lost a control or its whole panel.
          TestForm form;
          auto* const panel = new TControl(form.ChildHost());
          panel->SetBounds(20, 20, 400, 200);
          panel->show();
          TInstrument& control = subject.Make(*panel);
          TInstrument& neighbour = subject.Make(*panel);
          // Both controls are made at left 10 and 120 wide. At 200 the neighbour is clear of the
          // first, which ends at 130, so it does not cover the place that is clicked.
          neighbour.SetLeft(200);
          // A QPointer becomes null when its widget is destroyed, which lets the handler and the
          // checks below ask whether the victim still exists.
          const QPointer<QWidget> target = victim == Itself ? &control : victim == Panel ? panel : &neighbour;
          const QPointer<TInstrument> alive(&control);
          int heard = 0;
          connect(control, [&] {
            // Counts every call but deletes once, so a second call would show up in the count
            // without a second deletion.
            if (heard++ > 0 || !target) return;
            if (change.FromCode)
              DeleteLaterInAModalLoop(*target);
            else
              target->deleteLater();
          });
          change.Run(control);
          EXPECT_EQ(heard, 1) << "the handler ran once";
          // deleteLater just posts an event, and the test does not return to an event loop here.
          // Pending deletions are therefore carried out by hand before the victim is checked.
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          EXPECT_FALSE(target) << "the victim has gone";
          // The control is left when the neighbour was the victim, and must still be able to
          // paint. Deleting the panel takes the control with it, as its child.
          if (alive) Render(*alive);
        }
}

}  // namespace
