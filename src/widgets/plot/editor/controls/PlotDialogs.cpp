#include "widgets/plot/editor/controls/PlotDialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/Dialogs.h"
#include "widgets/plot/core/PlotUtilities.h"

REGISTER_CLASS(TPlotColorDialog);
REGISTER_CLASS(TPlotFontDialog);
REGISTER_CLASS(TPlotOpenDialog);
REGISTER_CLASS(TPlotSaveDialog);

namespace {

QWidget* OwnerWindow(const QObject& component) {
  const auto* owner = qobject_cast<QWidget*>(component.parent());
  if (!owner) throw EInvalidCast();
  return owner->window();
}

QStringList PatternsOf(const QString& filter) { return filter.split('|').filter(QRegularExpression(R"(^\*)")); }

void Prepare(QFileDialog& dialog, const TPlotFileDialog& settings) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // keeps the program's palette
  UseFileTypesByName(dialog);
  dialog.setNameFilters(settings.MakeDialogFilter());
  dialog.setDirectory(settings.DefaultDir().isEmpty() ? QDir::currentPath() : settings.DefaultDir());
  if (!settings.FileName().isEmpty()) dialog.selectFile(settings.FileName());
}

/// Counted from 1.
int ChosenFilter(const QFileDialog& dialog) {
  return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

bool IsDefinite(const QString& ending) { return !ending.isEmpty() && !ending.contains('*'); }

QString Completed(const QString& path, const QString& ending, const QString& defaultExt) {
  if (IsDefinite(ending)) return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
  return defaultExt.isEmpty() || QFileInfo(path).fileName().contains('.') ? path : path + '.' + defaultExt;
}

/// Runs a held dialog's loop: false when it was cancelled, or when the dialog or `component` went meanwhile.
template <class Dialog>
bool Confirmed(const THeldDialog<Dialog>& dialog, const QPointer<QObject>& component) {
  return dialog.Lives() && dialog->exec() == QDialog::Accepted && dialog.Lives() && component;
}

}  // namespace

/// Qt finds a filter's patterns in the brackets that end it, and takes "*.*" to need a dot.
QStringList TPlotFileDialog::MakeDialogFilter() const {
  const QStringList parts = FFilter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = QString(parts[i]).remove(QRegularExpression(R"(\s*\([^()]*\)\s*$)"));
    filters.append(description + " (" + QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ') + ')');
  }
  return filters;
}

bool TPlotColorDialog::Execute() {
  const QPointer<QObject> self(this);
  QWidget* const window = OwnerWindow(*this);
  // The colour dialog reads its custom colours from Qt's shared settings when they are first asked for.
  const TSettingsOfThisRun settings;
  for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::white);
  const THeldDialog<QColorDialog> dialog(window);
  dialog->setOptions(QColorDialog::DontUseNativeDialog);
  dialog->setCurrentColor(ToQColor(FColor).rgb());
  if (!Confirmed(dialog, self)) return false;
  const QColor chosen = dialog->selectedColor();
  if (chosen.isValid()) FColor = FromQColor(chosen);
  return chosen.isValid();
}

bool TPlotFontDialog::Execute() {
  const QPointer<QObject> self(this);
  const THeldDialog<QFontDialog> dialog(OwnerWindow(*this));
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  QFont start = FFont.ToQt();
  start.setPointSize(std::max(1, FFont.Size));
  dialog->setCurrentFont(start);
  const QString startFamily = dialog->currentFont().family();

  // Qt's font dialog has no colour of its own. It goes with the dialog.
  auto& color = *new TPlotColorDialog(&*dialog);
  color.SetColor(FFont.Color);
  if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
    connect(buttons->addButton("Color...", QDialogButtonBox::ResetRole), &QPushButton::clicked, &color,
            &TPlotColorDialog::Execute);
  if (!Confirmed(dialog, self)) return false;

  const QFont chosen = dialog->selectedFont();
  // An installed font may only stand in for the name, which is kept unless the user picked another.
  if (chosen.family() != startFamily) FFont.Name = chosen.family();
  FFont.Size = chosen.pointSize();
  FFont.Color = color.Color();
  FFont.Style.Include(fsBold, chosen.weight() > QFont::Normal);
  FFont.Style.Include(fsItalic, chosen.italic());
  FFont.Style.Include(fsUnderline, chosen.underline());
  FFont.Style.Include(fsStrikeOut, chosen.strikeOut());
  return true;
}

bool TPlotOpenDialog::Execute() {
  files.clear();
  QWidget* const window = iGetParentForm(*this);
  if (!window) return false;
  const TSettingsOfThisRun settings;
  const QPointer<QObject> self(this);
  const THeldDialog<QFileDialog> dialog(window);
  dialog->setFileMode(FAllowMultiSelect ? QFileDialog::ExistingFiles
                      : FFileMustExist  ? QFileDialog::ExistingFile
                                        : QFileDialog::AnyFile);
  Prepare(*dialog, *this);
  if (!Confirmed(dialog, self)) return false;
  const QString ending = PatternsOf(FFilter).value(ChosenFilter(*dialog) - 1).mid(1);
  for (const QString& path : SplitMultiSelect(dialog->directory().absolutePath(), dialog->selectedFiles())) {
    const bool asTyped = FDefaultExt.isEmpty() || QFileInfo::exists(path) || !QFileInfo(path).suffix().isEmpty();
    files.append(asTyped ? path : Completed(path, ending, FDefaultExt));
  }
  FFileName = files.value(0);
  return true;
}

bool TPlotSaveDialog::Execute() {
  QWidget* const window = iGetParentForm(*this);
  if (!window) return false;
  const TSettingsOfThisRun settings;
  const QPointer<QObject> self(this);
  const THeldDialog<QFileDialog> dialog(window);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  Prepare(*dialog, *this);
  dialog->selectNameFilter(dialog->nameFilters().value(FFilterIndex - 1));
  BuildFilterPatterns();
  while (Confirmed(dialog, self)) {
    const int chosen = ChosenFilter(*dialog);
    const QString ending = filterPatterns.value(chosen - 1).mid(1);
    const QString path = Completed(dialog->selectedFiles().value(0), ending, FDefaultExt);
    // The question's own loop may take the window or this component too.
    const bool mayOverwrite = MayOverwrite(window, path);
    if (!self) return false;
    if (!mayOverwrite) continue;
    FFileName = path;
    FFilterIndex = chosen;
    returnExt = ending;
    return true;
  }
  return false;
}

void TPlotSaveDialog::BuildFilterPatterns() { filterPatterns = PatternsOf(FFilter); }

// Qt hands over the chosen names as a list, and full paths already; a name of its own lies in the folder.
QStringList TPlotOpenDialog::SplitMultiSelect(const QString& folder, const QStringList& names) {
  QStringList paths;
  for (const QString& name : names) paths.append(QFileInfo(name).isAbsolute() ? name : QDir(folder).filePath(name));
  return paths;
}
