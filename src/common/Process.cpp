/*
 * Shows a status text and a bar that the caller moves. Only the title is captioned on showing, so
 * a status set beforehand by Prepare stays.
 */
#include "common/Process.h"

#include "widgets/faders/progress/LevelProgressBar.h"

TfmProcess::TfmProcess(const LanguageTexts& texts, QWidget* parent) : TDialog(texts, parent, {{"", "SID_PROCESS"}}) {
  Load("Process.xml");
  ProgressBar = &Find<TLevelProgressBar>("ProgressBar");
  StatusBar = &Find<TControl>("StatusBar");
}

void TfmProcess::Prepare(const QString& statusKey, int maximum) {
  SetStatus(LookupText(statusKey));
  // The position goes back first, so that one left from a longer run does not meet a smaller
  // maximum.
  ProgressBar->SetPosition(0);
  ProgressBar->SetMax(maximum);
}

int TfmProcess::Maximum() const { return ProgressBar->Max(); }

int TfmProcess::Position() const { return ProgressBar->Position(); }

void TfmProcess::SetPosition(int position) { ProgressBar->SetPosition(position); }
