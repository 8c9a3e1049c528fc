#pragma once

#include "platform/Form.h"

class TListBox;
class TrafficLog;

/// The traffic window: what is written to and read from the device while it is shown, on any link, in hexadecimal.
class TfmHidData : public TForm {
  Q_OBJECT

 public:
  explicit TfmHidData(TrafficLog& log, QWidget* parent = nullptr);
  ~TfmHidData() override;

 private:
  void FormShow();
  void FormHide();
  void bnClearClick();

  TrafficLog& log;
  TListBox* hbHidData;
};
