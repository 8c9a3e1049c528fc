// The colour, font and file dialogs as components. Execute shows one modally over its owner's window and answers true
// when the user confirmed; otherwise the properties stay as they were.
//
// A Filter holds pairs of a description and a pattern: "Data (*.dat)|*.dat|All Files (*.*)|*.*".
#pragma once

#include "platform/Component.h"
#include "platform/Font.h"

class TPlotColorDialog : public TComponent {
  Q_OBJECT
  PUBLISHED_ABOUT()
  PUBLISHED_THEN(TColor, Color, , clBlack)

  using TComponent::TComponent;
  /// Throws EInvalidCast unless the owner is a widget.
  bool Execute();
};

class TPlotFontDialog : public TComponent {
  Q_OBJECT
  PUBLISHED_ABOUT()
  PUBLISHED_THEN(TFont, Font, , {})

  using TComponent::TComponent;
  /// Throws EInvalidCast unless the owner is a widget.
  bool Execute();
};

/// What the two file dialogs share. Without a window among their owners they answer false at once.
class TPlotFileDialog : public TComponent {
  Q_OBJECT
  PUBLISHED_ABOUT()
  PUBLISHED_THEN(QString, FileName, , {})
  PUBLISHED_THEN(QString, Filter, , {})
  PUBLISHED_THEN(QString, DefaultExt, , {})  // without its dot
  PUBLISHED_THEN(QString, DefaultDir, , {})

  using TComponent::TComponent;
  /// The filter as the file dialog takes it: one "description (patterns)" for each pair.
  QStringList MakeDialogFilter() const;
};

class TPlotOpenDialog : public TPlotFileDialog {
  Q_OBJECT
  PUBLISHED_THEN(bool, FileMustExist, , false)
  PUBLISHED_THEN(bool, AllowMultiSelect, , false)
  Q_PROPERTY(QStringList Files READ Files)

  using TPlotFileDialog::TPlotFileDialog;
  /// The full paths of the last choice; empty after a cancelled one.
  const QStringList& Files() const { return files; }
  bool Execute();
  /// The full paths of the chosen names: each that is not a full path already lies in `folder`.
  static QStringList SplitMultiSelect(const QString& folder, const QStringList& names);

 private:
  QStringList files;
};

class TPlotSaveDialog : public TPlotFileDialog {
  Q_OBJECT
  PUBLISHED_THEN(int, FilterIndex, , 1)  // counted from 1
  Q_PROPERTY(QString ReturnExt READ ReturnExt)

  using TPlotFileDialog::TPlotFileDialog;
  /// The ending of the chosen filter, such as ".csv" or ".*".
  const QString& ReturnExt() const { return returnExt; }
  /// A name without the chosen filter's ending gets it, and the overwrite question is asked about that name.
  bool Execute();
  /// Takes the patterns, such as "*.txt" and "*.*", out of Filter, in order.
  void BuildFilterPatterns();
  const QStringList& FilterPatterns() const { return filterPatterns; }

 private:
  QStringList filterPatterns;
  QString returnExt;
};
