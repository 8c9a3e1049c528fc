/*
 * Runs an editor page that pairs a list of objects of one kind with controls for the selected one.
 * A selection passes through SelectionChanged to Refresh, which shows the object's values; a
 * changed control takes the opposite way through Apply, which stores the page in the object. The
 * form reports insertions and removals, and the list has to hear of them because its entries point
 * to the live objects.
 */
#include "widgets/plot/editor/ObjectPage.h"

#include <QScopeGuard>

#include "platform/Properties.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/editor/PlotEditor.h"
#include "widgets/plot/editor/controls/EditorButton.h"
#include "widgets/plot/editor/controls/EditorChoices.h"
#include "widgets/plot/editor/controls/EditorEdit.h"
#include "widgets/plot/editor/controls/EditorListBox.h"
#include "widgets/plot/editor/controls/EditorPageControl.h"

// Prefix() reads info, so info must stay declared before list and binding, which are initialized
// with it.
TObjectPage::TObjectPage(TPlotEditorForm& form, const TObjectPageInfo& info)
    : form(form),
      info(info),
      list(form.Find<TEditorListBox>(Prefix() + "ListBox")),
      binding(form, form.Master(), Prefix(), QString(info.Properties).split(' '), [this] { Apply(); }) {
  TPlotObjectOwnedManager& manager = *form.Master().ManagerOf(Kind());
  for (int i = 0; i < manager.Count(); ++i) list.AddObject({}, &manager.ObjectAt(i));
  // This selects without showing anything; the values appear with the next Refresh.
  list.SetItemIndex(0);
  ConnectList();
  if (!info.AddButton) return;
  // The list is not touched here: the new object comes back through the form's OnInsert handler
  // and ObjectInserted.
  connect(&form.Find<TControl>(info.AddButton), &TControl::OnClick, this, [&manager] { manager.Add(); });
  connect(&form.Find<TControl>(Prefix() + "RemoveButton"), &TControl::OnClick, this, [this] {
    if (const TPlotObject* object = Selected()) this->form.RemoveObject(*object);
  });
}

void TObjectPage::ConnectList() {
  connect(&list, &TControl::OnClick, this, [this] { SelectionChanged(); });
  connect(&list, &TEditorListBox::OnGetData, this,
          [this](QObject*, int index, bool& drawColorBox, TColor& color, QString& text) {
            // Entries are added with an empty text, and the name is fetched here for drawing. A
            // repaint is therefore enough to show a new name or color.
            auto& object = static_cast<TPlotObject&>(*list.Object(index));
            text = object.Name();
            // An object of another class, which only InsertObject puts into a list, may lack the swatch's property.
            const std::optional<TProperty> swatch =
                info.Swatch ? TProperty::Find(object, QString(info.Swatch)) : std::nullopt;
            drawColorBox = swatch.has_value();
            if (swatch) color = swatch->Get().value<TColor>();
          });
}

TPlotObject* TObjectPage::Selected() const { return static_cast<TPlotObject*>(list.SelectedObject()); }

void TObjectPage::Open(const TPlotObject& object) {
  form.Find<TEditorPageControl>("PageControl").SetActivePage(form.Find<TEditorTabSheet>(Prefix() + "TabSheet"));
  list.SetItemIndex(list.IndexOfObject(&object));
  SelectionChanged();
}

void TObjectPage::Refresh() {
  TPlotObject* const object = Selected();
  EnableControls(object != nullptr);
  if (object) binding.Show(*object);
  // The list's own name begins with the prefix, so EnableControls greys it too when nothing is
  // selected. As long as it has entries it must stay usable, or no object could be selected again.
  list.SetEnabled(list.Count() > 0);
  list.Repaint();
  // Comes last so that a derived page can restrict what was enabled above, as the label page does
  // for the title.
  Refreshed();
}

void TObjectPage::EnableControls(bool enable) { form.EnableControls(Prefix(), enable); }

void TObjectPage::Apply() {
  TPlotObject* const object = Selected();
  if (!object) return;
  const TPlotMasterManager::Delivery delivery(form.Master());
  // A value that the object refuses must not stay on the page, where it would fail every later change too.
  auto showRefusal = qScopeGuard([this] { Refresh(); });
  binding.Store(*object);
  // From here on the values are accepted, and AfterApply decides how much is shown anew; the list
  // is repainted in any case.
  showRefusal.dismiss();
  list.Repaint();
  if (info.AfterApply == TPageRefresh::OwnPage) Refresh();
  if (info.AfterApply == TPageRefresh::AllPages) form.UpdateAll();
}

void TObjectPage::ObjectInserted(TPlotObject& object) {
  list.AddObject({}, &object);
  list.SelectLast();
  SelectionChanged();
}

// Afterwards the page shows whatever the list has selected then, or is emptied if that is nothing.
void TObjectPage::ObjectRemoved(const TPlotObject& object) {
  list.DeleteObjectIndex(&object);
  SelectionChanged();
}

TAxisPage::TAxisPage(TPlotEditorForm& form, const TObjectPageInfo& info) : TObjectPage(form, info) {
  for (const QString subject : {"Cursor", "Legend"})
    connect(&form.Find<TControl>(Prefix() + subject + "CopyDefaultButton"), &TControl::OnClick, this,
            [this, subject] { CopyDefault(subject); });
}

// Copies between controls, not objects: for "Cursor", the text of "LabelsPrecision" goes to
// "CursorPrecision", each after the page's prefix. The date format is the exception, its source
// having no "Labels" in the name.
void TAxisPage::CopyDefault(const QString& subject) {
  const QString from = Prefix() + "Labels", to = Prefix() + subject;
  for (const char* name : {"FormatStyle", "PrecisionStyle"})
    form.Find<TEditorComboBox>(to + name).SetAsInteger(form.Find<TEditorComboBox>(from + name).AsInteger());
  for (const char* name : {"Precision", "MinLength"})
    form.Find<TEditorEdit>(to + name).SetAsString(form.Find<TEditorEdit>(from + name).AsString());
  form.Find<TEditorComboBox>(to + "DateTimeFormat")
      .SetAsString(form.Find<TEditorComboBox>(Prefix() + "DateTimeFormat").AsString());
  form.Find<TEditorCheckBox>(to + "MinLengthAutoAdjust")
      .SetAsBoolean(form.Find<TEditorCheckBox>(from + "MinLengthAutoAdjust").AsBoolean());
  // Until now the axis is unchanged; this stores the copied values with the rest of the page.
  Apply();
}

void TLabelPage::Refreshed() {
  // Refresh has enabled the button for any selected label, so the title has to be excepted
  // afterwards.
  form.Find<TControl>("LabelRemoveButton").SetEnabled(Selected() && !form.IsTitle(*Selected()));
}
