/*
 * Loads the form with the handler that empties its text already in place.
 */
#include "app/Memo.h"

#include "platform/TextControls.h"

TfmMemo::TfmMemo(QWidget* parent) : TForm(parent) {
  THandlers handlers;
  ADD_HANDLER(handlers, bnClearMemoClick);
  Load("Memo.xml", handlers);
}

void TfmMemo::bnClearMemoClick() { Find<TMemo>("Memo").Clear(); }
