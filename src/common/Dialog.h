#pragma once

#include "common/LanguageTexts.h"
#include "platform/CodePage.h"
#include "platform/Form.h"

/// A window that captions itself in the current language each time it is shown, before its own OnShow handler runs.
class TDialog : public TForm {
  Q_OBJECT

 public:
  /// `TDialog(texts, parent, {{"", "SID_ABOUT"}, {"btnOK", "SID_EXIT_OK"}})`; the derived class then loads its form.
  TDialog(const LanguageTexts& texts, QWidget* parent, CaptionKeys captions);

  QString LookupText(const QString& key) const { return texts.LookupText(key); }
  /// Typed text as the device keeps names and passwords: the whole text in the system code page, with "?" for each
  /// character that it lacks.
  static QByteArray WideToAnsi(QStringView text) { return ToCodePage(text); }

 private:
  const LanguageTexts& texts;
};
