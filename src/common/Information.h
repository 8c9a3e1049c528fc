#pragma once

#include "common/Dialog.h"

/// The information box: one message and OK.
class TfmInformation : public TDialog {
  Q_OBJECT

 public:
  explicit TfmInformation(const LanguageTexts& texts, QWidget* parent = nullptr);

  /// Shows the text of `key`, modally. A box that is already open only changes its message.
  void Inform(const QString& key);
  /// The same with the places %1 and %2 of the text filled, in one pass, with two texts that are shown as they stand.
  void Inform(const QString& key, const QString& first, const QString& second);
  QString Message() const { return lbMessage->Caption(); }

 private:
  void btnOKClick() { Close(); }

  TControl* lbMessage;
};
