/*
 * Selects the test signal with radio buttons, whose Tags are the source numbers, and a list of
 * sine frequencies. Either control ends in rbAnalogInClick, which sends source and frequency
 * together.
 */
#include "editing/dialogs/TestTone.h"

#include "platform/BasicControls.h"
#include "widgets/panels/UiComboBox.h"

TfmTest::TfmTest(const EditContext& context)
    : TProcessingDialog(context, {{"", "SID_TEST_TITLE"},
                                  {"rbAnalogIn", "SID_ANALOG_IN"},
                                  {"rbPinkNoise", "SID_PINK_IN"},
                                  {"rbWhiteNoise", "SID_WHITE_IN"},
                                  {"rbSineWave", "SID_SINE_IN"},
                                  {"bnExit", "SID_EXIT"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, rbAnalogInClick);
  ADD_HANDLER(handlers, cbSineFreqSelect);
  handlers.Add("bnExitClick", this, &TForm::Close);
  Load("processing/Test.xml", handlers);
}

void TfmTest::Fill() {
  // Checking a button here sends nothing, because Refresh suppresses sending and the click handler
  // tests Filling().
  for (TRadioButton* source : findChildren<TRadioButton*>())
    source->SetChecked(source->Tag() == model.GetTestToneSource());
  SelectNearest("cbSineFreq", model.GetSineFrequency());
}

void TfmTest::rbAnalogInClick(TControl& source) {
  if (!Filling()) model.SetTestTone(source.Tag(), Find<TUiComboBox>("cbSineFreq").ItemIndex());
}

void TfmTest::cbSineFreqSelect() {
  auto& sine = Find<TRadioButton>("rbSineWave");
  sine.SetChecked(true);  // which sends as well, unless it was checked already
  // Needed when the sine was already playing: the button then does not change, and only this call
  // sends the new frequency.
  rbAnalogInClick(sine);
}
