#pragma once

#include "common/Dialog.h"

/// A scrolling document of the device's serial control codes. There is one in Chinese and one in English.
class TfmRs232Code : public TDialog {
  Q_OBJECT

 public:
  TfmRs232Code(const LanguageTexts& texts, QWidget* parent, const QString& resource = "Rs232Code.xml");

 private:
  void FormResize();
  void FormKeyDown(TForm& sender, int& key);
  void FormClose();
};

class TfmRs232CodeEnglish : public TfmRs232Code {
  Q_OBJECT

 public:
  TfmRs232CodeEnglish(const LanguageTexts& texts, QWidget* parent)
      : TfmRs232Code(texts, parent, "Rs232CodeEnglish.xml") {}
};
