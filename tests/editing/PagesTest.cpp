/*
 * Drives the editor's pages through simulated mouse and keyboard input against a simulated device,
 * and checks three things in step: what the controls show, which command frames go out, and
 * whether the model and the device still agree. A typical test presets the device's parameter
 * image, connects, opens a page, acts on controls by name and then drains the sent frames with
 * TakeSent. Order matters, because a preset made before connecting becomes the starting state,
 * while frames left undrained would turn up in the next expectation. Frames are hex text: a
 * command byte, a zero-based channel, then data with 16-bit words low byte first.
 */
#include <set>

#include "EditingTest.h"
#include "curves/LevelBar.h"
#include "model/Names.h"
#include "platform/Timer.h"
#include "widgets/panels/UiComboBox.h"
#include "widgets/plot/XYPlot.h"
#include "widgets/plot/leds/Led.h"

namespace {

// Adds page-specific shorthands to the shared fixture. Channels count from 0 in the frames: inputs
// are 00 to 07, outputs 08 to 0F, and the effect bus is 12 hex, so "34 0A ..." addresses Out3. On
// a single channel's page the controls keep the suffix InA or Out1 whichever channel is shown,
// while the overview pages have one control per channel.
class Pages : public EditingTest {
 protected:
  // Selects the old text first, so that the typed text replaces it, and leaves the edit by the
  // commit key. Passing Tab commits by moving on instead of by Return.
  void Type(const QString& name, const QString& text, Qt::Key commit = Qt::Key_Return) {
    TEdit& edit = Get<TRoundedEdit>(name).Edit();
    MouseClick(edit);
    edit.SetFocus();
    edit.SelectAll();
    TypeText(edit, text);
    KeyClick(edit, commit);
  }
  // Clicks 3 pixels from the top edge for up, or 3 pixels from the bottom edge for down, so it
  // holds for any control height.
  void StepMicGain(const QString& name, bool up) { MouseClick(Get(name), {8, up ? 3 : Get(name).Height() - 3}); }
  QString Choice(const QString& name) { return Get<TUiComboBox>(name).Text(); }
  int Meter(const QString& name) { return Get<LProgressBar>(name).Position(); }

  /// Every meter that shows something, with its position, and every lamp that is on, with its window.
  QStringList Lit() {
    // Searches from the main window downwards, whichever page is open, so a meter on a hidden page
    // counts too. Tests can therefore compare the complete set and also catch a meter that lights
    // by mistake.
    QStringList names;
    for (const LProgressBar* meter : Main().findChildren<LProgressBar*>())
      if (meter->Position() > 0) names << QString("%1=%2").arg(meter->Name()).arg(meter->Position());
    // Lamps carry their window's name because the same lamp name occurs in more than one window,
    // as iledInA does in fmAutoMix and fmCamera.
    for (const TLed* lamp : Main().findChildren<TLed*>())
      if (lamp->Active()) names << lamp->ParentForm()->Name() + "." + lamp->Name();
    return names;
  }

  /// "20,20 -40,-40": the points of the curve, and then its marker.
  QString Curve(const QString& plot) {
    QStringList points;
    // Channel 0 holds the curve and channel 1 the marker, so the marker's point comes last in the
    // text.
    for (const int index : {0, 1}) {
      const TXYPlotChannel& channel = Get<TXYPlot>(plot).GetChannel(index);
      for (int i = 0; i < channel.Count(); ++i)
        points << QString("%1,%2").arg(channel.GetPointX(i)).arg(channel.GetPointY(i));
    }
    return points.join(' ');
  }

  /// Whether a silver line reaches the output's row in the block diagram.
  bool BusLineReaches(ChannelIndex output) {
    // Samples the picture 2 pixels inside the right edge of the box, at the height of the wire
    // control's top. The wire's position goes through global coordinates because the two controls
    // need not share a parent.
    TControl& box = Get("pbMatrix");
    const TControl& wire = Get("spMatrixWire" + ChannelSuffix(output));
    const QPoint end(box.Width() - 2, box.mapFromGlobal(wire.mapToGlobal(QPoint())).y());
    // Grabs the parent's area under the box instead of the box alone, so that whatever the parent
    // and the box's siblings paint there is in the picture as well.
    const QImage picture = box.parentWidget()->grab(box.geometry()).toImage();
    // One row of tolerance up and down absorbs rounding of the line's position.
    return std::ranges::any_of(std::array{-1, 0, 1},
                               [&](int dy) { return picture.pixelColor(end + QPoint(0, dy)) == ToQColor(clSilver); });
  }
};

// Gain codes have two slopes: 0.5 dB a step from 0 (-60 dB) to 80 (-20 dB), then 0.1 dB a step up
// to 400 (+12 dB), with 280 as 0 dB. One step down from 80 is therefore 79, or 4F hex, shown as
// -20.5dB.
TEST_F(Pages, GainShowsOnBothPagesAndIsSentForTheShownChannel) {
  PresetDevice([](ParameterImage& image) { image.Outputs[2].Gain = 80; });
  Connect();
  OpenPage(kOut3);
  EXPECT_EQ(Text("cvdGainOut1"), "-20.0dB");
  Key("isGainOut1", Qt::Key_Down);
  EXPECT_EQ(Text("cvdGainOut1"), "-20.5dB");
  EXPECT_EQ(Text("cvdGainBackupOut3"), "-20.5dB");
  // The fader's position is the code less 280, here 79 - 280 = -201.
  EXPECT_EQ(Fader("isGainBackupOut3").Position(), -201);
  // The page calls its fader Out1 although it shows Out3, so this makes sure that the real Out1
  // was left alone.
  EXPECT_EQ(Text("cvdGainBackupOut1"), "+0.0dB");
  EXPECT_THAT(TakeSent(), ElementsAre("34 0A 4F 00", "34 0A 4F 00"));

  OpenPage(pgGain);
  Tap("btnGainSelOut");
  // Dragging to y = -50, above the fader, has to stop at the top end: code 400, sent as 90 01. A
  // drag may send values on its way, so only the last frame counts.
  MouseDrag(Fader("isGainBackupOut3"), Fader("isGainBackupOut3").ThumbRect().Center(), {14, -50});
  EXPECT_EQ(TakeSent().back(), "34 0A 90 01");
  OpenPage(kOut3);
  EXPECT_EQ(Text("cvdGainOut1"), "+12.0dB");
}

// Holding the mouse on the track moves the gain by 6 codes per repeat. Once the end is reached,
// further repeats must send nothing.
TEST_F(Pages, AGainFaderHeldPastItsEndSendsEachGainOnce) {
  PresetDevice([](ParameterImage& image) { image.Inputs[0].Gain = 280; });
  Connect();
  OpenPage(pgGain);
  TFader& fader = Fader("isGainBackupInA");
  ASSERT_TRUE(fader.isVisible());
  // The device answers each repeat before the next, so that no command can take the place of another.
  const auto hold = [&](int y, int repeats) {
    MousePress(fader, {14, y});
    // The repeat timer is fired by hand, so the test doesn't wait for real repeats. The interval
    // is 400 ms after the press and drops to 100 ms with the first repeat.
    TTimer& timer = *fader.findChild<TTimer*>();
    EXPECT_EQ(timer.Interval(), 400);
    for (int i = 0; i < repeats; ++i) {
      emit timer.OnTimer(&timer);
      EXPECT_EQ(timer.Interval(), 100);
      Settle();
    }
    MouseRelease(fader, {14, y});
    return TakeSent();
  };
  // Builds the expected frames, for example 286 = 011E hex as "34 00 1E 01". The loop ends only on
  // exactly to + step, so the distance from start to end must be a whole number of steps.
  const auto gains = [](int from, int to, int step) {
    QStringList frames;
    for (int code = from; code != to + step; code += step)
      frames << QString("34 00 %1 %2").arg(code & 0xFF, 2, 16, QChar('0')).arg(code >> 8, 2, 16, QChar('0')).toUpper();
    return frames;
  };
  // From 280 the steps run 286, 292 and so on to 400, which makes 20 frames. The 30 repeats go
  // well past that, so a repeated 400 would show up as an extra frame.
  EXPECT_EQ(hold(1, 30), gains(286, 400, 6));
  EXPECT_EQ(Text("cvdGainBackupInA"), "+12.0dB");

  // End goes to code 0 and two pages up reach 12, so the hold near the lower edge has just 6 and 0
  // left to send.
  Key("isGainBackupInA", Qt::Key_End);
  Key("isGainBackupInA", Qt::Key_PageUp);
  Key("isGainBackupInA", Qt::Key_PageUp);
  TakeSent();
  EXPECT_EQ(hold(fader.Height() - 2, 12), gains(6, 0, -6));
  EXPECT_TRUE(DeviceEqualsModel());
}

// Phantom power and the microphone gain can't be changed while an input is at line level. In the
// 55 frames step 0 is line level and step n is n - 1 dB of microphone gain, so step 1 is 0 dB and
// step 4 is 3 dB.
TEST_F(Pages, PhantomPowerNeedsMicrophoneLevel) {
  Connect();
  Tap("btnPhantomBackupInB");
  StepMicGain("udLineBackupInB", true);
  EXPECT_THAT(TakeSent(), IsEmpty());

  Tap("btnLineBackupInB");
  EXPECT_EQ(Caption("btnLineBackupInB"), "Mic");
  EXPECT_THAT(TakeSent(), ElementsAre("55 01 01"));
  StepMicGain("udLineBackupInB", false);
  EXPECT_THAT(TakeSent(), ElementsAre("55 01 01")) << "0 dB is the lowest step, not line level";

  OpenPage(kIn2);
  for (int i = 0; i < 3; ++i) StepMicGain("udLineInA", true);
  EXPECT_EQ(TakeSent().back(), "55 01 04");
  // The up key and the wheel leave the box at 3 dB.
  Key("cmbLineInA", Qt::Key_Up);
  MouseWheel(Get("cmbLineInA"), 1);
  EXPECT_EQ(Choice("cmbLineInA"), "3 dB");
  EXPECT_EQ(Choice("cmbLineBackupInB"), "3 dB");
  Tap("btnPhantomInA");
  EXPECT_TRUE(IsDown("btnPhantomBackupInB"));
  EXPECT_EQ(TakeSent().back(), "56 01 01");

  // Going back to line level sends one frame and no separate phantom command, yet both phantom
  // buttons must be up and disabled and the device must agree with the model.
  Tap("btnLineInA");
  EXPECT_THAT(TakeSent(), ElementsAre("55 01 00"));
  for (const char* name : {"btnPhantomInA", "btnPhantomBackupInB"}) EXPECT_FALSE(IsDown(name) || Get(name).Enabled());
  EXPECT_EQ(Caption("btnLineBackupInB"), "Line");
  EXPECT_TRUE(DeviceEqualsModel());
}

// With In1 to In3 and Out1 to Out3 linked, an edit made on one member has to show on all three.
// How many frames that takes depends on the parameter: gain goes out once, for the edited channel,
// whereas mute goes out for that channel and then for every member in order.
TEST_F(Pages, AnEditOfAMemberReachesItsWholeGroupAndNoOtherChannel) {
  LinkFirstThree(kIn1);
  LinkFirstThree(kOut1);
  Connect();
  // With the device busy, the commands wait in the queue together, where none may replace another's.
  const auto edit = [this](const std::function<void()>& action) {
    // The delayed answer to a keep-alive keeps the link occupied for 20 ms, so the frames of the
    // action queue up behind it.
    Device.Inject({.Code = ccKeepAlive, .Delay = std::chrono::milliseconds(20)});
    Link().SendCommand(CM_MCS_CMD(1, ccKeepAlive));
    action();
    return TakeSent().join(", ");
  };
  EXPECT_EQ(edit([&] { Key("isGainBackupInC", Qt::Key_Up); }), "34 02 01 00");
  EXPECT_EQ(edit([&] { Tap("btnMuteBackupInB"); }), "35 01 01, 35 00 01, 35 01 01, 35 02 01");
  EXPECT_EQ(edit([&] { Tap("btnPhaseBackupInC"); }), "36 02 01, 36 00 01, 36 01 01, 36 02 01");
  EXPECT_EQ(edit([&] { Tap("btnLineBackupInB"); }), "55 01 01, 55 00 01, 55 02 01");
  OpenPage(kIn3);
  EXPECT_EQ(edit([&] { Tap("btnPhantomInA"); }), "56 02 01, 56 00 01, 56 01 01, 56 02 01");
  OpenPage(pgGate);
  // The release code is the time less one: 100 ms is 99, or 63 hex. Code 0 therefore shows as 1ms
  // on the unlinked channel below.
  EXPECT_EQ(edit([&] { Type("cvdGateReleaseInC", "100"); }), "3E 02 E6 03 63 00 00 00");
  OpenPage(pgComp);
  EXPECT_EQ(edit([&] { Key("isCompRatioOut2", Qt::Key_Up); }), "30 09 01 00 31 00 C7 00 DC 00");
  OpenPage(pgDelay);
  // Delays are sent in samples at 48 per millisecond, so 100 ms is 4800, or 12C0 hex.
  EXPECT_EQ(edit([&] { Type("cvdDelayOut3", "100"); }), "38 0A C0 12");

  // The fourth channel is outside both groups and must keep its starting values, which proves that
  // the edits stopped at the group's edge.
  for (int index = 0; index < 4; ++index) {
    const QString in = ChannelSuffix(kIn1 + index), out = ChannelSuffix(kOut1 + index);
    const bool linked = index < 3;
    SCOPED_TRACE(index);
    for (const char* kind : {"btnMuteBackup", "btnPhaseBackup", "btnLineBackup", "btnPhantomBackup"})
      EXPECT_EQ(IsDown(kind + in), linked) << kind;
    EXPECT_EQ(Caption("btnPhaseBackup" + in), linked ? "Inverse" : "Normal");
    EXPECT_EQ(Text("cvdGainBackup" + in), linked ? "-59.5dB" : "-60.0dB");
    EXPECT_EQ(Text("cvdGateRelease" + in), linked ? "100ms" : "1ms");
    EXPECT_EQ(Text("cvdCompRatio" + out), linked ? "1:1.1" : "1:1.0");
    EXPECT_EQ(Caption("lbFftDelayTime" + out), linked ? "100.000 ms" : "0.000 ms");
  }
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Pages, AChannelInNoMaskIsAGroupOfItsOwn) {
  PresetDevice([](ParameterImage& image) { image.Inputs[2].LinkMask = 0; });
  Connect();
  Tap("btnMuteBackupInC");
  // The same frame is expected twice: once for the edited channel and once for the only member of
  // its group, the channel itself.
  EXPECT_THAT(TakeSent(), ElementsAre("35 02 01", "35 02 01"));
  EXPECT_FALSE(IsDown("btnMuteBackupInB"));
  EXPECT_EQ(Caption("btnMenuInC"), "In3");
  EXPECT_TRUE(DeviceEqualsModel());
}

// A link mask holds one bit per channel of its half. A channel belongs to a group when some
// member's mask names it, even if its own mask is 0, and overlapping masks join up: 0003 and 0006
// hex share Out2, so Out1 to Out3 form one group. The lowest channel is the master.
TEST_F(Pages, LinkWordsThatNoEditorWritesReadOneWayAndKeepEditsInTheirGroup) {
  constexpr ChannelIndex kIn6 = 5, kOut4 = 11;
  PresetDevice([](ParameterImage& image) {
    image.Inputs[2].LinkMask = 0x0000;  // in the group that In4 holds
    image.Inputs[3].LinkMask = 0x000C;
    image.Inputs[5].LinkMask = 0x0000;   // in no group
    image.Outputs[0].LinkMask = 0x0003;  // chained through Out2
    image.Outputs[1].LinkMask = 0x0006;
    image.Outputs[2].LinkMask = 0x0000;
  });
  Connect();
  struct Reading {
    ChannelIndex Channel;
    const char* Caption;
    ChannelIndex Master;
  };
  const Reading readings[] = {{kIn3, "In3", kIn3},    {kIn4, "4=3", kIn3},   {kIn6, "In6", kIn6},
                              {kOut1, "Out1", kOut1}, {kOut2, "2=1", kOut1}, {kOut3, "3=1", kOut1},
                              {kOut4, "Out4", kOut4}};
  // A member's menu caption reads own number = master's number, such as "4=3", and opening its
  // page shows the master's graph.
  for (const auto& [n, caption, master] : readings) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Caption("btnMenu" + ChannelSuffix(n)), caption);
    // A member's curve is not offered as an overlay.
    EXPECT_EQ(Get("ledShow" + QString(ChannelLetter(n)) + "Gain").Visible(), n == master);
    OpenPage(n);
    EXPECT_EQ(Main().Pages().ShownGraphChannel(), master);
    EXPECT_TRUE(Get("grpFft" + ChannelSuffix(master)).isVisible());
  }

  const ParameterImage before = Model().Image();
  // Collects the channels addressed by the frames, taken from their second hex field. The set
  // sorts them and drops repeats, so ElementsAre can list them in rising order.
  const auto sentFor = [&](const std::function<void()>& edit) {
    edit();
    std::set<int> channels;
    for (const QString& command : TakeSent()) channels.insert(command.section(' ', 1, 1).toInt(nullptr, 16));
    return channels;
  };
  OpenPage(kIn4);
  // Three ways of sending appear here: gain goes out for the edited member, filter edits go out
  // for the master even when made on In4's page, and mute or phase goes out for all members.
  EXPECT_THAT(sentFor([&] { Key("isGainInA", Qt::Key_Up); }), ElementsAre(kIn4));
  EXPECT_THAT(sentFor([&] { Key("cvdEqFreqInA", Qt::Key_Right); }), ElementsAre(kIn3));
  EXPECT_THAT(sentFor([&] { Tap("btnLowCutBypassInA"); }), ElementsAre(kIn3));
  EXPECT_THAT(sentFor([&] { Tap("btnMuteInA"); }), ElementsAre(kIn3, kIn4));
  OpenPage(pgGain);
  EXPECT_THAT(sentFor([&] { Tap("btnMuteBackupInF"); }), ElementsAre(kIn6));
  Tap("btnGainSelOut");
  EXPECT_THAT(sentFor([&] { Tap("btnPhaseBackupOut3"); }), ElementsAre(kOut1, kOut2, kOut3));
  EXPECT_THAT(sentFor([&] { Key("isGainBackupOut2", Qt::Key_Down); }), ElementsAre(kOut2));

  // The group takes the edited member's gain but the master's filter values, so the expected
  // results start from In4's gain and In3's band frequency.
  for (const ChannelIndex n : {kIn3, kIn4}) {
    EXPECT_EQ(Model().GetGain(n), before.Inputs[kIn4].Gain + 1) << n;
    EXPECT_EQ(Model().GetCutFilters(n), Model().GetCutFilters(kIn3)) << n;
    EXPECT_EQ(Model().GetPeqBand(n, 0).Frequency, before.Inputs[kIn3].Bands[0].Frequency + 1) << n;
    EXPECT_TRUE(Model().GetMute(n)) << n;
  }
  for (const ChannelIndex n : {kOut1, kOut2, kOut3}) {
    EXPECT_TRUE(Model().GetPolarity(n)) << n;
    EXPECT_EQ(Model().GetGain(n), before.Outputs[1].Gain - 1) << n;
  }
  // Nothing else has changed, and the device agrees.
  for (const int k : {0, 1, 4, 5, 6, 7}) EXPECT_EQ(Model().Image().Inputs[k], before.Inputs[k]) << k;
  for (const int k : {3, 4, 5, 6, 7}) EXPECT_EQ(Model().Image().Outputs[k], before.Outputs[k]) << k;
  for (const ChannelIndex n : kAllChannels) EXPECT_EQ(Model().GetMute(n), n == kIn3 || n == kIn4 || n == kIn6) << n;
  EXPECT_TRUE(DeviceEqualsModel());
}

// The record's first word is the ratio and its last word the threshold, in half decibels from -90:
// 120, or 78 hex, is -30 dB. Ratio code 9 is 1:4.0 and 15 is Limit.
TEST_F(Pages, TypedCompressorValuesAreSentOnceAndDrawn) {
  Connect();
  OpenPage(pgComp);
  Type("cvdCompThresholdOut3", "-30");
  // Return has already committed the value, so leaving the edit with Tab must not send it again.
  KeyClick(*QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_THAT(TakeSent(), ElementsAre("30 0A 00 00 31 00 C7 00 78 00"));
  EXPECT_EQ(Text("cvdCompThresholdOut3"), "-30.0dB");
  EXPECT_EQ(Caption("lbCompName"), "Out 3  Compressor");

  Type("cvdCompRatioOut3", "1:4", Qt::Key_Tab);
  EXPECT_THAT(TakeSent(), ElementsAre("30 0A 09 00 31 00 C7 00 78 00"));
  // An input of 20 lies 50 dB above the threshold, and 1:4 leaves 12.5 of them: -30 + 12.5 =
  // -17.5. The last point is the marker, placed slightly off the knee.
  EXPECT_EQ(Curve("ipComp"), "20,-17.5 -30,-30 -100,-100 -29.8,-30.4");
  Type("cvdCompRatioOut3", "2:4");
  EXPECT_EQ(Text("cvdCompRatioOut3"), "1:4.0");
  EXPECT_THAT(TakeSent(), IsEmpty());

  Type("cvdCompRatioOut3", "25");
  EXPECT_EQ(Text("cvdCompRatioOut3"), "Limit");
  EXPECT_THAT(TakeSent(), ElementsAre("30 0A 0F 00 31 00 C7 00 78 00"));
  EXPECT_TRUE(Curve("ipComp").startsWith("20,-30 "));
}

TEST_F(Pages, TheThresholdMarkerIsDrawnWholeAtBothEndsOfItsRange) {
  Connect();
  // Counts the pixels in the marker's colour. If a marker at the end of the range were cut off by
  // the plot's edge, the count would fall below the one taken at -60.
  const auto markerPixels = [&](const char* plot) {
    Get<TXYPlot>(plot).grab();  // the first paint lays the plot out for its size
    const QImage image = Get<TXYPlot>(plot).grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == QColor(0xFF, 0x80, 0x80);
    return count;
  };
  for (const auto& [page, fader, plot] :
       {std::tuple{pgComp, "isCompThresholdOut1", "ipComp"}, {pgGate, "isGateThresholdInA", "ipGate"}}) {
    OpenPage(page);
    TFader& threshold = Fader(fader);
    threshold.SetPosition(-60);
    const int whole = markerPixels(plot);
    // Without this lower bound, a marker that isn't drawn at all would pass, as 0 equals 0.
    ASSERT_GT(whole, 30) << plot;
    for (const int end : {threshold.Min(), threshold.Max()}) {
      threshold.SetPosition(end);
      EXPECT_EQ(markerPixels(plot), whole) << plot << " at " << end;
    }
  }
}

// Selecting a column by its edit, label or fader changes only what is displayed. Threshold code
// 100 is 100 / 2 - 90 = -40 dB, which is where the curve drops.
TEST_F(Pages, PressingAColumnShowsItsCurveAndSendsNothing) {
  PresetDevice([](ParameterImage& image) { image.Inputs[7].Gate.Threshold = 100; });
  Connect();
  OpenPage(pgGate);
  MouseClick(Get<TRoundedEdit>("cvdGateAttackInH").Edit());
  EXPECT_EQ(Curve("ipGate"), "20,20 -40,-40 -40,-100 -39.8,-40.4");
  EXPECT_EQ(Caption("lbHeadGateIn"), "In 8");
  Tap("lbGateInB");
  EXPECT_EQ(Caption("lbGateName"), "In 2  Gate");
  MouseClick(Fader("isGateReleaseInE"), Fader("isGateReleaseInE").ThumbRect().Center());
  // Changing the language must rebuild the heading for the column still selected, In 5.
  Click("ChineseSimplified");
  EXPECT_EQ(Caption("lbGateName"), "In 5  " + Main().Texts().LookupText("SID_GATE"));
  EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Pages, ADelayIsTypedAndShownInTheChosenUnit) {
  Connect();
  OpenPage(pgDelay);
  Type("cvdDelayOut1", "10");
  // 10 ms is 480 samples, or 01E0 hex. Switching the unit afterwards sends just the unit and
  // rewrites the text: 10 ms at 343.5 m/s is 3.435 m.
  EXPECT_THAT(TakeSent(), ElementsAre("38 08 E0 01"));
  Tap("btnUnit1");
  EXPECT_THAT(TakeSent(), ElementsAre("15 01"));
  EXPECT_EQ(Text("cvdDelayOut1"), "3.435 m");
  EXPECT_EQ(Caption("lbFftDelayTimeOut1"), "3.435 m");

  Type("cvdDelayOut2", "1");
  KeyClick(*QApplication::focusWidget(), Qt::Key_Tab);
  // A typed distance is cut down to whole samples: 1 m is 139.7 samples, so 139, or 8B hex, is
  // sent and reads back as 0.995 m.
  EXPECT_EQ(Text("cvdDelayOut2"), "0.995 m");
  EXPECT_THAT(TakeSent(), ElementsAre("38 09 8B 00"));
}

TEST_F(Pages, ADelayMarkerIsDraggedAndFollowsTheWindow) {
  Connect();
  OpenPage(pgDelay);
  TControl& line = Get("lbDelayLineOut2");
  MouseDrag(line, {100, 14}, {300, 14});
  EXPECT_THAT(TakeSent(), IsEmpty()) << "the press was beside the marker";

  // The marker's range starts at x = 15 and spans 916 pixels for 680 ms. Halfway gives 340 ms, or
  // 16320 samples, 3FC0 hex. The value follows the pointer's position, not the distance from the
  // press at x = 20.
  MouseDrag(line, {20, 14}, {15 + 916 / 2, 14});
  EXPECT_EQ(TakeSent().back(), "38 09 C0 3F");
  EXPECT_EQ(Get("imDelayOut2").Left(), 498);
  EXPECT_EQ(line.Caption(), QString(76, '-'));
  MouseMoveTo(line, {600, 14});
  EXPECT_THAT(TakeSent(), IsEmpty());

  // The wider window stretches the range from 916 to 1216 pixels. The delay is still half, so the
  // marker moves by 150 to 648, and its grip is now at 15 + 608 = 623.
  Main().SetOuterSize(1418, 810);
  ASSERT_TRUE(WaitFor([&] { return Get("imDelayOut2").Left() == 648; }));
  EXPECT_EQ(Get("lbFftDelayTimeOut2").pos(), Get("imDelayOut2").pos() + QPoint(30, 7));

  MousePress(line, {623, 14});
  // Far beyond the right end, the delay stops at its maximum of 680 ms.
  MouseMoveTo(line, {5000, 14});
  EXPECT_EQ(Text("cvdDelayOut2"), "680.000 ms");
  line.SetVisible(false);
  line.SetVisible(true);
  MouseMoveTo(line, {100, 14});
  EXPECT_EQ(Text("cvdDelayOut2"), "680.000 ms") << "losing the mouse ends the drag";
  MouseRelease(line, {100, 14});
}

// The routing word has a bit per input, bit 0 for A to bit 7 for H, and bit 8 for the effect bus.
// Out8 starts with H alone, so adding the bus gives 0180 hex and removing H leaves 0100.
TEST_F(Pages, ARouteIsSentAndDrawnToItsOutputsRowAtAnySize) {
  Connect();
  OpenPage(pgMatrix);
  EXPECT_FALSE(BusLineReaches(15));
  Tap("btnEffMatrixOut8");
  EXPECT_THAT(TakeSent(), ElementsAre("3A 0F 80 01"));
  EXPECT_TRUE(BusLineReaches(15));
  Tap("btnHMatrixOut8");
  EXPECT_THAT(TakeSent(), ElementsAre("3A 0F 00 01"));

  Main().SetOuterSize(1418, 1080);
  ASSERT_TRUE(WaitFor([&] { return Get("pbMatrix").Height() == 600; }));
  // The silver line stands for the bus alone: it was absent while only H was routed, and must
  // still be there, at the new size, now that H is gone.
  EXPECT_TRUE(BusLineReaches(15));
  Tap("btnEffMatrixOut8");
  EXPECT_FALSE(BusLineReaches(15));
}

TEST_F(Pages, ANameInTheDiagramOpensItsDialog) {
  Connect();
  OpenPage(pgMatrix);
  InDialog("lbMatrixChNameOut2", "fmChannelName", [&] {
    auto& edit = Get<TEdit>("edName");
    EXPECT_EQ(edit.Text(), "Out2");
    edit.SelectAll();
    TypeText(edit, "Sub");
    Tap("btnOK");
  });
  // The name is sent as a fixed field of eight characters, with zeros after "Sub".
  EXPECT_THAT(TakeSent(), ElementsAre("3D 09 53 75 62 00 00 00 00 00"));
  EXPECT_EQ(Caption("lbMatrixChNameOut2"), "Sub");
  EXPECT_EQ(Get("btnMenuOut2").Hint(), "Sub");
}

// The clicks build on each other, so their order is part of the expectation. The input selection
// starts at A (1), becomes A and C (5), and ends as C alone (4), which is why only C's label is
// lime at the end.
TEST_F(Pages, TheEffectBusSendsWholeRecords) {
  Connect();
  OpenPage(pgEffect);
  const std::pair<const char*, const char*> clicks[] = {
      {"btnCMatrixEff", "3A 12 05 00"},
      {"btnFbtLevel3Eff", "61 03"},
      {"btnOnOffEff", "63 01 37"},
      {"btnAutoMixOnOffEff", "64 12 F3 01 63 00 B4 00 01 00 01 00"},
      {"btnAMatrixEff", "3A 12 04 00"},  // and so In1 leaves both gates
      {"btnCameraOnOffEff", "64 13 E7 03 B7 0B B4 00 00 00 01 00"},
      {"btnMuteEff", "35 12 01"}};
  for (const auto& [button, command] : clicks) {
    Tap(button);
    EXPECT_THAT(TakeSent(), ElementsAre(command));
  }
  Key("isGainEff", Qt::Key_Down);
  Key("isCompThresholdEff", Qt::Key_Down);
  // Gain goes from 280 to 279, or 0117 hex, which is -0.1 dB. The threshold goes from 220 to 219,
  // and 219 / 2 - 90 = 19.5 dB.
  EXPECT_THAT(TakeSent(), ElementsAre("34 12 17 01", "30 12 00 00 31 00 C7 00 DB 00"));
  EXPECT_EQ(Text("cvdGainEff"), "-0.1dB");
  EXPECT_EQ(Text("cvdCompThresholdEff"), " +19.5dB");
  EXPECT_EQ(Caption("btnOnOffEff"), "On");
  EXPECT_EQ(Get("lbMatrixDelayInC").Font().Color, clLime);
  EXPECT_EQ(Get("lbMatrixDelayInA").Font().Color, clWhite);
  EXPECT_TRUE(DeviceEqualsModel());
}

// The device changes while the editor is connected, and a new read must update the selected
// columns, the open channel page and the hidden pages alike.
TEST_F(Pages, ARefreshShowsTheChannelsThatAreOnShow) {
  Connect();
  OpenPage(pgComp);
  Tap("lbCompOut3");
  OpenPage(pgGate);
  Tap("lbGateInB");
  OpenPage(kIn3);
  PresetDevice([](ParameterImage& image) {
    image.Inputs[2].Gain = 400;
    image.Inputs[2].MicGainStep = 51;
    image.Inputs[2].Name = EncodeChannelName(u"Lectern1");
    image.MuteBits.Inputs = 1 << 2;
    image.Inputs[1].Gate.Threshold = 100;
    image.Outputs[2].Compressor = {15, 0, 0, 120};
    image.Outputs[2].Routing = 0x101;
    image.Outputs[2].Delay = 480;
    image.DelayUnit = 2;
    image.WorkingStatus = 2;
  });
  const SignalCounter reads(Link().Parameters(), &ParameterRead::Finished);
  // Filling the controls from a read must not count as an edit. Otherwise the editor would send
  // the values it has just received back to the device.
  const SignalCounter edits(Model(), &LUnitControl::CommandReady);
  Link().Parameters().Start(Queueing::Append);
  ASSERT_TRUE(WaitFor([&] { return reads.Count == 1; }));

  EXPECT_EQ(edits.Count, 0);
  EXPECT_EQ(Text("cvdGainInA"), "+12.0dB");
  EXPECT_EQ(Choice("cmbLineInA"), "50dB");
  EXPECT_TRUE(IsDown("btnMuteInA"));
  EXPECT_EQ(Caption("lbMatrixChNameInC"), "Lectern1");
  EXPECT_EQ(Curve("ipGate"), "20,20 -40,-40 -40,-100 -39.8,-40.4");
  EXPECT_EQ(Curve("ipComp"), "20,-30 -30,-30 -100,-100 -29.8,-30.4");
  EXPECT_TRUE(IsDown("btnEffMatrixOut3") && IsDown("btnAMatrixOut3") && !IsDown("btnCMatrixOut3"));
  EXPECT_EQ(Text("cvdDelayOut3"), "11.270 ft");
  EXPECT_TRUE(IsDown("btnUnit2"));
  EXPECT_TRUE(Get<TMenuItem>("U01").Checked() && !Get<TMenuItem>("Forget").Checked());
}

// Fills the device's setting with FF bytes, then opens every page and a range of dialogs. The
// controls show the nearest valid value, for example 680 ms as 766.329 ft, but merely showing it
// must not send anything or alter the stored codes.
TEST_F(Pages, CodesOutOfRangeAreClampedForShowAndKeptInTheModel) {
  Device.Edit([](DeviceState& state) { state.Setting.Load(ByteVector(SimulatedSetting::kSize, 0xFF)); });
  Connect();
  const ParameterImage read = Model().Image();
  for (PageIndex page = 0; page < kPageCount; ++page) OpenPage(page);
  OpenPage(pgEffect);
  for (const auto& [opener, window] : {std::pair{"btnCompSetEff", "fmComp"},
                                       {"btnEffectSetEff", "fmRvb"},
                                       {"btnAutoMixSetEff", "fmAutoMix"},
                                       {"btnCameraSetEff", "fmCamera"},
                                       {"TestTone", "fmTest"},
                                       {"SubCtrl", "fmSubCtrl"},
                                       {"Link", "fmLinkSel"}})
    InDialog(opener, window, [] {});
  // Here OK is pressed with nothing edited, so confirming the list must not write the names back
  // either.
  InDialog("ChNameList", "fmChNameList", [&] { Tap("btnOK"); });

  EXPECT_EQ(Text("cvdGainEff"), "+12.0dB");
  EXPECT_EQ(Text("cvdCompRatioOut4"), "Limit");
  EXPECT_EQ(Text("cvdDelayOut4"), "766.329 ft");
  EXPECT_EQ(Choice("cmbLineBackupInD"), "50dB");
  EXPECT_TRUE(IsDown("btnFbtLevel4Eff"));
  EXPECT_THAT(TakeSent(), IsEmpty());
  EXPECT_TRUE(Model().Image() == read);
}

TEST_F(Pages, MetersAndLampsFollowTheDeviceAndRestWithoutIt) {
  PresetDevice([](ParameterImage& image) {
    image.Outputs[2].Compressor.Ratio = image.EffectBus.Compressor.Ratio = 5;
    image.EffectBus.InputSelection = 0b101;
    image.EffectBus.AutoMixSlope = 3;
  });
  std::array<float, 17> levels{};
  // Index 16 is the effect bus. An equal level reads one step lower on an output meter than on an
  // input: 0.5 gives 8 for In2 and 7 for Out3.
  levels[kIn2] = levels[kOut3] = 0.5f;
  levels[kOut2] = levels[16] = 0.02f;
  // Out2 and Out3 report compression; a clear bit is an open gate.
  Device.Edit([&](DeviceState& state) { state.Levels = DeviceState::LevelPayload(levels, {0b110, 0xFC, 0xFB, 0x33}); });
  Editor::Connect();
  OpenPage(pgGate);
  Tap("lbGateInB");
  OpenPage(pgComp);
  Tap("lbCompOut3");
  for (const auto& [page, meter] : {std::pair{kIn2, "pbLevelInA"}, {kOut3, "pbLevelOut1"}}) {
    OpenPage(page);
    ASSERT_TRUE(WaitFor([&, meter = meter] { return Meter(meter) > 0; }));
  }

  // Out2 reports compression too, but its ratio is still 1:1.0, so no limit lamp is expected for
  // it. Likewise the auto mix bits FC hex open gates A and B, but only A is among the selected
  // inputs A and C.
  EXPECT_THAT(Lit(), testing::UnorderedElementsAre(
                         "pbLevelBackupInB=8", "pbLevelGateInB=8", "pbLevelGateIn=8", "pbLevelInA=8", "pbLevelEff=4",
                         "pbLevelBackupOut2=2", "pbLevelCompOut2=2", "pbLevelBackupOut3=7", "pbLevelCompOut3=7",
                         "pbLevelCompOut=7", "pbLevelOut1=7", "pbLimitBackupOut3=1", "pbLimitCompOut3=1",
                         "pbLimitCompOut=1", "pbLimitOut1=1", "fmMain.ilrCompLedEff", "fmComp.ilrCompLed",
                         "fmAutoMix.iledInA", "fmCamera.iledInC"));
  EXPECT_EQ(Window("fmAutoMix").Find<TControl>("lbAutoMixGain").Caption(), "-6.0dB");
  EXPECT_EQ(Window("fmCamera").Find<TControl>("lbCameraPos").Caption(), "In3");

  // Gate levels move the gate page's meters only; the gain page's meter for the same input stays
  // at 8.
  emit Link().GateLevelsReceived({.Positions = {0, 3}});
  EXPECT_EQ(Meter("pbLevelGateIn"), 3);
  EXPECT_EQ(Meter("pbLevelGateInB"), 3);
  EXPECT_EQ(Meter("pbLevelBackupInB"), 8);

  // The button is coloured by hand first, so that its return to white can only come from the
  // disconnect.
  Find("btnCMatrixEff").SetFontColor(clLime);
  Link().Disconnect();
  EXPECT_THAT(Lit(), IsEmpty());
  for (const char letter : {'A', 'C', 'H'})
    EXPECT_EQ(Find(QString("btn%1MatrixEff").arg(letter)).Font().Color, clWhite) << letter;
}

// Lights one channel of each half at a time and compares the full set, so a meter wired to the
// wrong channel fails twice: once by being absent and once by being extra.
TEST_F(Pages, EveryChannelHasItsOwnMetersAndLamps) {
  PresetDevice([](ParameterImage& image) {
    for (auto& output : image.Outputs) output.Compressor.Ratio = 5;
    image.EffectBus.InputSelection = 0xFF;
  });
  Editor::Connect();
  for (int index = 0; index < kChannelsPerHalf; ++index) {
    std::array<float, 17> levels{};
    levels[kIn1 + index] = levels[kOut1 + index] = 1;
    // In the payload a set bit means compression but a clear bit means an open gate, hence the
    // inverted copy: for index 1 the pair is 02 and FD hex.
    const std::uint8_t bit = 1 << index, others = ~bit;
    Device.Edit([&](DeviceState& state) {
      state.Levels = DeviceState::LevelPayload(levels, {bit, others, others, 0});
    });
    const QString in = ChannelSuffix(kIn1 + index), out = ChannelSuffix(kOut1 + index);
    QStringList expected = {"pbLevelBackup" + in + "=9", "pbLevelGate" + in + "=9",    "pbLevelBackup" + out + "=8",
                            "pbLevelComp" + out + "=8",  "pbLimitBackup" + out + "=1", "pbLimitComp" + out + "=1",
                            "fmAutoMix.iled" + in,       "fmCamera.iled" + in};
    // In1 and Out1 are the channels on show, so the meters for the shown channel light up with the
    // first index alone.
    if (index == 0)
      expected << "pbLevelInA=9"
               << "pbLevelGateIn=9"
               << "pbLevelCompOut=8"
               << "pbLimitCompOut=1";
    // Lets earlier traffic finish before counting, so that the awaited reply is one that carries
    // the new levels.
    Settle();
    const SignalCounter replies(Link(), &DeviceLink::LevelsReceived);
    ASSERT_TRUE(WaitFor([&] { return replies.Count > 0; }));
    EXPECT_THAT(Lit(), testing::UnorderedElementsAreArray(expected));
  }
}

}  // namespace
