// Colour schemes for a class of control, read from the files CLASS.xml (preset) and CLASSUser.xml (the user's own).
#pragma once

#include <QStringList>
#include <vector>

/// The folders of the two files; an empty one is the current directory.
struct TThemePaths {
  QString Preset;
  QString User;
};

/// From the machine's settings, unless the user's name a folder.
TThemePaths GetThemePaths();

struct TPlotScheme {
  QString Name;
  bool IsUser = false;
  std::vector<std::pair<QString, QString>> Properties;  // dotted path and value
};

struct TPlotThemeCategory {
  QString Name;
  std::vector<TPlotScheme> Schemes;
};

class TPlotThemes {
 public:
  /// Replaces the categories. A missing file is no error; a malformed one throws EException.
  void Load(const QString& className, const TThemePaths& paths);
  const std::vector<TPlotThemeCategory>& Categories() const { return categories; }
  /// Throws EException for an index out of range.
  const TPlotScheme& Scheme(int categoryIndex, int schemeIndex) const;

 private:
  void LoadSchemeFile(const QString& path, bool isUser);
  TPlotThemeCategory& GetThemeCategory(const QString& name);

  std::vector<TPlotThemeCategory> categories;
};
