// A picker of the plot editor opens a dialog with a loop of its own. A handler that deletes the picker with deleteLater
// while the dialog is open, from a timer say, has that done by the dialog's loop: the pick then ends without a change,
// and nothing freed is touched, which the address sanitizer checks.
#include <QDialog>

#include "PlotFixture.h"
#include "widgets/plot/editor/controls/EditorPickers.h"

namespace {

struct Pick {
  const char* Name;
  std::function<QWidget&(TestForm&, int& changes)> Make;
  std::function<void(QWidget&)> Run;
};

template <class Picker>
std::function<QWidget&(TestForm&, int&)> MakePicker() {
  return [](TestForm& form, int& changes) -> QWidget& {
    auto& picker = form.Add<Picker>();
    QObject::connect(&picker, &Picker::OnChange, &form, [&changes] { ++changes; });
    return picker;
  };
}

void Execute(QWidget& picker) { static_cast<TEditorPicker&>(picker).Execute(); }

TEST(EditorPickerDeletion, APickerDeletedWhileItsDialogIsOpenEndsThePick) {
  const Pick picks[] = {
      {"colour", MakePicker<TEditorColorPicker>(),
       [](QWidget& picker) { picker.findChild<TEditorButton*>()->Click(); }},
      {"font", MakePicker<TEditorFontPicker>(), Execute},
      {"file to open", MakePicker<TEditorOpenPicker>(), Execute},
      {"file to save", MakePicker<TEditorSavePicker>(), Execute},
      {"value", MakePicker<TEditorValueConverterPicker>(), Execute},
  };
  for (const Pick& pick : picks) {
    SCOPED_TRACE(pick.Name);
    TestForm form;
    int changes = 0;
    const QPointer<QWidget> picker = &pick.Make(form, changes);
    const auto open = [&] { return QApplication::activeModalWidget() && QApplication::activeModalWidget() != &form; };
    const auto remove = When(open, [&] {
      picker->deleteLater();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // A dialog of the form's own outlives the picker; its answer counts for nothing now.
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(QDialog::Accepted);
    });
    pick.Run(*picker);
    EXPECT_FALSE(picker);
    EXPECT_EQ(changes, 0);
  }
}

}  // namespace
