/*
 * Applies a text replacement to a whole form, and reports a control's change to its window.
 * TranslateForm starts one recursion at the form itself, so captions, menus and nested controls go
 * through the same steps.
 */
#include "widgets/plot/editor/controls/EditorForm.h"

#include "widgets/plot/editor/controls/EditorChoices.h"

namespace {

using TReplacer = std::function<QString(const QString&)>;

// A failed cast arrives here as null, so TranslateControl can try both kinds on any control.
template <class Choice>
void TranslateItems(Choice* choice, const TReplacer& replacementOf) {
  if (!choice) return;
  QStringList items = choice->Items();
  std::ranges::transform(items, items.begin(), replacementOf);
  choice->SetItems(items);
}

void TranslateControl(TControl& control, const TReplacer& replacementOf) {
  if (!control.Caption().isEmpty()) control.SetCaption(replacementOf(control.Caption()));
  TranslateItems(qobject_cast<TEditorRadioGroup*>(&control), replacementOf);
  TranslateItems(qobject_cast<TEditorComboBox*>(&control), replacementOf);
  for (const TPopupMenu* menu : control.findChildren<TPopupMenu*>(Qt::FindDirectChildrenOnly))
    for (TMenuItem* item : menu->Items()) item->SetCaption(replacementOf(item->Caption()));
  for (TControl* child : control.Controls()) TranslateControl(*child, replacementOf);
}

}  // namespace

TCustomEditorForm::TCustomEditorForm(QWidget* parent) : TForm(parent) { FColor = clBtnFace; }

// Parts of a derived class are already destroyed by now, so a handler may use only this base and
// its Qt children.
TCustomEditorForm::~TCustomEditorForm() { emit OnDestroy(this); }

void TranslateForm(TForm& form, const TReplacer& replacementOf) { TranslateControl(form, replacementOf); }

void NotifyEditorForm(const TControl& control) {
  if (auto* form = qobject_cast<TCustomEditorForm*>(control.window())) form->UserChange();
}
