/*
 * Makes different questions from one form by renaming its controls as the layout says. The
 * captions are applied by those new names on showing, so the constructor must have renamed the
 * controls by then.
 */
#include "common/QuestionDialog.h"

TQuestionDialog::TQuestionDialog(const LanguageTexts& texts, QWidget* parent, const QuestionLayout& layout)
    : TDialog(texts, parent,
              {{"", layout.TitleKey},
               {layout.MessageLabel, layout.MessageKey},
               {"btnOK", layout.OkKey},
               {layout.CancelButton, layout.CancelKey}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, btnOKClick);
  ADD_HANDLER(handlers, bnCancelClick);
  Load("Question.xml", handlers);
  setObjectName(layout.Name);
  findChild<TControl*>("lbMessage")->setObjectName(layout.MessageLabel);
  CancelControl()->setObjectName(layout.CancelButton);
}

void TQuestionDialog::btnOKClick() {
  SetModalResult(mrOk);
  Close();
  // Raised after closing, so receivers run when the question has already been put away.
  emit Confirmed();
}

void TQuestionDialog::bnCancelClick() {
  Close();
  emit Cancelled();
}
