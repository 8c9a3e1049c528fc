#include "widgets/plot/editor/PlotEditorHost.h"

#include <QScopeGuard>

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/editor/PlotEditor.h"
#include "widgets/plot/editor/controls/EditorPageControl.h"

TPlotEditorHost::TPlotEditorHost(TPlotComponent& plot) : plot(plot) {}

// Also a closed editor that is still waiting to be freed must go before the plot's objects do.
TPlotEditorHost::~TPlotEditorHost() { qDeleteAll(plot.findChildren<TPlotEditorForm*>(Qt::FindDirectChildrenOnly)); }

TPlotEditorForm* TPlotEditorHost::Form() const { return form; }

void TPlotEditorHost::CreateEditorForm() {
  form = new TPlotEditorForm(plot);
  form->SetFormTranslationMethod([this](TForm& converter) { plot.TranslateForm(converter); });
  plot.TranslateForm(*form);
  for (TEditorPageControl* pages : form->findChildren<TEditorPageControl*>())
    pages->SetTabIndex(pageIndices.value(pages->Name()));
  QObject::connect(form, &TForm::OnClose, form, [this] { EditorClosed(); });
}

void TPlotEditorHost::Open(const TPlotObject* object) {
  if (!form) CreateEditorForm();
  // A handler or the modal loop may destroy the plot, and this host and the form with it.
  const QPointer<TPlotEditorForm> editor = form;
  editor->UpdateAll();
  if (object && object->Kind() != TPlotObjectKind::Label) editor->OpenPageOf(*object);
  if (editor->IsModal()) return;

  const bool modal = plot.EditorFormStyle() == ipfsModal && !editor->isVisible();
  const auto freeModal = qScopeGuard([&] {
    if (modal) delete editor.data();
  });
  emit plot.OnAfterOpenEditor(editor);
  if (!editor) return;
  if (modal) return void(editor->ShowModal());
  editor->SetFormStyle(fsStayOnTop);
  editor->Show();
}

void TPlotEditorHost::EditorClosed() {
  for (const TEditorPageControl* pages : form->findChildren<TEditorPageControl*>())
    pageIndices[pages->Name()] = pages->TabIndex();
  // This runs inside the form's own notice, so it is freed afterwards.
  if (!form->IsModal()) form->deleteLater();
  form.clear();
}
