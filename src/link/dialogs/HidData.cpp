/*
 * Shows the traffic log line by line and keeps the newest line selected. The window is the log's
 * listener only between FormShow and FormHide.
 */
#include "link/dialogs/HidData.h"

#include "link/transport/TrafficLog.h"
#include "platform/TextControls.h"

TfmHidData::TfmHidData(TrafficLog& log, QWidget* parent) : TForm(parent), log(log) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormShow);
  ADD_HANDLER(handlers, FormHide);
  ADD_HANDLER(handlers, bnClearClick);
  Load("HidData.xml", handlers);
  hbHidData = &Find<TListBox>("hbHidData");
}

// The listener captures this window, so it must not outlive it.
TfmHidData::~TfmHidData() { Hide(); }

void TfmHidData::FormShow() {
  log.SetListener([this](const QString& line) {
    hbHidData->Add(line);
    hbHidData->SetItemIndex(hbHidData->Count() - 1);
  });
}

void TfmHidData::FormHide() { log.SetListener({}); }

void TfmHidData::bnClearClick() { hbHidData->SetItems({}); }
