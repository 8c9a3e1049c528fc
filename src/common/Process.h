#pragma once

#include "common/Dialog.h"

class TLevelProgressBar;

/// The progress window of the long device sequences. The user cannot close it; whoever shows it does.
class TfmProcess : public TDialog {
  Q_OBJECT

 public:
  explicit TfmProcess(const LanguageTexts& texts, QWidget* parent = nullptr);

  /// Sets the status to the text of `statusKey` and the bar to 0 of `maximum`, without showing the window.
  void Prepare(const QString& statusKey, int maximum);

  QString Status() const { return StatusBar->Caption(); }
  void SetStatus(const QString& text) { StatusBar->SetCaption(text); }
  int Maximum() const;
  int Position() const;
  void SetPosition(int position);

 private:
  TLevelProgressBar* ProgressBar;
  TControl* StatusBar;
};
