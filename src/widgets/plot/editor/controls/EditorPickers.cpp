/*
 * Each control here runs a modal dialog in the same way: its current values are copied into a held
 * dialog, the dialog runs, and the result is taken over only if the user confirmed and the dialog
 * still lives. The new value is stored before any event goes out, so handlers read the fresh one.
 * The file pickers share Prepare for the settings that both dialogs have.
 */
#include "widgets/plot/editor/controls/EditorPickers.h"

#include "platform/Dialogs.h"
#include "widgets/plot/editor/controls/PlotDialogs.h"
#include "widgets/plot/editor/controls/ValueConverterEdit.h"

REGISTER_CLASS(TEditorColorPicker);
REGISTER_CLASS(TEditorFontPicker);
REGISTER_CLASS(TEditorOpenPicker);
REGISTER_CLASS(TEditorSavePicker);
REGISTER_CLASS(TEditorValueConverterPicker);

namespace {

constexpr int kEllipsisButtonSize = 21;

}  // namespace

TEditorColorPicker::TEditorColorPicker(QWidget* parent) : TControl(parent), button(new TEditorButton(this)) {
  FColor = clRed;
  button->SetCaption("...");
  button->SetFont({.Style = {fsBold}});
  connect(button, &TControl::OnClick, this, &TEditorColorPicker::PickColor);
  SetSize(47, kEllipsisButtonSize);
}

void TEditorColorPicker::PickColor() {
  const THeldDialog<TPlotColorDialog> dialog(this);
  dialog->SetColor(FColor);
  // The modal loop can destroy the dialog, and this picker, its owner, with it. Lives is therefore
  // asked before the dialog or a member is touched again.
  if (!dialog->Execute() || !dialog.Lives()) return;
  SetColor(dialog->Color());
  NotifyEditorForm(*this);
  emit OnChange(this);
}

void TEditorColorPicker::DblClick() {
  TControl::DblClick();
  PickColor();
}

void TEditorColorPicker::Paint(TCanvas& canvas) {
  canvas.Pen = {clWindowFrame};
  canvas.Brush = {FEnabled ? FColor : clBtnFace};
  // At the initial width of 47 the button starts at 47 - 21 = 26, so the swatch gets 25 as its
  // right edge.
  canvas.Rectangle({0, 0, button->Left() - 1, Height()});
}

void TEditorColorPicker::Resized() {
  button->SetBounds(Width() - kEllipsisButtonSize, 0, kEllipsisButtonSize, Height());
  TControl::Resized();
}

void TEditorPicker::Click() {
  TEditorButton::Click();
  // The answer is dropped here; after a click, OnChange is what tells of a confirmed pick.
  Execute();
}

void TEditorPicker::ReportPick() {
  NotifyEditorForm(*this);
  emit OnChange(this);
}

TEditorFontPicker::TEditorFontPicker(QWidget* parent) : TEditorPicker(parent) {
  FCaption = "Font";
  // Font is the picked value, so it must not follow the parent's.
  FParentFont = false;
}

bool TEditorFontPicker::PickFont() {
  const THeldDialog<TPlotFontDialog> dialog(this);
  dialog->SetFont(FFont);
  if (!dialog->Execute() || !dialog.Lives()) return false;
  SetFont(dialog->Font());
  ReportPick();
  return true;
}

void TEditorFilePicker::Prepare(TPlotFileDialog& dialog) {
  // "data/" is proposed as "data/Untitled", while "data/a.txt" goes in unchanged.
  dialog.SetFileName(FFileName.endsWith('/') ? FFileName + "Untitled" : FFileName);
  dialog.SetFilter(FFilter);
  dialog.SetDefaultExt(FDefaultExt);
  // The flag is set even if the user then cancels. Later dialogs get no DefaultDir and start from
  // the current directory or the folder in FileName.
  if (!std::exchange(defaultDirUsed, true)) dialog.SetDefaultDir(FDefaultDir);
}

TEditorOpenPicker::TEditorOpenPicker(QWidget* parent) : TEditorFilePicker(parent) { FCaption = "Open"; }

bool TEditorOpenPicker::PickFile() {
  const THeldDialog<TPlotOpenDialog> dialog(this);
  Prepare(*dialog);
  dialog->SetFileMustExist(FFileMustExist);
  dialog->SetAllowMultiSelect(FAllowMultiSelect);
  if (!Run(*dialog) || !dialog.Lives()) return false;
  FFileName = dialog->FileName();
  FFiles = dialog->Files();
  ReportPick();
  return true;
}

TEditorSavePicker::TEditorSavePicker(QWidget* parent) : TEditorFilePicker(parent) { FCaption = "Save"; }

bool TEditorSavePicker::PickFile() {
  const THeldDialog<TPlotSaveDialog> dialog(this);
  Prepare(*dialog);
  dialog->SetFilterIndex(FFilterIndex);
  if (!Run(*dialog) || !dialog.Lives()) return false;
  FFileName = dialog->FileName();
  ReportPick();
  return true;
}

TEditorValueConverterPicker::TEditorValueConverterPicker(QWidget* parent) : TEditorPicker(parent) {
  FCaption = "...";
  SetSize(kEllipsisButtonSize, kEllipsisButtonSize);
}

void TEditorValueConverterPicker::SetTranslationMethod(const TFormTranslationMethod& method) {
  // This drops every receiver of the signal, including those connected elsewhere. An empty
  // `method` therefore leaves none.
  disconnect(this, &TEditorValueConverterPicker::TranslationMethod, nullptr, nullptr);
  if (method)
    connect(this, &TEditorValueConverterPicker::TranslationMethod, this,
            [method](QObject*, TForm& form) { method(form); });
}

bool TEditorValueConverterPicker::Execute() {
  const THeldDialog<TValueConverterEditForm> form(this);
  form->ShowPage(FDefaultPage);
  emit TranslationMethod(this, *form);
  // The edit's number takes precedence over DateTime, which still receives the confirmed result
  // below.
  form->SetValue(FAssociate ? FAssociate->AsFloat() : FDateTime);
  if (!form.Lives() || form->ShowModal() != mrOk || !form.Lives()) return false;
  FDateTime = form->GetValue();
  if (FAssociate) FAssociate->SetDoubleWithEvent(FDateTime);
  emit OnChange(this);
  return true;
}
