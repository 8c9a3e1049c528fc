// Every control of this library lets the handler of any of its events delete it, its panel or a control beside it.
#include <QListWidget>

#include "support/ui/HandlerDeletions.h"
#include "support/ui/Input.h"
#include "widgets/panels/UiBmpButton.h"
#include "widgets/panels/UiButton.h"
#include "widgets/panels/UiComboBox.h"
#include "widgets/panels/UiGroupBox.h"
#include "widgets/panels/UiLabel.h"
#include "widgets/panels/UiPanel.h"
#include "widgets/panels/UiShapeButton.h"

namespace {

// Events that a control raises while it paints, where Qt itself cannot let the widget go.
const QStringList kNotSwept = {"OnPaint", "OnDrawItem", "OnMeasureItem"};

// Drops the list down and clicks the given row, as a user would. A handler of any step may delete
// the box, so a QPointer is asked before the box or its list is touched again. The list may also
// have been closed by a handler, and then there is no row to click.
void PickInList(TUiComboBox& box, int row) {
  const QPointer<TUiComboBox> alive(&box);
  box.DropDown();
  if (!alive || !box.DroppedDown()) return;
  QListWidget& list = box.List();
  // The item's rectangle is in viewport coordinates, so the mouse events go to the viewport and
  // not to the list itself.
  const TPoint at = TPoint::From(list.visualItemRect(list.item(row)).center());
  MousePress(*list.viewport(), at);
  if (alive) MouseRelease(*list.viewport(), at);
}

// Each subject joins a factory for a fresh control, the pokes that make it raise its events, and
// the events that this kind of control is not expected to raise. A control that gains or loses an
// event needs that last list changed with it.
TEST(HandlerDeletions, AControlTouchesNothingThatAHandlerOfItsEventsDeleted) {
  // Starting at item 0 makes a later pick of row 2 a real change, from alpha to gamma.
  const auto combo = [](TComboBoxStyle style) {
    return MakeControl<TUiComboBox>([style](TUiComboBox& box) {
      box.SetStyle(style);
      box.SetItems({"alpha", "beta", "gamma"});
      box.SetItemIndex(0);
    });
  };
  const Poke stateWhileDropped =
      On<TUiComboBox>("drop down and disable, or hide, the box or its panel", [](TUiComboBox& box) {
        const QPointer<TUiComboBox> alive(&box);
        // The panel is fetched while the box surely exists. Later the one QPointer guards both,
        // because deleting the panel deletes the box, its child, and clears the pointer too.
        TControl* const panel = box.Parent();
        for (const bool enabling : {true, false})
          for (TControl* target : {static_cast<TControl*>(&box), panel}) {
            // Off comes before on, so the box is dropped down when it is disabled or hidden, and
            // each round ends with the target usable again. The four rounds are the box and its
            // panel disabled, then the box and its panel hidden.
            for (const bool on : {false, true}) {
              if (alive) box.DropDown();
              if (alive) enabling ? target->SetEnabled(on) : target->SetVisible(on);
            }
          }
      });
  // Pokes of several steps ask their QPointer between steps, since the handler of one may delete
  // the box that the next would use. The items are alpha, beta and gamma, which the typed letters
  // below rely on.
  const std::vector<Poke> comboPokes = {
      On<TUiComboBox>("pick in the list", [](TUiComboBox& box) { PickInList(box, 2); }),
      On<TUiComboBox>("drop down and close",
                      [](TUiComboBox& box) {
                        const QPointer<TUiComboBox> alive(&box);
                        box.DropDown();
                        if (alive) box.CloseUp(true);
                        if (alive) box.DropDown();
                        if (alive) box.CloseUp(false);
                      }),
      On<TUiComboBox>("drop down and hide",
                      [](TUiComboBox& box) {
                        const QPointer<TUiComboBox> alive(&box);
                        box.DropDown();
                        if (alive) box.SetVisible(false);
                        if (alive) box.SetVisible(true);
                      }),
      On<TUiComboBox>("typing",
                      [](TUiComboBox& box) {
                        const QPointer<TUiComboBox> alive(&box);
                        box.SetFocus();
                        TypeText(box, "g");
                        if (alive) TypeText(box, "b");
                      }),
      On<TUiComboBox>("typing the start of another item",
                      [](TUiComboBox& box) {
                        const QPointer<TUiComboBox> alive(&box);
                        box.SetFocus();
                        // With the text emptied first, "ga" is typed as the start of gamma and is
                        // not added to alpha.
                        box.SetText({});
                        if (alive) TypeText(box, "ga");
                      }),
      On<TUiComboBox>("leaving a text that is no item",
                      [](TUiComboBox& box) {
                        const QPointer<TUiComboBox> alive(&box);
                        box.SetFocus();
                        box.SetText("zz");
                        // The focus has to go to another control of the same window for the box to
                        // notice that it is left with "zz". The window is reached through the box,
                        // so a deleted box ends the poke here.
                        if (auto* other = alive ? box.window()->findChild<TControl*>("focusCatcher") : nullptr)
                          other->SetFocus();
                      }),
      On<TUiComboBox>("items from code", [](TUiComboBox& box) {
        const QPointer<TUiComboBox> alive(&box);
        box.InsertObject(0, "zeta", 7);
        // Removes the item just inserted, so the list again holds its three original items.
        if (alive) box.Delete(0);
        if (alive) box.SetText("beta");
      })};
  const auto switchButton = [](TUiBmpButton& button) {
    button.SetGroupIndex(1);
    // Without this, a button that is alone in its group could not be released once down, and the
    // poke that toggles Down would work just once.
    button.SetAllowAllUp(true);
  };
  // The close-up that disabling or hiding a dropped-down box raises goes first, before any other input closes it.
  std::vector<Poke> comboAll = CommonPokesAnd(comboPokes);
  comboAll.insert(comboAll.begin(), stateWhileDropped);
  const SweepSubject subjects[] = {
      {"TUiPanel", MakeControl<TUiPanel>(), CommonPokes(), {}},
      {"TUiGroupBox", MakeControl<TUiGroupBox>(), CommonPokes(), {}},
      {"TUiLabel", MakeControl<TUiLabel>([](TUiLabel& label) { label.SetCaption("Label"); }), CommonPokes(), {}},
      // The box turns the wheel into steps through its items of its own.
      {"TUiComboBox", combo(csDropDown), comboAll, {"OnMouseWheelUp", "OnMouseWheelDown"}},
      // A list has no text of its own to complete or to find missing, and no edit to take a double click.
      {"TUiComboBox as a list",
       combo(csDropDownList),
       comboAll,
       {"OnDblClick", "OnMatch", "OnMouseWheelUp", "OnMouseWheelDown", "OnNotInList"}},
      {"TUiBmpButton",
       MakeControl<TUiBmpButton>(switchButton),
       CommonPokesAnd(
           {On<TUiBmpButton>("down from code", [](TUiBmpButton& button) { button.SetDown(!button.Down()); })}),
       {}},
      {"TUiButton", MakeControl<TUiButton>(), CommonPokes(), {}},
      {"TUiShapeButton", MakeControl<TUiShapeButton>(), CommonPokes(), {}},
  };
  SweepSubjects(subjects, kNotSwept);
}

// Paths on which Qt walks widgets, or the layout walks the children, while a handler deletes one of them.
TEST(HandlerDeletions, PathsThroughQtsWalksAndTheLayoutDeleteTheirVictimsSafely) {
  for (const auto& [name, make] : std::initializer_list<std::pair<const char*, std::function<TControl&(QWidget&)>>>{
           {"TUiButton", MakeControl<TUiButton>()},
           {"TUiBmpButton", MakeControl<TUiBmpButton>()},
           {"TUiShapeButton", MakeControl<TUiShapeButton>()}}) {
    SCOPED_TRACE(name);
    // Here the braces name the events that the path is swept for, whereas in a subject above they
    // name those left out.
    for (const Poke& poke : CapturesEndedByTheWindow()) SweepPath(poke.Name, make, poke, {"OnCaptureLost"});
  }

  const auto combo = MakeControl<TUiComboBox>([](TUiComboBox& box) {
    box.SetItems({"alpha", "beta", "gamma"});
    box.SetItemIndex(0);
  });
  SweepPath("the form hidden and closed with the list dropped down", combo,
            On<TControl>("drop down, hide the form, drop down, close it",
                         [](TControl& control) {
                           const QPointer<TUiComboBox> box = static_cast<TUiComboBox*>(&control);
                           // The first round hides the form and the second closes it. The form is
                           // shown again after each, because a list can drop down only from a
                           // visible box.
                           for (const bool closing : {false, true}) {
                             if (box) box->DropDown();
                             if (box) closing ? box->ParentForm()->Close() : box->ParentForm()->Hide();
                             if (box) ShowFormAgain(*box->ParentForm());
                           }
                         }),
            {"OnSelEndCancel", "OnCloseUp", "OnDropDown"});

  // An AutoSize panel fits itself to a child from inside the child's SetBounds.
  const auto autoSized = MakeControl<TUiPanel>([](TUiPanel& panel) {
    panel.SetAutoSize(true);
    (new TControl(&panel))->SetBounds(4, 4, 30, 20);
  });
  SweepPath("an AutoSize panel fits a child that moves", autoSized,
            On<TControl>("a child grows",
                         [](TControl& control) {
                           TControl* const child = control.Controls().front();
                           // Growing from 30 by 20 to 55 by 29 forces the panel to refit itself
                           // while the child's SetBounds is still running, which is where the
                           // panel's resize handlers may delete it.
                           child->SetBounds(4, 4, child->Width() + 25, child->Height() + 9);
                         }),
            {"OnResize", "OnCanResize", "OnConstrainedResize"});

  // The parent's resize anchors each child, and realigns those with an Align, through each child's SetBounds.
  const Poke panelResized = On<TControl>("the panel grows", [](TControl& control) {
    // The control under test is the child here, and its parent is what grows.
    TControl& panel = *control.Parent();
    panel.SetBounds(panel.Left(), panel.Top(), panel.Width() + 31, panel.Height() + 17);
  });
  SweepPath("anchoring the children", MakeControl<TUiPanel>([](TUiPanel& panel) {
              // Held at all four sides, the child grows by the same 31 and 17 as the panel and so
              // raises its own resize events.
              panel.SetAnchors({akLeft, akTop, akRight, akBottom});
            }),
            panelResized, {"OnResize", "OnCanResize", "OnConstrainedResize"});
  // A child aligned to the top takes the panel's new width, so a realignment resizes it too.
  SweepPath("realigning the children", MakeControl<TUiPanel>([](TUiPanel& panel) { panel.SetAlign(alTop); }),
            panelResized, {"OnResize", "OnCanResize", "OnConstrainedResize"});
}

}  // namespace
