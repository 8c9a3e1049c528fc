// Message boxes and file dialogs. All are modal and show their texts as plain text.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

class QFileDialog;

/// A dialog or form made on the heap for one modal run, and freed when this goes unless its parent took it along
/// first: a handler may delete the parent inside the dialog's loop, and the dialog with it. Ask Lives() after the run.
template <class Dialog>
class THeldDialog {
 public:
  /// Made with `arguments`, its parent among them.
  template <class... Arguments>
  explicit THeldDialog(Arguments&&... arguments) : dialog(new Dialog(std::forward<Arguments>(arguments)...)) {}
  THeldDialog(const THeldDialog&) = delete;
  THeldDialog& operator=(const THeldDialog&) = delete;
  ~THeldDialog() { delete dialog.data(); }
  Dialog& operator*() const { return *dialog; }
  Dialog* operator->() const { return dialog; }
  bool Lives() const { return !dialog.isNull(); }

 private:
  QPointer<Dialog> dialog;
};

enum class TMessageKind { Plain, Information, Warning, Error };

/// A plain message is titled with the program's title, or with the application's name until a title is set.
void ShowMessage(QWidget* parent, const QString& text, TMessageKind kind = TMessageKind::Plain);
/// The application's name is the window class by which the desktop groups the program's windows with its launcher,
/// so the name and version that a plain message shows are set apart.
void SetProgramTitle(const QString& title);
/// True when no such file exists or the user agrees to replace it. Asked in Qt's words, so in the language of Qt's
/// translations.
bool MayOverwrite(QWidget* parent, const QString& path);

struct TFileDialogOptions {
  QString Title = {};
  QString Filter = {};  // "Preset (*.prs);;All files (*)"
  QString FileName = {};
  /// Saving: the ending, without its dot, for a name that has none. Empty takes the chosen filter's.
  QString DefaultExtension = {};
  /// Saving: DefaultExtension replaces whatever ending was typed.
  bool ForceExtension = false;
};

/// Qt's file dialogs keep their history, last folder and column widths in settings that every program of the desktop
/// shares, and this program stores no settings. While one of these lives, those settings lie in a folder that lasts
/// for this run only, so that a later dialog of the same run still finds them. Make it before the dialog and let it
/// end after the dialog, which writes them as it goes.
///
/// Qt reads the system's settings as fallbacks of the user's. Where one of those files cannot be read at once (a pipe,
/// a file of the system whose read waits), the system's settings lie in this run's folder too while this lives;
/// afterwards they lie in the first of the system's folders, where QSettings writes them, because Qt can be told one
/// folder only.
class TSettingsOfThisRun {
 public:
  TSettingsOfThisRun();
  ~TSettingsOfThisRun();
  TSettingsOfThisRun(const TSettingsOfThisRun&) = delete;
  TSettingsOfThisRun& operator=(const TSettingsOfThisRun&) = delete;

 private:
  /// Where the system's settings go back to, when they were moved.
  std::optional<QString> systemFolder;
};

/// Gives `dialog` icons and types of files by their names and kinds alone. Qt's own would guess the type of a file
/// with an ending that it does not know from the file's content, on the window's thread, as soon as a name is typed,
/// and a pipe or a file of the system whose read waits would hold the window up.
void UseFileTypesByName(QFileDialog& dialog);

/// Nothing when the user cancels.
std::optional<QString> AskOpenFileName(QWidget* parent, const TFileDialogOptions& options);
/// The name with its final ending. The overwrite question is asked about that name, and No returns to the dialog.
std::optional<QString> AskSaveFileName(QWidget* parent, const TFileDialogOptions& options);
