// Qt's own texts: the buttons and questions of the file, print and message dialogs.
#pragma once

#include <QLocale>

/// Shows Qt's texts in the language of `locale`, from the system's translations of Qt, and in Qt's own English for an
/// English locale. Answers false when the system has no translation for it, so that they stay English.
/// `locale` also becomes the default locale, so that what Qt words by locale follows it, such as the kinds of files in
/// the file dialog; an English one brings back the default that was in force before the language first changed.
bool UseQtTranslations(const QLocale& locale);

/// The default locale, but the one beneath it while a language change has replaced it. The code page of names goes by
/// this one, since the names in a device and in files do not change with the language of the texts.
QLocale LocaleBeneathLanguage();
