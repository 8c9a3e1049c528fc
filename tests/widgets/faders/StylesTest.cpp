// The shared styles of the controls in this folder, as the windows use them.
#include <QLineEdit>

#include "support/ui/Input.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/rounded/RoundedEdit.h"

namespace {

// Builds one form with the controls of this folder in their shared styles, saves its picture, and
// checks the sizes and places the styles give.
TEST(FaderStyles, GiveTheWindowsControlsTheirSizes) {
  TestForm form(420, 200);
  form.SetColor(clCard);
  form.LoadXml(R"(
    <Repeat var="i" count="4">
      <TFader Name="isGain{i}" style="Fader" bounds="{25 + 64 * i} 10 26 136" Min="-280" Max="120"
              Position="{120 - 134 * i}"/>
      <TRoundedEdit Name="cvdGain{i}" style="ValueBox" bounds="{11 + 64 * i} 150 56 30" Text="+20.0dB"/>
    </Repeat>
    <TLedToggleButton style="LedToggle" bounds="280 10 47 16" Caption="Out8" Active="true"/>
    <TLedToggleButton style="LedToggle" bounds="332 10 47 16" Caption="In1" Font.Color="#FF8080"/>
    <TLedToggleButton style="LedToggle" bounds="280 32 47 16" Caption="In2" Enabled="false"/>
    <TLedPushButton style="LedButton" bounds="280 56 65 17" Caption="EQ Bypass"/>
    <TLedPushButton style="LedButton" bounds="350 56 65 17" Caption="EQ Reset" Enabled="false"/>
    <TLevelProgressBar style="ProgressBar" bounds="280 84 130 24" Position="55"/>
    <TLevelProgressBar style="ProgressBar" bounds="280 114 130 24" Position="80"/>
  )");
  // One focused and two disabled controls put these states into the saved picture beside the
  // normal ones.
  form.Find<TFader>("isGain1").SetFocus();
  form.Find<TFader>("isGain2").SetEnabled(false);
  form.Find<TRoundedEdit>("cvdGain2").SetEnabled(false);
  SaveSheet(form, "fader-styles");

  // isGain0 stands at its maximum, 3 pixels from the top. isGain3 asks for 120 - 402 = -282, below
  // the minimum of -280, and stops at the other end: 104 + 29 is 133, 3 pixels above the bottom at
  // 136.
  EXPECT_EQ(form.Find<TFader>("isGain0").ThumbRect(), TRect::Bounds(6, 3, 16, 29));
  EXPECT_EQ(form.Find<TFader>("isGain3").ThumbRect(), TRect::Bounds(6, 104, 16, 29));
  auto& box = form.Find<TRoundedEdit>("cvdGain0");
  // The form asks for 30, but the box settles on a height of its own.
  EXPECT_EQ(box.Height(), 24);
  // A text that does not fit scrolls, which moves its first character when the caret goes to its end.
  QLineEdit& line = box.Edit().Body();
  const TBitmap atStart = Render(box);
  // The caret moves without selecting, since a selection would change the picture by itself.
  line.end(false);
  EXPECT_EQ(Render(box).Image(), atStart.Image());
}

}  // namespace
