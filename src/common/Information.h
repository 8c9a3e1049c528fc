#pragma once

#include "common/Dialog.h"

/// The information box: one message and OK.
class TfmInformation : public TDialog {
  Q_OBJECT

 public:
  explicit TfmInformation(const LanguageTexts& texts, QWidget* parent = nullptr);

  /// Shows the text of `key`, modally. A box that is already open only changes its message.
  void Inform(const QString& key);
  QString Message() const { return lbMessage->Caption(); }

 private:
  void btnOKClick() { Close(); }

  TControl* lbMessage;
};
