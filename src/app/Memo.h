#pragma once

#include "platform/Form.h"

/// The message list: a text that a button empties.
class TfmMemo : public TForm {
  Q_OBJECT

 public:
  explicit TfmMemo(QWidget* parent);

 private:
  void bnClearMemoClick();
};
