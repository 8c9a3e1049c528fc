// The controls that open a dialog to get their value. Each raises OnChange when the user has confirmed one.
#pragma once

#include "widgets/plot/editor/controls/EditorButton.h"
#include "widgets/plot/editor/controls/EditorEdit.h"

class TPlotFileDialog;

/// A swatch of Color with a "..." button.
class TEditorColorPicker : public TControl, public TEditorControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnChange)
  INHERITED_PUBLISHED(TabOrder, Color)
  DECLARED_DEFAULT(Color, clRed)

  explicit TEditorColorPicker(QWidget* parent = nullptr);
  void PickColor();
  void Disable() override { SetEnabled(false); }
  void Enable() override { SetEnabled(true); }
  void DblClick() override;

 signals:
  void OnChange(QObject* sender);

 protected:
  void Paint(TCanvas& canvas) override;
  void Resized() override;

 private:
  TEditorButton* button;
};

class TEditorPicker : public TEditorButton {
  Q_OBJECT

 public:
  using TEditorButton::TEditorButton;
  /// Opens the dialog; true when the user confirmed.
  virtual bool Execute() = 0;
  void Click() override;

 signals:
  void OnChange(QObject* sender);

 protected:
  void ReportPick();
};

/// Font is the value that it picks; its caption is drawn in the parent's font.
class TEditorFontPicker : public TEditorPicker {
  Q_OBJECT
  DECLARED_DEFAULT(ParentFont, false)

 public:
  explicit TEditorFontPicker(QWidget* parent = nullptr);
  bool Execute() override { return PickFont(); }
  bool PickFont();

 protected:
  TFont CaptionFont() const override { return Parent() ? Parent()->Font() : TFont(); }
};

/// The properties are those of TPlotFileDialog. A FileName that names a folder proposes "Untitled" in it.
class TEditorFilePicker : public TEditorPicker {
  Q_OBJECT
  PUBLISHED_THEN(QString, FileName, , {})
  PUBLISHED_THEN(QString, Filter, , {})
  PUBLISHED_THEN(QString, DefaultExt, , {})
  PUBLISHED_THEN(QString, DefaultDir, , {})  // counts at the first use only

  using TEditorPicker::TEditorPicker;
  /// Shows the prepared dialog and answers true when the user confirmed; empty, the dialog's own Execute.
  std::function<bool(TPlotFileDialog& dialog)> RunDialog;

 protected:
  void Prepare(TPlotFileDialog& dialog);
  template <class Dialog>
  bool Run(Dialog& dialog) {
    return RunDialog ? RunDialog(dialog) : dialog.Execute();
  }

 private:
  bool defaultDirUsed = false;
};

class TEditorOpenPicker : public TEditorFilePicker {
  Q_OBJECT
  PUBLISHED_THEN(bool, FileMustExist, , false)
  PUBLISHED_THEN(bool, AllowMultiSelect, , false)
  PUBLISHED_THEN(QStringList, Files, , {})

  explicit TEditorOpenPicker(QWidget* parent = nullptr);
  bool Execute() override { return PickFile(); }
  bool PickFile();
};

class TEditorSavePicker : public TEditorFilePicker {
  Q_OBJECT
  PUBLISHED_THEN(int, FilterIndex, , 0)  // counted from 1; 0 is the first too

  explicit TEditorSavePicker(QWidget* parent = nullptr);
  bool Execute() override { return PickFile(); }
  bool PickFile();
};

PUBLISHED_ENUM(TValueConverterPageType, ivcptInterval, ivcptDateTime, ivcptPrice32nd);

/// Opens the value converter on the number in an edit, or on DateTime without one.
class TEditorValueConverterPicker : public TEditorPicker {
  Q_OBJECT
  ALSO_PUBLISHED_EVENTS(TranslationMethod)
  PUBLISHED_REFERENCE(TEditorEdit, Associate)
  PUBLISHED_THEN(double, DateTime, , 0)
  PUBLISHED_THEN(TValueConverterPageType, DefaultPage, , ivcptInterval)

  explicit TEditorValueConverterPicker(QWidget* parent = nullptr);
  bool Execute() override;
  /// Replaces what TranslationMethod did before with `method`.
  void SetTranslationMethod(const TFormTranslationMethod& method);

 signals:
  /// Given the converter before it is shown, so that its texts can be translated.
  void TranslationMethod(QObject* sender, TForm& form);

 protected:
  void PropertyChanged() override { PlaceBesideEdit(*this, FAssociate); }
};
