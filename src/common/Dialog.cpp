/*
 * Connects the captioning during construction, because slots run in the order in which they were
 * connected.
 */
#include "common/Dialog.h"

TDialog::TDialog(const LanguageTexts& texts, QWidget* parent, CaptionKeys captions) : TForm(parent), texts(texts) {
  connect(this, &TForm::OnShow, this,
          [this, captions = std::move(captions)] { this->texts.ApplyCaptions(*this, captions); });
}
