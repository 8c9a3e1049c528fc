/*
 * Finds the theme folders in the settings and reads colour schemes from XML files into categories.
 * Load reads the preset file first and the user's second, so within a category the user's schemes
 * follow the presets. The parser moves forward through one stream: it peeks at a piece to decide
 * whether a list goes on, and Expect then consumes the closing tag. Each scheme keeps its
 * properties as "name = value" lines, which SplitSchemeLine takes apart again.
 */
#include "widgets/plot/core/PlotThemes.h"

#include <QDir>
#include <QSettings>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PlotXmlStream.h"

namespace {

QString ThemePath(const QString& key) {
  // The user's scope comes first, and the first folder that is not blank wins.
  for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
    try {
      RequireReadableSettings(scope, "korvex44", "themes");
    } catch (const EFileError&) {
      continue;  // as for a store that cannot be read
    }
    const QString path = QSettings(scope, "korvex44", "themes").value(key).toString().trimmed();
    if (!path.isEmpty()) return path.endsWith('/') ? path : path + '/';
  }
  return {};
}

void Expect(TPlotXMLMemoryStream& stream, const QString& piece) {
  if (stream.GetNextPiece() != piece) throw EException("Error Loading Scheme. XML File Malformed");
}

TPlotScheme ReadScheme(TPlotXMLMemoryStream& stream, bool isUser) {
  stream.GotoElementStart("Scheme");
  TPlotScheme scheme{stream.GetElement("Name"), {}};
  if (isUser)
    scheme.Lines = std::make_shared<TPlotUserSchemeList>();
  else
    scheme.Lines = std::make_shared<TPlotPresetSchemeList>();
  stream.GotoElementStart("Properties");
  // The peeked piece is a tag name until the closing tag begins with a slash. Spaces before a tag
  // would count as a piece of text, which matches no element, so the search runs to the end of the
  // stream and throws.
  for (QString name = stream.PeekNextPiece(); !name.startsWith('/'); name = stream.PeekNextPiece()) {
    const QString value = stream.GetElement(name);
    if (!name.isEmpty()) scheme.Lines->append(name + " = " + value);
  }
  Expect(stream, "/Properties");
  Expect(stream, "/Scheme");
  return scheme;
}

}  // namespace

void SplitSchemeLine(const QString& line, QString& name, QString& value) {
  const qsizetype at = line.indexOf('=');
  name = line.left(at < 0 ? line.size() : at).trimmed();
  // Skips the "=" and the one space that ReadScheme writes after it, and keeps further spaces as
  // part of the value. Without "=" the whole line is the name.
  value = at < 0 ? QString() : line.mid(at + 2);
}

TThemePaths GetThemePaths() { return {ThemePath("Preset Theme Path"), ThemePath("User Defined Theme Path")}; }

void TPlotThemes::Load(const QString& className, const TThemePaths& paths) {
  // A malformed file leaves the categories as they were.
  std::vector<TPlotThemeCategory> before = std::exchange(categories, {});
  try {
    LoadSchemeFile(QDir(paths.Preset).filePath(className + ".xml"), false);
    LoadSchemeFile(QDir(paths.User).filePath(className + "User.xml"), true);
  } catch (...) {
    categories = std::move(before);
    throw;
  }
}

void TPlotThemes::LoadSchemeFile(const QString& path, bool isUser) {
  if (!QFile::exists(path)) return;
  TPlotXMLMemoryStream stream(ReadFile(path));
  stream.GotoElementStart("SchemeTypes");
  while (stream.PeekNextPiece() == "SchemeType") {
    stream.GotoElementStart("SchemeType");
    // The reference points into the vector and holds only until another category is added, so it
    // is fetched anew for each SchemeType.
    TPlotThemeCategory& category = GetThemeCategory(stream.GetElement("Name"));
    while (stream.PeekNextPiece() == "Scheme") category.Schemes.push_back(ReadScheme(stream, isUser));
    Expect(stream, "/SchemeType");
  }
  Expect(stream, "/SchemeTypes");
}

TPlotThemeCategory& TPlotThemes::GetThemeCategory(const QString& name) {
  // Ignoring case lets the user's file extend a preset category; the spelling met first stays.
  for (TPlotThemeCategory& category : categories)
    if (category.Name.compare(name, Qt::CaseInsensitive) == 0) return category;
  return categories.emplace_back(TPlotThemeCategory{name, {}});
}

// The category index must be checked before it is used to reach the schemes. The reference
// returned lasts until the next Load.
const TPlotScheme& TPlotThemes::Scheme(int categoryIndex, int schemeIndex) const {
  iCheckIndex(categoryIndex, static_cast<int>(categories.size()));
  const std::vector<TPlotScheme>& schemes = categories[categoryIndex].Schemes;
  iCheckIndex(schemeIndex, static_cast<int>(schemes.size()));
  return schemes[schemeIndex];
}
