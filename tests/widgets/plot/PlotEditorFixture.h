// A live plot with its property editor open beside it.
#pragma once

#include "PlotFixture.h"
#include "widgets/plot/editor/PlotEditor.h"
#include "widgets/plot/editor/controls/EditorChoices.h"
#include "widgets/plot/editor/controls/EditorEdit.h"
#include "widgets/plot/editor/controls/EditorListBox.h"
#include "widgets/plot/editor/controls/EditorPageControl.h"

/// Turns to every page that the control lies on.
inline void Reveal(TControl& control) {
  for (TControl* holder = &control; holder; holder = holder->Parent())
    if (auto* sheet = qobject_cast<TEditorTabSheet*>(holder))
      if (auto* pages = qobject_cast<TEditorPageControl*>(sheet->Parent())) pages->SetActivePage(*sheet);
}

inline void Enter(TEditorEdit& edit, const QString& text) {
  edit.SelectAll();
  TypeText(edit, text);
  KeyClick(edit, Qt::Key_Return);
}

template <class Plot>
struct PlotEditorFixtureOf : PlotFixtureOf<Plot> {
  PlotEditorFixtureOf() { this->plot.SetEditorFormStyle(ipfsStayOnTop); }

  /// Opens the editor at the first use.
  TPlotEditorForm& Editor() {
    if (!this->plot.EditorForm()) {
      this->plot.Master().EditProperties();
      ShowAndActivate(*this->plot.EditorForm());
    }
    return *this->plot.EditorForm();
  }
  /// The control of that name, with its page in front.
  template <class T = TControl>
  T& Field(const QString& name) {
    T& control = Editor().template Find<T>(name);
    Reveal(control);
    return control;
  }
  TEditorEdit& Edit(const QString& name) { return Field<TEditorEdit>(name); }
  TEditorComboBox& Combo(const QString& name) { return Field<TEditorComboBox>(name); }
  TEditorListBox& List(const QString& prefix) { return Field<TEditorListBox>(prefix + "ListBox"); }
  void Click(const QString& name) { MouseClick(Field(name)); }
};
