#pragma once

#include <QHash>
#include <QObject>
#include <vector>

/// The values are the tags of the language menu's items. ChineseBIG5 has no table of its own and reads as ChineseGB.
enum class TLanguage { ChineseGB, ChineseBIG5, English };

/// The component of that name shows the text of that key. An empty name is the window itself.
struct CaptionKey {
  QString Component;
  QString Key;
};
using CaptionKeys = std::vector<CaptionKey>;

class TControl;

/// The current language and its texts by key. There is one for the whole run, and it starts in English.
class LanguageTexts : public QObject {
  Q_OBJECT

 public:
  LanguageTexts();

  TLanguage Language() const { return language; }
  void SetLanguage(TLanguage value);

  /// The line after the first line of the table that equals `key` in any letter case; without one, the first line.
  QString LookupText(const QString& key) const;
  /// Sets the Caption of controls and menu items below `window`. Throws EException for a name that does not exist.
  void ApplyCaptions(TControl& window, const CaptionKeys& captions) const;

 signals:
  void LanguageChanged();

 private:
  void LoadTable();

  TLanguage language = TLanguage::English;
  QHash<QString, QString> textAfter;  // by case-folded line
  QString firstLine;
};
