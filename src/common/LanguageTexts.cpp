/*
 * Reads a table in which each line is the key to the line after it, and sets captions from it by
 * component name.
 */
#include "common/LanguageTexts.h"

#include "platform/Control.h"
#include "platform/Files.h"
#include "platform/QtTranslations.h"

LanguageTexts::LanguageTexts() { LoadTable(); }

void LanguageTexts::SetLanguage(TLanguage value) {
  // The exchange stores the new value and yields the old one, so choosing the current language
  // again reloads nothing and sends no signal.
  if (std::exchange(language, value) == value) return;
  LoadTable();
  UseQtTranslations(value == TLanguage::English ? QLocale(QLocale::English)
                                                : QLocale(QLocale::Chinese, QLocale::China));
  // Sent last, so that receivers who look up their texts again already read the new table.
  emit LanguageChanged();
}

void LanguageTexts::LoadTable() {
  const QStringList lines = ReadLines(language == TLanguage::English ? ":/texts/English.txt" : ":/texts/ChineseGB.txt");
  firstLine = lines.first();
  // Without this, a key that only the previous language has would still be found.
  textAfter.clear();
  // Backwards, so that the first of two equal lines is the one that stays.
  for (qsizetype i = lines.size() - 1; i >= 0; --i) textAfter.insert(lines[i].toCaseFolded(), lines.value(i + 1));
}

QString LanguageTexts::LookupText(const QString& key) const { return textAfter.value(key.toCaseFolded(), firstLine); }

void LanguageTexts::ApplyCaptions(TControl& window, const CaptionKeys& captions) const {
  for (const auto& [name, key] : captions) {
    QObject& component = name.isEmpty() ? window : window.Find<QObject>(name);
    component.setProperty("Caption", LookupText(key));
  }
}
