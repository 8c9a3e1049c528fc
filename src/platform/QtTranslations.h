// Qt's own texts: the buttons and questions of the file, print and message dialogs.
#pragma once

#include <QLocale>

/// Shows Qt's texts in the language of `locale`, from the system's translations of Qt, and in Qt's own English for an
/// English locale. Answers false when the system has no translation for it, so that they stay English.
bool UseQtTranslations(const QLocale& locale);
