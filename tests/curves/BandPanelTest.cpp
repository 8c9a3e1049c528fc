/*
 * Drives the band panel from both sides, through its setters and through typing, clicking and
 * wheel turns in its rows, and checks that values, shown texts, current band and change reports
 * agree. The setters take a frequency in hertz, a Q index and a gain in decibels, while the
 * getters return real values, so the tests convert between the two with the index functions. Each
 * test gets a fresh panel of seven bands that starts hidden.
 */
#include <QLineEdit>

#include "curves/panel/BandPanel.h"
#include "curves/panel/BandValues.h"
#include "model/ValueCodes.h"
#include "support/ui/Input.h"
#include "widgets/panels/UiColors.h"

namespace {

class BandPanel : public testing::Test {
 protected:
  TMyPEQAllpass& Load() {
    form.LoadXml(
        R"(<TMyPEQAllpass Name="peq" style="BandPanel" Visible="false" bounds="0 0 536 266" ChannelNumber="7"/>)");
    return form.Find<TMyPEQAllpass>("peq");
  }
  static void Enter(TEdit& box, const QString& text) {
    box.SetFocus();
    // Needed for the empty text: with nothing to type, the selected old text would otherwise stay
    // and Return would enter that.
    box.SelectAll();
    KeyClick(box, Qt::Key_Delete);
    TypeText(box, text);
    KeyClick(box, Qt::Key_Return);
  }
  bool IsMarked(int band) { return panel.RowOf(band).Q->Font().Color == TMyPEQAllpass::kSelectedColor; }

  // The order of these members matters: Load uses form to create the panel, and changes connects
  // to the panel.
  TestForm form;
  TMyPEQAllpass& panel = Load();
  SignalCounter changes{panel, &TMyPEQAllpass::OnChange};
};

TEST_F(BandPanel, TakesOrRefusesTypedValuesAndReportsBoth) {
  using Row = TMyPEQAllpass::Row;
  using Cases = std::vector<std::pair<QString, QString>>;
  // A refused text leaves what the case before it showed.
  const std::pair<TEdit * Row::*, Cases> boxes[] = {
      {&Row::Frequency,
       {{"440", "435.3Hz"},
        {"1.5k", "1.52KHz"},
        {"25000", "20.16KHz"},
        {"12a", "20.16KHz"},
        {"0.0", "19.7Hz"},
        {"1KHz", "1.00KHz"},
        {"0", "1.00KHz"},
        {"", "1.00KHz"},
        {".", "1.00KHz"},
        {"1..2", "1.00KHz"}}},
      {&Row::Q, {{"200", "128.00"}, {"0.0", "0.40"}, {"12.7", "12.70"}, {"-1", "12.70"}, {"0", "12.70"}}},
      {&Row::Gain,
       {{"-20", "-12dB"},
        {"-.5db", "-0.5dB"},
        {"-0.04", "0dB"},
        {"3.47dB", "3.4dB"},
        {"5-", "3.4dB"},
        {"-", "3.4dB"},
        {"3.", "3.4dB"},
        {"1.2.3", "3.4dB"},
        {"+3", "3.4dB"}}}};
  panel.SetVisible(true);
  for (const auto& [member, cases] : boxes) {
    TEdit& box = *(panel.RowOf(3).*member);
    box.SetFocus();
    for (const auto& [typed, shown] : cases) {
      // Reset for each text, since every Return must report exactly once, even when the text is
      // refused.
      changes.Count = 0;
      Enter(box, typed);
      EXPECT_EQ(box.Text(), shown) << typed.toStdString();
      EXPECT_EQ(box.Body().cursorPosition(), shown.size()) << typed.toStdString();
      EXPECT_EQ(changes.Count, 1);
    }
  }
  EXPECT_EQ(panel.GetNowIndex(), 3);
  EXPECT_DOUBLE_EQ(panel.GetFreqValue(3), 1000);
  EXPECT_DOUBLE_EQ(panel.GetQValue(3), 12.7);
  EXPECT_DOUBLE_EQ(panel.GetGainValue(3), 3.4);

  // Leaving the box with Tab enters the text as Return does; selecting first makes the 6 replace
  // "3.4dB" rather than join it.
  panel.RowOf(3).Gain->SelectAll();
  TypeText(*panel.RowOf(3).Gain, "6");
  KeyClick(*panel.RowOf(3).Gain, Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(panel.GetGainValue(3), 6);
}

TEST_F(BandPanel, EveryDeviceValueSurvivesBeingSetShownAndReadBack) {
  const TMyPEQAllpass::Row& row = panel.RowOf(0);
  for (int index = 0; index <= kMaxFrequencyIndex; ++index) {
    // The remainders let Q and gain run through their own ranges again and again while the
    // frequency index climbs once.
    const int q = index % (kMaxQIndex + 1), gain = index % (kMaxGainIndex + 1);
    panel.SetEqParamValue(0, static_cast<float>(IndexToFreq(index)), q, IndexToGain(gain), ptLowShelf, false);
    ASSERT_EQ(FreqToIndex(panel.GetFreqValue(0)), index);
    ASSERT_EQ(QToIndex(panel.GetQValue(0)), q);
    ASSERT_EQ(GainToIndex(panel.GetGainValue(0)), gain);
    // Merely leaving a box must not move its band.
    ASSERT_EQ(ParseBandFrequency(row.Frequency->Text()), index - 170);
    // The parsers answer in positions: frequency counts from index 170 and gain from the flat
    // index, so both can be negative, while Q is the plain index.
    ASSERT_EQ(ParseBandQ(row.Q->Text()), q);
    ASSERT_EQ(ParseBandGain(row.Gain->Text()), gain - kFlatGainIndex);
  }
  // Setting a value from code reports too, once per call, and the loop runs from 0 to the maximum
  // inclusive.
  EXPECT_EQ(changes.Count, kMaxFrequencyIndex + 1);
  EXPECT_EQ(BandQText(25), "1.70");
  // The snap does not stop at the highest band frequency: 20.16KHz is index 300, thus position
  // 130, yet 25000 gives 139. Zero hertz gives the position of index 0.
  for (const auto& [hertz, position] : {std::pair(1500, 17), {440, -35}, {100, -100}, {25000, 139}, {0, -170}})
    EXPECT_EQ(SnapBandFrequency(hertz), position) << hertz;
}

TEST_F(BandPanel, IgnoresBadIndexes) {
  // With seven bands the valid indexes are 0 to 6, so 7 is the first one past the end.
  for (const int band : {-1, 7, 15, 50}) {
    panel.SetEqParamValue(band, 100, 5, 3, ptLowShelf, true);
    panel.SetNowIndex(band);
    EXPECT_EQ(panel.GetTypeValue(band), -1);
  }
  panel.SetEqTypeString("Notch", 7);
  EXPECT_EQ(changes.Count, 0);
  // The band is valid here but its values are not: Q index 255 is held at the highest Q, and the
  // unknown type 9 leaves the list without a selection.
  panel.SetEqParamValue(0, 100, 255, 3, 9, false);
  EXPECT_EQ(panel.GetQValue(0), 128);
  EXPECT_EQ(panel.RowOf(0).Type->ItemIndex(), -1);

  panel.SetChannelNumber(60);
  EXPECT_EQ(panel.RowOf(49).Number->Font().Color, panel.RowOf(7).Number->Font().Color);
  // The layout has to cope with no bands at all; row 0 can still be reached but is hidden.
  panel.SetChannelNumber(0);
  panel.SetWidth(500);
  EXPECT_FALSE(panel.RowOf(0).Q->Visible());
}

TEST_F(BandPanel, BuildsItsRowsWhenShownAndKeepsTypesAndTextsThroughLayouts) {
  const QStringList names = {"Peak", "Low Shelf", "High Shelf", "Low Pass", "High Pass", "Allpass1", "Allpass2"};
  for (int band = 0; band < 7; ++band) {
    panel.SetEqTypeString(names[band], band);
    // Set while the panel has no controls yet, so the rows must pick these values up when they are
    // built. Band 6 gets frequency index 300, gain 12 and type 6, and band 4 alone is bypassed.
    panel.SetEqParamValue(band, IndexToFreq(50 * band), 16 * band, 4 * band - 12, band, band == 4);
  }
  panel.SetBypassString("Bypass");
  panel.SetNowIndex(2);
  EXPECT_THAT(panel.Controls(), testing::IsEmpty());
  panel.SetVisible(true);
  EXPECT_EQ(panel.Controls().size(), 7u * 6);
  SaveSheet(panel, "band-panel");
  const TMyPEQAllpass::Row& last = panel.RowOf(6);
  // Rows lie 33 pixels apart below a top margin of 22, which puts the seventh at 220.
  EXPECT_EQ(last.Gain->BoundsRect(), TRect::Bounds(242, 22 + 33 * 6, 93, 24));
  EXPECT_EQ(last.Type->BoundsRect(), TRect::Bounds(343, 22 + 33 * 6, 101, 24));
  EXPECT_EQ(last.Bypass->BoundsRect(), TRect::Bounds(450, 22 + 33 * 6, 79, 24));

  panel.SetWidth(452);
  SaveSheet(panel, "band-panel-narrow");
  EXPECT_EQ(last.Frequency->Width(), 76);
  EXPECT_EQ(last.Frequency->Text(), "20.16KHz");
  EXPECT_EQ(last.Type->Items(), names);
  EXPECT_EQ(last.Type->ItemIndex(), ptAllpass2);
  EXPECT_EQ(panel.GetTypeValue(6), ptAllpass2);
  EXPECT_EQ(last.Bypass->Caption(), "Bypass");
}

TEST_F(BandPanel, ATouchedRowBecomesTheCurrentBand) {
  panel.SetVisible(true);
  panel.SetNowIndex(1);
  const SignalCounter presses(panel, &TMyPEQAllpass::OnEditMouseDown);
  MouseClick(*panel.RowOf(2).Gain);
  EXPECT_EQ(std::tuple(panel.GetNowIndex(), presses.Count, changes.Count), std::tuple(2, 1, 0));
  // The click already made band 2 current; setting it again must still leave its row marked and
  // the old one unmarked.
  panel.SetNowIndex(2);
  EXPECT_TRUE(IsMarked(2) && !IsMarked(1));
  // A bad index takes the mark away but keeps the current band.
  panel.SetNowIndex(-1);
  EXPECT_TRUE(!IsMarked(2) && panel.GetNowIndex() == 2);

  MouseClick(*panel.RowOf(5).Bypass);
  EXPECT_TRUE(panel.GetBypassValue(5) && panel.GetNowIndex() == 5);
  EXPECT_EQ(panel.RowOf(5).Bypass->Color(), TMyPEQAllpass::kBypassedColor);
  // Drawn as a push button: raised in shades of its colour, and framed while it has the focus.
  for (const int band : {5, 6}) {
    TUiButton& button = *panel.RowOf(band).Bypass;
    const TColor face = band == 5 ? TMyPEQAllpass::kBypassedColor : panel.BypassBackColor();
    // The focus frame takes one pixel all round, so the raised edges are looked for one pixel
    // further in.
    const int frame = button.Focused() ? 1 : 0, right = button.Width() - 1, bottom = button.Height() - 1;
    EXPECT_EQ(frame, band == 5 ? 1 : 0);
    const TBitmap picture = Render(button);
    EXPECT_EQ(picture.Pixel(0, bottom / 2), frame ? ColorToRGB(clWindowFrame) : LightenColor(face, 100)) << band;
    EXPECT_EQ(picture.Pixel(frame, frame), LightenColor(face, 100)) << band;
    EXPECT_EQ(picture.Pixel(right - frame, bottom - frame), DarkenColor(face, 100)) << band;
    EXPECT_EQ(picture.Pixel(frame + 2, bottom / 2), face) << band;
  }
  panel.SetBypassValue(5, false);
  EXPECT_EQ(panel.RowOf(5).Bypass->Color(), panel.BypassBackColor());

  TUiComboBox& list = *panel.RowOf(4).Type;
  list.SetFocus();
  KeyClick(list, Qt::Key_Down);
  EXPECT_TRUE(panel.GetTypeValue(4) == ptLowShelf && panel.GetNowIndex() == 4);
  // A handler that sets handled keeps the wheel from stepping the type.
  QObject::connect(&panel, &TMyPEQAllpass::OnPeqTypeMouseWheel,
                   [](QObject*, TShiftState, int, TPoint, bool& handled) { handled = true; });
  MouseWheel(list, -1);
  EXPECT_EQ(panel.GetTypeValue(4), ptLowShelf);
}

}  // namespace
