// Colour schemes for a class of control, read from the files CLASS.xml (preset) and CLASSUser.xml (the user's own).
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "widgets/plot/core/PlotClasses.h"

/// The folders of the two files; an empty one is the current directory.
struct TThemePaths {
  QString Preset;
  QString User;
};

/// From the machine's settings, unless the user's name a folder.
TThemePaths GetThemePaths();

struct TPlotScheme {
  QString Name;
  std::shared_ptr<TPlotSchemeList> Lines;  // a TPlotPresetSchemeList or a TPlotUserSchemeList

  bool IsUser() const { return Lines->IsUser(); }
};

/// The dotted path before the first "=" and the value from the second character after it: "Color = 255" gives
/// "Color" and "255".
void SplitSchemeLine(const QString& line, QString& name, QString& value);

struct TPlotThemeCategory {
  QString Name;
  std::vector<TPlotScheme> Schemes;
};

class TPlotThemes {
 public:
  /// Replaces the categories. A missing file is no error; a malformed one throws EException and changes nothing.
  void Load(const QString& className, const TThemePaths& paths);
  const std::vector<TPlotThemeCategory>& Categories() const { return categories; }
  /// Throws EException for an index out of range.
  const TPlotScheme& Scheme(int categoryIndex, int schemeIndex) const;

 private:
  void LoadSchemeFile(const QString& path, bool isUser);
  TPlotThemeCategory& GetThemeCategory(const QString& name);

  std::vector<TPlotThemeCategory> categories;
};
