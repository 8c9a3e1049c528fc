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

/// Qt 6 asks for the kinds of entries in the file dialog ("Folder", "Drive") under a context of its own, which the
/// system's translations of Qt do not have yet; they hold them under the file dialog's, where earlier versions of Qt
/// looked. This answers the new context from the old one.
class TFileKindTexts : public QTranslator {
 public:
  explicit TFileKindTexts(const QTranslator& qt) : qt(qt) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    return qt.translate("QFileDialog", sourceText, disambiguation, n);
  }

 private:
  const QTranslator& qt;
};

}  // namespace

bool UseQtTranslations(const QLocale& locale) {
  auto& held = LanguageLocale();
  // A default that something else set after the last change is the one beneath from now on.
  if (!held || QLocale() != held->Chosen) held = TLanguageLocale{QLocale(), QLocale()};
  const bool english = locale.language() == QLocale::English;
  held->Chosen = english ? held->Beneath : locale;
  QLocale::setDefault(held->Chosen);

  static std::unique_ptr<QTranslator> installed, fileKinds;
  for (auto* translator : {&installed, &fileKinds}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  if (english) return true;
  auto translator = std::make_unique<QTranslator>();
  // "qt" gathers the translations of every Qt module that has one.
  if (!translator->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  // The translator installed last is asked first, so where Qt's own translations come to have the new context, theirs
  // is taken.
  fileKinds = std::make_unique<TFileKindTexts>(*translator);
  QCoreApplication::installTranslator(fileKinds.get());
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

QLocale LocaleBeneathLanguage() {
  const auto& held = LanguageLocale();
  return held && QLocale() == held->Chosen ? held->Beneath : QLocale();
}
