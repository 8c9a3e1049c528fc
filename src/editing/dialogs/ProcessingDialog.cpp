/*
 * Gives the processing dialogs their common life cycle: showing one calls Refresh, which runs the
 * derived Fill with sending suppressed.
 */
#include "editing/dialogs/ProcessingDialog.h"

#include "widgets/panels/UiComboBox.h"

TProcessingDialog::TProcessingDialog(const EditContext& context, CaptionKeys captions)
    : TDialog(context.Texts, &context.Window, std::move(captions)), context(context), model(context.Model) {
  connect(this, &TForm::OnShow, this, &TProcessingDialog::Refresh);
  SetKeyPreview(true);
  connect(this, &TControl::OnKeyDown, this, [this](QObject*, int& key) {
    // Escape goes to CancelControl first, and the dialog closes only if that reports nothing to
    // cancel.
    if (key == Qt::Key_Escape && !CancelControl()) Close();
  });
}

void TProcessingDialog::Refresh() {
  const SuppressSendScope quiet(model);
  Fill();
}

void TProcessingDialog::SelectNearest(const QString& list, int index) {
  auto& combo = Find<TUiComboBox>(list);
  combo.SetItemIndex(std::clamp(index, 0, combo.Count() - 1));
}
