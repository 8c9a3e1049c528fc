#pragma once

#include "common/Dialog.h"

/// The about box: the program's title and version.
class TfmAbout : public TDialog {
  Q_OBJECT

 public:
  TfmAbout(const LanguageTexts& texts, QWidget* parent);

 private:
  void btnOKClick() { Close(); }
};
