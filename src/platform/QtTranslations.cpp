#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <optional>

namespace {

/// The default locale that a language change made, and the one that it replaced.
struct TLanguageLocale {
  QLocale Chosen;
  QLocale Beneath;
};

std::optional<TLanguageLocale>& LanguageLocale() {
  static std::optional<TLanguageLocale> held;
  return held;
}

}  // namespace

bool UseQtTranslations(const QLocale& locale) {
  auto& held = LanguageLocale();
  // A default that something else set after the last change is the one beneath from now on.
  if (!held || QLocale() != held->Chosen) held = TLanguageLocale{QLocale(), QLocale()};
  const bool english = locale.language() == QLocale::English;
  held->Chosen = english ? held->Beneath : locale;
  QLocale::setDefault(held->Chosen);

  static std::unique_ptr<QTranslator> installed;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  if (english) return true;
  auto translator = std::make_unique<QTranslator>();
  // "qt" gathers the translations of every Qt module that has one.
  if (!translator->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

QLocale LocaleBeneathLanguage() {
  const auto& held = LanguageLocale();
  return held && QLocale() == held->Chosen ? held->Beneath : QLocale();
}
