#pragma once

#include "common/Dialog.h"

/// What tells one question from another.
struct QuestionLayout {
  QString Name;
  QString MessageKey;
  QString TitleKey = "SID_INFO_TITLE";
  QString OkKey = "SID_EXIT_OK";
  QString CancelKey = "SID_EXIT_CANCEL";
  QString MessageLabel = "lbMessage";
  QString CancelButton = "bnCancel";
};

/// A question with OK (btnOK, Enter) and Cancel (Esc). Either answer closes it and then raises its signal.
class TQuestionDialog : public TDialog {
  Q_OBJECT

 public:
  TQuestionDialog(const LanguageTexts& texts, QWidget* parent, const QuestionLayout& layout);

 signals:
  void Confirmed();
  void Cancelled();

 private:
  void btnOKClick();
  void bnCancelClick();
};
