/*
 * Tests the equaliser pages through their faders, tables, buttons and graph handles, and follows
 * an edit from there to the model, the drawn curve and the bytes sent to the device. Handle() and
 * PointOf() turn bands and frequencies into mouse positions, while TotalAt() reads the drawn curve
 * back in decibels. Channels of one half share their faders, named after its first channel, and a
 * linked member also uses the master's graph and table. Edits can wait for the event loop, so a
 * test that reads the model directly settles first where that matters.
 */
#include <QListWidget>

#include "../curves/ReadoutCheck.h"
#include "EditingTest.h"
#include "curves/panel/BandValues.h"
#include "model/ValueCodes.h"
#include "widgets/faders/led/LedButtons.h"

namespace {

/// A response at any frequency, between its points.
double ValueAt(std::span<const double> response, double frequency) {
  // The point is fractional and the result lies between it and the next one, so the frequency must
  // fall before the last point of the response.
  const double point = PointOfFrequency(frequency);
  return std::lerp(response[Trunc(point)], response[Trunc(point) + 1], point - Trunc(point));
}

class Equaliser : public EditingTest {
 protected:
  LMyFFTDrawPhase& Graph(ChannelIndex n) { return Find<LMyFFTDrawPhase>("fftDraw" + ChannelSuffix(n)); }
  TMyPEQAllpass& Panel(ChannelIndex n) { return Find<TMyPEQAllpass>("peqPeq" + ChannelSuffix(n)); }
  static double CurveAt(const LMyFFTDrawPhase& graph, int id, double hertz) {
    // value() throws if the graph has no curve with this id, so a curve that is not drawn cannot
    // pass as a flat one.
    return ValueAt(graph.GetPlotY(id).value(), hertz);
  }
  double TotalAt(ChannelIndex n, double hertz) { return CurveAt(Graph(n), Plot::kTotal, hertz); }

  TPoint Handle(ChannelIndex n, int handle) {
    // The graph gives positions relative to its plot area; mouse events need them relative to the
    // control.
    const TPoint at = Graph(n).GetBlockPos(handle);
    return {Graph(n).PlotRect().Left + at.X, Graph(n).PlotRect().Top + at.Y};
  }
  TPoint PointOf(ChannelIndex n, double hertz, double decibels) {
    return {Graph(n).PlotRect().Left + Round(Graph(n).ScreenX(PointOfFrequency(hertz))),
            Graph(n).PlotRect().Top + Round(Graph(n).ScreenY(decibels))};
  }
  // Leaves the text unconfirmed, as after typing without Return. Enter() confirms it. The
  // difference matters where a test checks that leaving the box keeps the value.
  static void Type(TEdit& box, const QString& text) {
    MouseClick(box);
    box.SetFocus();
    box.SelectAll();
    TypeText(box, text);
  }
  static void Enter(TEdit& box, const QString& text) {
    Type(box, text);
    KeyClick(box, Qt::Key_Return);
  }
  static void Choose(TUiComboBox& combo, const QString& item) {
    MouseClick(combo);
    ASSERT_TRUE(combo.DroppedDown());
    QListWidget& list = combo.List();
    // Clicks on the list's viewport, because the rectangle of an item is given in the viewport's
    // coordinates.
    MouseClick(*list.viewport(), TPoint::From(list.visualItemRect(list.item(combo.IndexOf(item))).center()));
  }
  /// Goes to the focused control, as a key on the keyboard does.
  void Press(Qt::Key key) { KeyClick(*QApplication::focusWidget(), key); }
  /// The frequency index under a handle, to the pixel.
  bool HandleIsAt(ChannelIndex n, int handle, int frequencyIndex) {
    return Graph(n).GetBlockPos(handle).X == Trunc(Graph(n).ScreenX(PointOfFrequency(IndexToFreq(frequencyIndex))));
  }
  /// The Q that the graph writes beside the selected band.
  QString GraphQ(ChannelIndex n) {
    for (const TGraphText& line : Graph(n).ParameterTexts())
      if (line.Text.startsWith("Q:")) return line.Text.mid(2);
    return {};
  }
};

TEST_F(Equaliser, ABandsTypeDecidesItsQ) {
  Connect();
  OpenPage(kIn1);
  const TMyPEQAllpass::Row& row = Panel(kIn1).RowOf(1);
  row.Type->SetFocus();
  Press(Qt::Key_Down);
  EXPECT_EQ(row.Type->Text(), "Low Shelf");
  EXPECT_EQ(row.Q->Text(), "0.71");
  EXPECT_EQ(Text("cvdEqBwInA"), "0.71");
  EXPECT_TRUE(IsDown("btnEq2InA"));
  MouseWheel(*row.Type, -1);
  // After the channel and the band come gain, frequency and Q, then type and bypass. Both commands
  // carry type 01 and Q 0A, so the wheel turn did not move the type any further.
  EXPECT_THAT(Sent(), ElementsAre("33 00 01 78 00 65 00 0A 01 00", "33 00 01 78 00 65 00 0A 01 00"));

  // A shelf's Q ends at 3.00, step 35, whether it is typed or set by the fader.
  Enter(*row.Q, "5");
  EXPECT_EQ(row.Q->Text(), "3.00");
  Fader("isEqBwInA").SetPosition(80);
  Settle();
  EXPECT_EQ(Fader("isEqBwInA").Position(), 35);
  EXPECT_EQ(Model().GetPeqBand(kIn1, 1).Q, 35);

  Choose(*row.Type, "Peak");
  // Going back to a peak does not keep the shelf's 3.00 but sets 1.70, step 19 in hexadecimal.
  EXPECT_EQ(row.Q->Text(), "1.70");
  EXPECT_EQ(Sent().last(), "33 00 01 78 00 65 00 19 00 00");
}

TEST_F(Equaliser, ThePanelMovesTheCurveAndABypassedBandIsFlat) {
  Connect();
  OpenPage(pgEffect);
  // Gain is coded in tenths of a decibel around 120, so -4.5 dB is 120 - 45 = 75, or 4B.
  Enter(*Panel(kEffectBus).RowOf(3).Gain, "-4.5");
  EXPECT_NEAR(TotalAt(kEffectBus, 2000), -4.5, 0.01);
  EXPECT_EQ(Text("cvdEqGainEff"), "-4.5dB");
  MouseClick(*Panel(kEffectBus).RowOf(3).Bypass);
  EXPECT_EQ(TotalAt(kEffectBus, 2000), 0);
  // The bypass sets just the last byte. The gain 4B stays in the command and can come back when
  // the bypass ends.
  EXPECT_EQ(Sent().last(), "33 12 03 4B 00 C8 00 19 00 01");

  // The type names in the table have to follow a change of language while the page is open.
  Main().Texts().SetLanguage(TLanguage::ChineseGB);
  EXPECT_EQ(Panel(kEffectBus).RowOf(3).Type->Text(), Main().Texts().LookupText("SID_EQ_TYPE0"));
}

TEST_F(Equaliser, KeysStepTheSelectedBandAndNoQuickEditIsLost) {
  Connect();
  OpenPage(kOut3);
  Click("btnEq5Out3");
  // A second click on the selected band leaves it selected, and selecting sends nothing.
  Click("btnEq5Out3");
  EXPECT_TRUE(IsDown("btnEq5Out3") && Find("lbFftParamOut3").isVisible());
  EXPECT_THAT(Sent(), IsEmpty());

  // No event loop runs between these, so every move still waits when the next one comes.
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Plus, Qt::Key_Down}) Press(key);
  EXPECT_EQ(Text("cvdEqFreqOut1"), "2.09KHz");
  EXPECT_EQ(Text("cvdEqGainOut1"), "-0.1dB");
  // Selecting another band must first store the moves that still wait, or they would be lost or
  // land on band 1.
  Click("btnEq1Out3");
  EXPECT_EQ(Text("cvdEqFreqOut1"), " 40.3Hz");
  Press(Qt::Key_Up);
  // The page changes while the last key's edit still waits. It has to reach output 3, whose page
  // it was made on, and leave output 1 at its defaults.
  OpenPage(kOut1);
  Settle();
  // Two steps right take the frequency from 200 to 202, Plus takes the Q from 25 to 26 and Down
  // takes the gain from 120 to 119.
  EXPECT_EQ(Model().GetPeqBand(kOut3, 4), (PeqBandRecord{119, 202, 26, ptPeak}));
  EXPECT_EQ(Model().GetPeqBand(kOut3, 0), (PeqBandRecord{121, 31, 25, ptPeak}));
  EXPECT_EQ(Model().GetPeqBand(kOut1, 0), LUnitControl::GetDefaultPeqBand(kOut1, 0));
  EXPECT_EQ(Text("cvdEqGainOut1"), "+0.0dB");
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Equaliser, TheFadersAlwaysShowTheBandThatTheyEdit) {
  LinkFirstThree(kIn1);
  Device.Execute(CM_MCS_PEQ(1, kEffectBus, 0, 150, 77, 40, ptPeak, false));
  Connect();
  OpenPage(pgEffect);
  EXPECT_EQ(Fader("isEqFreqEff").Position(), 77);

  OpenPage(kIn1);
  Click("btnEq4InA");
  OpenPage(kIn3);
  // The band selected on input 1's page stays selected on the member's page: 200 is band 4. The
  // graph is the master's, drawn in the member's colour.
  EXPECT_EQ(Fader("isEqFreqInA").Position(), 200);
  EXPECT_EQ(Graph(kIn1).GetPlotColor(Plot::kTotal), ChannelColour(kIn3));
  Main().Editors().RefreshFromModel();
  // A refresh selects band 1 again, so the fader has to move to that band's 49 and must not send
  // this as an edit.
  EXPECT_EQ(Fader("isEqFreqInA").Position(), 49);
  EXPECT_TRUE(IsDown("btnEq1InA"));
  EXPECT_THAT(Sent(), IsEmpty());

  Fader("isEqFreqInA").SetPosition(50);
  // The edit was made on input 3's page but goes out for channel 00, the master. The model stores
  // it for the member too.
  EXPECT_THAT(Sent(), ElementsAre("33 00 00 78 00 32 00 19 00 00"));
  EXPECT_EQ(Model().GetPeqBand(kIn3, 0).Frequency, 50);

  // With no band selected there is nothing for the faders to edit, so they are disabled and the
  // graph writes no values.
  Main().Editors().ResetPeqSelection();
  EXPECT_FALSE(IsDown("btnEq1InA") || Fader("isEqFreqInA").Enabled());
  EXPECT_THAT(Graph(kIn1).ParameterTexts(), IsEmpty());
}

TEST_F(Equaliser, DraggingAHandleMovesCurvePanelAndDeviceAtEverySize) {
  Connect();
  OpenPage(kOut1);
  // The first round keeps the window as it is and the second widens it by 400 pixels, which all go
  // to the graph. The scale between pixels and values changes with it.
  for (const auto& [growth, hertz, gain] : {std::tuple(0, 1000.0, 6.0), {400, 250.0, 9.0}}) {
    Main().SetSize(Main().Width() + growth, Main().Height() + growth / 2);
    Settle();
    ASSERT_EQ(Graph(kOut1).Width(), 1070 + growth);
    MouseMoveTo(Graph(kOut1), Handle(kOut1, 2));
    EXPECT_EQ(Graph(kOut1).Cursor(), crCross);
    MouseDrag(Graph(kOut1), Handle(kOut1, 2), PointOf(kOut1, hertz, gain));
    EXPECT_TRUE(DeviceEqualsModel());
    const PeqBandRecord band = Model().GetPeqBand(kOut1, 2);
    EXPECT_EQ(band.Frequency, FreqToIndex(hertz));
    // The drag ends on a whole pixel and the gain is stored in steps of 0.1 dB, so the target is
    // met only nearly. The checks after this one compare with the stored gain instead.
    EXPECT_NEAR(IndexToGain(band.Gain), gain, 0.11);
    EXPECT_EQ(Panel(kOut1).GetGainValue(2), IndexToGain(band.Gain));
    EXPECT_EQ(Fader("isEqFreqOut1").Position(), band.Frequency);
    EXPECT_NEAR(TotalAt(kOut1, hertz), IndexToGain(band.Gain), 0.01);
  }

  // Far outside the plot a drag stops at the ends of the ranges: F0 is 240, +12 dB, and 012C is
  // 300, the highest frequency. The opposite corner gives 0 for both.
  MouseDrag(Graph(kOut1), Handle(kOut1, 2), {5000, -300});
  EXPECT_EQ(Sent().last(), "33 08 02 F0 00 2C 01 19 00 00");
  MouseDrag(Graph(kOut1), Handle(kOut1, 2), {-5000, 3000});
  EXPECT_EQ(Sent().last(), "33 08 02 00 00 00 00 19 00 00");
}

TEST_F(Equaliser, OnlyAHeldLeftButtonDragsAndATypedValueIsKept) {
  Connect();
  OpenPage(kIn1);
  LMyFFTDrawPhase& graph = Graph(kIn1);
  MousePress(graph, Handle(kIn1, 2), Qt::RightButton);
  MouseMoveTo(graph, {500, 40});
  MouseRelease(graph, {500, 40}, Qt::RightButton);
  // Five pixels beside its centre the handle is not taken, so this drag moves nothing.
  MouseDrag(graph, {Handle(kIn1, 2).X + 5, Handle(kIn1, 2).Y}, {500, 50});
  MousePress(graph, Handle(kIn1, 2));
  // Leaving the page ends the drag although the button is still held. Moving on after the return
  // must not change the band.
  Main().Pages().OpenPage(kIn2);
  Main().Pages().OpenPage(kIn1);
  MouseMoveTo(graph, {500, 60});
  MouseRelease(graph, {500, 60});
  EXPECT_THAT(Sent(), IsEmpty());

  // The text is not confirmed. The click on another band's handle has to store it for band 0, as
  // 96, +3.0 dB, before band 4 is selected.
  Type(*Panel(kIn1).RowOf(0).Gain, "3");
  MouseClick(graph, Handle(kIn1, 4));
  EXPECT_THAT(Sent(), ElementsAre("33 00 00 96 00 31 00 19 00 00"));
  EXPECT_TRUE(IsDown("btnEq5InA"));
  EXPECT_EQ(Panel(kIn1).GetNowIndex(), 4);
}

TEST_F(Equaliser, ACutFilterFollowsItsSlopeBypassFaderAndHandle) {
  Connect();
  OpenPage(kIn1);
  auto& slope = Find<TUiComboBox>("cmbLowCutSlopInA");
  // The bypass has to be off before the choice of a slope is checked, and Mark() keeps this click
  // out of the expected commands.
  if (IsDown("btnLowCutBypassInA")) Click("btnLowCutBypassInA");
  Mark();
  Choose(slope, "LK -24");
  slope.SetFocus();
  // The wheel turn on the focused box adds no command to the one for the chosen slope.
  MouseWheel(slope, 1);
  EXPECT_THAT(Sent(), ElementsAre("32 00 00 00 0A"));
  // This kind of filter is down by 6.02 dB at its corner, so the value also proves where the
  // corner lies.
  EXPECT_NEAR(TotalAt(kIn1, IndexToFreq(0)), -6.02, 0.005);

  Mark();
  MousePress(Graph(kIn1), Handle(kIn1, Plot::kLowCut));
  MouseMoveTo(Graph(kIn1), PointOf(kIn1, 125, 4));
  // Thirty steps make an octave: 62.5 Hz is step 50, and 125 Hz is step 80, or 50 in hexadecimal.
  EXPECT_THAT(Sent(), ElementsAre("32 00 50 00 0A", "32 00 50 00 0A"));
  EXPECT_NEAR(TotalAt(kIn1, 125), -6.02, 0.005);
  EXPECT_EQ(Text("cvdLowCutFreqInA"), " 125.0Hz");
  // Taking a cut filter's handle ends the selection of the band. Its frequency box changes colour
  // for as long as the button is held.
  EXPECT_FALSE(IsDown("btnEq1InA"));
  EXPECT_NE(Find("cvdLowCutFreqInA").Font().Color, clText);
  MouseRelease(Graph(kIn1), PointOf(kIn1, 125, 4));
  EXPECT_EQ(Find("cvdLowCutFreqInA").Font().Color, clText);

  // Both filters move before either is drawn.
  Find<TUiComboBox>("cmbHighCutSlopInA").Pick(2);
  if (IsDown("btnHighCutBypassInA")) Click("btnHighCutBypassInA");
  Fader("isLowCutFreqInA").SetPosition(50);
  Fader("isHighCutFreqInA").SetPosition(260);
  // 0104 is step 260, which is 8000 Hz. The picked item 2 goes out as type 03, since type 0 stands
  // for no filter.
  EXPECT_EQ(Sent().last(), "31 00 04 01 03");
  EXPECT_NEAR(TotalAt(kIn1, 62.5), -6.02, 0.005);
  EXPECT_NEAR(TotalAt(kIn1, 8000), -3.01, 0.005);

  Click("btnLowCutBypassInA");
  // Off is sent as type 00 with the frequency, 32, left in place.
  EXPECT_EQ(Sent().last(), "32 00 32 00 00");
  EXPECT_NEAR(TotalAt(kIn1, 62.5), 0, 0.001);
  // Input 2 uses the same boxes and must show its own corner there, not the 8 kHz of input 1.
  OpenPage(kIn2);
  EXPECT_EQ(Text("cvdHighCutFreqInA"), "20.16KHz");
}

TEST_F(Equaliser, EverySlopeHasTheCornerAndSteepnessOfItsName) {
  StartDemo();
  const QStringList names = Find<TUiComboBox>("cmbLowCutSlopInA").Items();
  Plot plot(Graph(kIn1));
  // Types count from 1, one above the place of the name in the list.
  for (int type = 1; type <= names.size(); ++type) {
    const QString& name = names[type - 1];
    for (const CutSide side : kCutSides) {
      SCOPED_TRACE(name.toStdString());
      const bool low = side == CutSide::LowCut;
      // The factor leads into the stop band on either side, halving for a low cut and doubling for
      // a high cut. So at(6) lies six octaves beyond the corner and at(-1) one octave inside the
      // pass band.
      const double corner = low ? 500 : 20, octave = low ? 0.5 : 2;
      ComputeCutCurve(plot, side, type, corner);
      const auto at = [&](int octaves) {
        return ValueAt(plot.Section(SectionOfCut(side)).Response(), corner * std::pow(octave, octaves));
      };
      EXPECT_NEAR(at(0), name.startsWith("LK") ? -6.02 : -3.01, 0.02);
      // Between the fifth and the sixth octave the curve falls as steeply as the number in the
      // name says: "LK -24" gives -24 dB.
      EXPECT_NEAR(at(6) - at(5), name.mid(3).toInt(), 0.25);
      // A Bessel filter begins to fall earlier than a Butterworth filter of the same order.
      const double butterworth = -10 * std::log10(1 + std::pow(0.25, -name.mid(3).toInt() / 6));
      if (name.startsWith("BW")) {
        EXPECT_NEAR(at(-1), butterworth, 0.01);
      }
      if (name.startsWith("BL") && type > 2) {
        EXPECT_LT(at(-1), butterworth - 0.3);
      }
    }
  }
}

TEST_F(Equaliser, AMembersPageEditsItsWholeGroupThroughTheMaster) {
  LinkFirstThree(kOut1);
  Connect();
  OpenPage(kOut3);
  // Not confirmed, so the tap that follows has to store it. Its command stands first in the list,
  // for band 06 with B4, +6.0 dB.
  Type(*Panel(kOut1).RowOf(6).Gain, "6");
  Tap("btnLowCutBypassOut1");
  Tap("btnHighCutBypassOut1");
  Key("isLowCutFreqOut1", Qt::Key_Up);
  Key("isHighCutFreqOut1", Qt::Key_Down);
  Tap("ledEqBypassOut1");
  // Each command names channel 08, the master, though the page is that of output 3. The taps on
  // the bypass buttons switch the filters on with type 14, and the keys then move the corners by
  // one step, to 01 and 012B.
  EXPECT_THAT(TakeSent(), ElementsAre("33 08 06 B4 00 0E 01 19 00 00", "32 08 00 00 14", "31 08 2C 01 14",
                                      "32 08 01 00 14", "31 08 2B 01 14", "3C 08 01"));
  EXPECT_TRUE(DeviceEqualsModel());

  // Once the group is dissolved, each former member shows those edits on its own graph.
  const std::vector<double> total = *Graph(kOut1).GetPlotY(Plot::kTotal);
  // Each channel gets a mask of just its own bit. From then on it is drawn from its own record, so
  // an edit that had reached the master alone would show up here.
  for (const ChannelIndex n : {kOut1, kOut2, kOut3}) Model().SetLinkMask(n, ChannelBit(n));
  // The fourth output was never linked and must still have the flat defaults, with the high cut at
  // 300.
  for (const ChannelIndex n : {kOut2, kOut3, kOut3 + 1}) {
    OpenPage(n);
    const bool linked = n <= kOut3;
    EXPECT_EQ(*Graph(n).GetPlotY(Plot::kTotal) == total, linked) << n;
    EXPECT_EQ(Graph(n).OverlayText(), linked ? "BYPASS" : "") << n;
    EXPECT_EQ(Fader("isHighCutFreqOut1").Position(), linked ? 299 : 300) << n;
  }
}

TEST_F(Equaliser, AMembersPageShowsTheMastersFiltersAndBandsAsANudgeSendsThem) {
  PresetDevice([](ParameterImage& image) {
    // The device holds a group whose third member has filters and a band of its own that differ
    // from the master's. The member's page must not show those, because a step from them would
    // send values that the user never saw.
    for (const int k : {0, 1, 2}) image.Outputs[k].LinkMask = k == 0 ? 0x07 : 0;
    image.Outputs[0].Cuts = {.HighPass = {5, 40}, .LowPass = {0, 280}};
    image.Outputs[2].Cuts = {.HighPass = {12, 100}, .LowPass = {3, 200}};
    image.Outputs[0].Bands[0] = {130, 50, 30, ptPeak};
    image.Outputs[2].Bands[0] = {100, 60, 12, ptLowShelf};
  });
  Connect();
  OpenPage(kOut3);
  EXPECT_TRUE(Find("grpFftOut1").isVisible());
  EXPECT_FALSE(IsDown("btnLowCutBypassOut1"));
  EXPECT_EQ(Find<TUiComboBox>("cmbLowCutSlopOut1").Text(), "LK -12");
  EXPECT_EQ(Fader("isLowCutFreqOut1").Position(), 40);
  EXPECT_TRUE(IsDown("btnHighCutBypassOut1"));
  EXPECT_EQ(Fader("isHighCutFreqOut1").Position(), 280);
  // The handles have to agree with the faders, so they are checked against the master's steps 40
  // and 280 and not the member's 100 and 200.
  EXPECT_TRUE(HandleIsAt(kOut1, Plot::kLowCut, 40) && HandleIsAt(kOut1, Plot::kHighCut, 280));
  EXPECT_EQ(Fader("isEqFreqOut1").Position(), 50);
  EXPECT_EQ(Text("cvdEqBwOut1"), "2.20");
  EXPECT_EQ(GraphQ(kOut1), "2.20");

  Key("isLowCutFreqOut1", Qt::Key_Up);
  Key("isHighCutFreqOut1", Qt::Key_Down);
  Key("cvdEqFreqOut1", Qt::Key_Right);
  // Each key moves the master's value by one: 40 to 41 is 29, 280 to 279 is 0117 and 50 to 51 is
  // 33. The high cut stays off, type 00, although its frequency moves.
  EXPECT_THAT(TakeSent(), ElementsAre("32 08 29 00 05", "31 08 17 01 00", "33 08 00 82 00 33 00 1E 00 00"));
  EXPECT_TRUE(HandleIsAt(kOut1, Plot::kLowCut, 41) && HandleIsAt(kOut1, Plot::kHighCut, 279));
  EXPECT_TRUE(HandleIsAt(kOut1, 0, 51));
  // The edit also brings the members, which held other values until now, into line with the
  // master.
  for (const ChannelIndex n : {kOut2, kOut3}) {
    EXPECT_EQ(Model().GetCutFilters(n), Model().GetCutFilters(kOut1)) << n;
    EXPECT_EQ(Model().GetPeqBand(n, 0), Model().GetPeqBand(kOut1, 0)) << n;
  }
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Equaliser, TheGraphAndTheTableShowOneQForEveryTypeAndStep) {
  StartDemo();
  OpenPage(kOut1);
  const auto sameQ = [&](ChannelIndex n, int band, const QString& how) {
    const QString table = Panel(n).RowOf(band).Q->Text();
    const int type = Panel(n).GetTypeValue(band);
    // Neither an allpass of the first order nor a bypassed band has a Q to show.
    EXPECT_EQ(GraphQ(n), type == ptAllpass1 ? "" : table) << how.toStdString() << " type " << type;
    // The box beside the faders shows one channel at a time, so it is compared for that channel
    // only.
    if (n == Main().Pages().ShownGraphChannel()) {
      EXPECT_EQ(Text("cvdEqBwOut1"), table) << how.toStdString();
    }
  };

  // Band 1 of every channel takes the next type and Q step, and a refresh selects it.
  std::vector<PeqBandRecord> bands;
  for (int type = 0; type < kBandTypeCount; ++type)
    for (int q = 0; q <= kMaxQIndex; ++q) bands.push_back({150, 170, std::uint8_t(q), std::uint8_t(type)});
  std::vector<ChannelIndex> channels(kAllChannels.begin(), kAllChannels.end());
  channels.push_back(kEffectBus);
  // Puts one combination on each channel and refreshes once for all of them, which saves a refresh
  // for each combination. The inner loop advances the iterator; the last round may fill fewer
  // channels, and just those are checked.
  for (auto band = bands.begin(); band < bands.end();) {
    std::vector<ChannelIndex> shown;
    {
      const SuppressSendScope quiet(Model());
      for (; band < bands.end() && shown.size() < channels.size(); ++band) {
        shown.push_back(channels[shown.size()]);
        Model().SetPeqBand(shown.back(), 0, *band, false);
      }
    }
    Main().Editors().RefreshFromModel();
    for (const ChannelIndex n : shown) sameQ(n, 0, "refresh");
  }

  // A typed Q, and then a drag, on each type.
  const TMyPEQAllpass::Row& row = Panel(kOut1).RowOf(2);
  for (int type = 0; type < kBandTypeCount; ++type) {
    Choose(*row.Type, Panel(kOut1).RowOf(0).Type->Items()[type]);
    // A shelf does not take every step, so the graph is compared with what the table shows and not
    // with the typed text.
    for (int q = 0; q <= kMaxQIndex; ++q) {
      Enter(*row.Q, BandQText(q));
      sameQ(kOut1, 2, "typed " + BandQText(q));
    }
    // The target differs for each type, so every drag really moves the handle.
    MouseDrag(Graph(kOut1), Handle(kOut1, 2), PointOf(kOut1, 300 + 150 * type, -4));
    Settle();
    sameQ(kOut1, 2, "dragged");
  }
}

TEST_F(Equaliser, AResetReachesEveryBandOfTheLinkGroup) {
  LinkFirstThree(kIn1);
  Connect();
  OpenPage(kIn2);
  // The third band is also bypassed below, so the reset has to clear gains and a bypass on a group
  // that is edited from a member's page.
  for (int band = 0; band < kInputBandCount; ++band) Enter(*Panel(kIn1).RowOf(band).Gain, "6");
  MouseClick(*Panel(kIn1).RowOf(2).Bypass);
  Mark();
  for (const char* answer : {"btnCancel", "btnOK"}) {
    // On the second pass this also proves that Cancel sent nothing.
    EXPECT_THAT(Sent(), IsEmpty());
    // Prepared before the click, because the click runs the dialog's modal loop and the answer has
    // to be given inside it.
    const auto dialog = WhenShown("fmPeqRst", [&](TForm& form) {
      EXPECT_EQ(form.Find<TControl>("lbReset").Caption(), "Are you sure to RESET EQ ?");
      MouseClick(form.Find<TControl>(answer));
    });
    Click("ledEqResetInA");
  }
  const QString oldFirst = "33 00 00 B4 00 31 00 19 00 00", newFirst = "33 00 00 78 00 31 00 19 00 00";
  // The bands are reset from the last to the first, and each one is followed by the first band as
  // it still stands, with B4 for +6 dB. The first band is reset last, so its new values go out
  // twice. Only the master is addressed; the members are checked in the model and in the device.
  EXPECT_THAT(Sent(), ElementsAre("33 00 04 78 00 FF 00 19 00 00", oldFirst, "33 00 03 78 00 C8 00 19 00 00", oldFirst,
                                  "33 00 02 78 00 94 00 19 00 00", oldFirst, "33 00 01 78 00 65 00 19 00 00", oldFirst,
                                  newFirst, newFirst));
  for (const ChannelIndex n : {kIn1, kIn2, kIn3})
    EXPECT_EQ(Model().Image().Inputs[n].Bands, DefaultParameterImage().Inputs[n].Bands);
  EXPECT_TRUE(DeviceEqualsModel());
  EXPECT_THAT(*Graph(kIn1).GetPlotY(Plot::kTotal), testing::Each(0.0));
}

TEST_F(Equaliser, BypassCoversTheLinkGroupAndIsWrittenOverTheGraph) {
  LinkFirstThree(kIn1);
  // The effect bus starts out bypassed, so its graph must say so on opening and the click has to
  // end the bypass.
  Device.Execute(CM_MCS_CMD(1, ccSetEqBypass, kEffectBus, 1));
  Connect();
  OpenPage(kIn1);
  Click("ledEqBypassInA");
  // 7 has a bit for each of the three linked inputs, while a single command for the master goes
  // out.
  EXPECT_EQ(Model().GetEqBypass(kIn1), 7);
  EXPECT_EQ(Graph(kIn1).OverlayText(), "BYPASS");
  SaveSheet(Main(), "equalizer-bypassed");
  Click("ledEqBypassInA");
  EXPECT_EQ(Graph(kIn1).OverlayText(), "");
  EXPECT_THAT(Sent(), ElementsAre("3C 00 01", "3C 00 00"));

  OpenPage(pgEffect);
  EXPECT_EQ(Graph(kEffectBus).OverlayText(), "BYPASS");
  Click("ledEqBypassEff");
  EXPECT_EQ(Graph(kEffectBus).OverlayText(), "");
  EXPECT_EQ(Sent().last(), "3C 12 00");
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Equaliser, CodesBeyondTheirRangeAreShownBoundedAndLeftAlone) {
  Connect();
  OpenPage(kOut1);
  {
    const SuppressSendScope quiet(Model());
    // The highest value that each field can hold, far beyond the ranges in use: the frequencies
    // end at 300 and the gain at 240.
    Model().SetPeqBand(kOut1, 0, {0xFFFF, 0xFFFF, 0xFF, 0xFF}, false);
    Model().SetHighPass(kOut1, {.HighPass = {0xFFFF, 0xFFFF}, .LowPass = {}});
  }
  const ByteVector before = EncodeStreamBody(Model().Image());
  Main().Editors().RefreshFromModel();
  Click("btnEq1Out1");
  Render(Main());
  EXPECT_THAT(
      (std::array{Text("cvdEqFreqOut1"), Text("cvdEqBwOut1"), Text("cvdEqGainOut1"), Text("cvdLowCutFreqOut1")}),
      ElementsAre("20.16KHz", "128.00", "+12.0dB", "20.16KHz"));
  EXPECT_THAT(*Graph(kOut1).GetPlotY(Plot::kTotal), testing::Each(0.0));
  // The bounds apply to what is shown. Refreshing, selecting and painting must not write them
  // back, so the stored bytes have to be the same as before.
  EXPECT_EQ(EncodeStreamBody(Model().Image()), before);
  EXPECT_THAT(Sent(), IsEmpty());

  // A cut filter of no known type is drawn as none, so it is shown as off, and a nudge sends it off.
  EXPECT_TRUE(IsDown("btnLowCutBypassOut1"));
  Key("isLowCutFreqOut1", Qt::Key_Down);
  // The nudge starts from the bounded 300, not from FFFF, and so sends 012B, which is 299.
  EXPECT_THAT(Sent(), ElementsAre("32 08 2B 01 00"));
}

TEST_F(Equaliser, EveryBandsValuesCanBeReadOnTheGraph) {
  // The first output as the screenshots show it, where the second band lies just beneath the third.
  Connect();
  OpenPage(kOut1);
  {
    const SuppressSendScope quiet(Model());
    Model().SetPeqBand(kOut1, 0, {165, 75, 16, 0}, false);
    Model().SetPeqBand(kOut1, 1, {65, 125, 30, 0}, false);
    Model().SetPeqBand(kOut1, 3, {155, 225, 18, 0}, false);
    Model().SetHighPass(kOut1, {.HighPass = {10, 30}, .LowPass = {}});
  }
  Main().Editors().RefreshFromModel();
  QString lastCut;
  for (const bool all : {false, true}) {
    if (all) Click("ledEqShowAllOut1");
    for (const char* button : {"btnEq1Out1", "btnEq2Out1", "btnEq3Out1", "btnEq7Out1"}) {
      Click(button);
      EXPECT_EQ(FirstCoveredReadout(Graph(kOut1)), "") << button << (all ? ", all shown" : "");
      EXPECT_EQ(FirstStrayReadout(Graph(kOut1)), "") << button << (all ? ", all shown" : "");
      // One text for the selected band, or seven once all bands are shown.
      EXPECT_EQ(Graph(kOut1).Readouts().size(), all ? 7 : 1) << button;
    }
    // The low cut's handle, which shows a text of its own once it is dragged.
    MousePress(Graph(kOut1), Handle(kOut1, Plot::kLowCut));
    // The two rounds drag to different frequencies, so the cut's text changes each time and the
    // wait below can tell the new text from the last one.
    MouseMoveTo(Graph(kOut1), PointOf(kOut1, all ? 50 : 45, 0));
    MouseRelease(Graph(kOut1), PointOf(kOut1, all ? 50 : 45, 0));
    // While the cut filter is selected, its own text takes the place of a band's or joins the
    // seven.
    const std::size_t texts = all ? 8 : 1;
    EXPECT_TRUE(WaitFor([&] {
      const auto readouts = Graph(kOut1).Readouts();
      return readouts.size() == texts && readouts[0].Lines.size() == 1 && readouts[0].Lines[0].Text != lastCut;
    }));
    lastCut = Graph(kOut1).Readouts()[0].Lines[0].Text;
    EXPECT_EQ(FirstCoveredReadout(Graph(kOut1)), "") << (all ? "all shown" : "");
    EXPECT_EQ(FirstStrayReadout(Graph(kOut1)), "") << (all ? "all shown" : "");
  }
  Click("btnEq2Out1");
  // The selected band's text comes first even when all are shown. Its gain code 65 is (65 - 120) /
  // 10 = -5.5 dB.
  EXPECT_THAT(Graph(kOut1).Readouts()[0].Lines, testing::Contains(testing::Field(&TGraphText::Text, "-5.5dB")));
}

TEST_F(Equaliser, OverlaysShowTheOtherChannelsAsTheyAreNow) {
  StartDemo();
  constexpr int kOverlay = Plot::kFirstOverlay + kIn3;
  auto& gainGraph = Find<LMyFFTDrawPhase>("fftDrawGainIn");
  // The gain page's graph uses the channel itself as the id of its curve, while a channel's own
  // graph counts its overlays from kFirstOverlay.
  EXPECT_TRUE(gainGraph.GetPlotY(kIn1) && !gainGraph.GetPlotY(kIn3));
  Click("ledShowCGain");
  OpenPage(kIn1);
  Click("ledShowCInA");
  // The gain is changed twice while the overlay is switched on but its page is hidden. A curve
  // copied when it was switched on would still show the old gain.
  for (const int gain : {5, -7}) {
    OpenPage(kIn3);
    Enter(*Panel(kIn3).RowOf(3).Gain, QString::number(gain));
    OpenPage(kIn1);
    EXPECT_NEAR(CurveAt(Graph(kIn1), kOverlay, 2000), gain, 0.01);
    OpenPage(pgGain);
    EXPECT_NEAR(CurveAt(gainGraph, kIn3, 2000), gain, 0.01);
  }
  EXPECT_EQ(Graph(kIn1).GetPlotColor(kOverlay), ChannelColour(kIn3));
  // The choice of overlays belongs to one channel's graph, so input 2's has none.
  EXPECT_FALSE(Graph(kIn2).GetPlotY(kOverlay));
  Click("ledShowCGain");
  EXPECT_FALSE(gainGraph.GetPlotY(kIn3));

  // A member of a link group is no longer offered.
  Model().SetLinkMask(kIn2, 6);
  Model().SetLinkMask(kIn3, 0);
  Main().Editors().RefreshFromModel();
  EXPECT_FALSE(Find("ledShowCInA").Visible() || Graph(kIn1).GetPlotY(kOverlay));
}

TEST_F(Equaliser, ThePhaseViewRecomputesBandsAndCuts) {
  Device.Execute(CM_MCS_PEQ(1, kOut1, 0, 170, 65, 10, ptLowShelf, false));
  Device.Execute(CM_MCS_PEQ(1, kOut1, 2, 50, 125, 40, ptPeak, false));
  Device.Execute(CM_MCS_PEQ(1, kOut1, 4, 190, 200, 25, ptPeak, false));
  Device.Execute(CM_MCS_PEQ(1, kOut3, 3, 30, 170, 12, ptPeak, false));
  Connect();
  OpenPage(kOut1);
  Find<TUiComboBox>("cmbHighCutSlopOut1").Pick(7);
  if (IsDown("btnHighCutBypassOut1")) Click("btnHighCutBypassOut1");
  Fader("isHighCutFreqOut1").SetPosition(280);
  Mark();
  Click("ledShow3Out1");
  Click("btnEq5Out1");
  SaveSheet(Main(), "equalizer-magnitude");
  // Kept to be compared, value for value, with the curve after the visit to the phase view.
  const std::vector<double> magnitude = *Graph(kOut1).GetPlotY(Plot::kTotal);

  Click("rbShowPhaseOut1");
  Click("ledEqShowAllOut1");
  SaveSheet(Main(), "equalizer-phase");
  EXPECT_EQ(Graph(kOut1).YAxisLabels().back().Text, "+180°");
  // Three texts for each band, now that all bands are shown.
  EXPECT_EQ(Graph(kOut1).ParameterTexts().size(), 3u * kOutputBandCount);
  EXPECT_EQ(Find("rbShowGainOut1").Font().Color, clSilver);
  // Half a turn at the corner of the fourth-order high cut, and a little from the bands.
  EXPECT_NEAR(std::abs(TotalAt(kOut1, IndexToFreq(280))), kHalfTurn, 1);
  Click("rbShowGainOut1");
  // The two views share the curve, so going back has to compute the bands and cuts anew and arrive
  // at exactly the same values. Changing the view is no edit and sends nothing.
  EXPECT_EQ(*Graph(kOut1).GetPlotY(Plot::kTotal), magnitude);
  EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
