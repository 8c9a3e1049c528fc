/*
 * Works the dialogs by clicks and keys and compares the commands that reach the device, byte for
 * byte, with what each action should send. InDialog() runs the steps while a modal dialog is open,
 * and names are then looked up in that dialog instead of the main window. Presets and link groups
 * have to be set before Connect(), which reads them from the device. Setting links and copying
 * channels start a new read of the parameters, so those tests go through SentBeforeReread(). Many
 * tests end by checking that device and model hold the same setting.
 */
#include "EditingTest.h"
#include "platform/BasicControls.h"
#include "widgets/panels/UiComboBox.h"
#include "widgets/plot/leds/Led.h"

namespace {

class Dialogs : public EditingTest {
 protected:
  /// Runs `use` in the dialog and waits for the parameter read that it starts. Answers the edits that were sent.
  QStringList SentBeforeReread(const QString& opener, const QString& window, const std::function<void()>& use) {
    // The counter is connected before the dialog opens, so a read that finishes early is still
    // counted.
    const SignalCounter reads(Link().Parameters(), &ParameterRead::Finished);
    InDialog(opener, window, use);
    EXPECT_TRUE(WaitFor([&] { return reads.Count == 1; }));
    WaitUntilConnected();
    const QStringList sent = TakeSent();
    // The new read begins with the command "22", and what stands before it are the edits. The list
    // must contain it, as indexOf() would otherwise give -1, which first() does not accept.
    return sent.first(sent.indexOf("22"));
  }
  void TapAll(const QStringList& names) {
    for (const QString& name : names) Tap(name);
  }
};

TEST_F(Dialogs, TheBusCompressorMovesThePagesThresholdToo) {
  Connect();
  OpenPage(pgEffect);
  Key("isCompThresholdEff", Qt::Key_PageDown);
  // Leaves the page's own threshold edit out of what is compared below. The dialog must still open
  // with its result, +17.0dB.
  Mark();
  // Lit by a level reply before the dialog was last closed; the next reply tells whether the bus compresses now.
  Window("fmComp").Find<TLed>("ilrCompLed").SetActive(true);
  InDialog("btnCompSetEff", "fmComp", [&] {
    EXPECT_FALSE(Get<TLed>("ilrCompLed").Active());
    EXPECT_EQ(Text("cvdThreshold"), " +17.0dB");
    EXPECT_EQ(Text("cvdAttack"), " 50ms");
    Key("isThreshold", Qt::Key_Down);
    EXPECT_THAT(TakeSent(), ElementsAre("30 12 00 00 31 00 C7 00 D5 00"));
    // Each key raises one word, low byte first: the ratio from 00 to 01, the attack from 31 to 32
    // and the release from C7 to C8. The threshold D5 stays as the key before left it.
    for (const char* fader : {"isRatio", "isAttack", "isRelease"}) Key(fader, Qt::Key_Up);
    EXPECT_EQ(TakeSent().back(), "30 12 01 00 32 00 C8 00 D5 00");
    EXPECT_EQ(Text("cvdRatio"), "1:1.1");
  });
  EXPECT_EQ(Text("cvdCompThresholdEff"), " +16.5dB");
  EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Dialogs, EachEffectFaderEditsItsOwnWord) {
  Connect();
  OpenPage(pgEffect);
  InDialog("btnEffectSetEff", "fmRvb", [&] {
    // The rows build on each other, since a command carries all the words of its effect. EchoDelay
    // goes from C8 to C9, which is 201 ms, and the EchoRepeat row after it still holds that C9.
    // Changing the order of the rows changes the expected commands.
    const std::array<QString, 3> steps[] = {{"EchoPreDelay", "62 0B 00 C8 00 3C 00 50 00", "  11ms"},
                                            {"EchoDelay", "62 0B 00 C9 00 3C 00 50 00", " 201ms"},
                                            {"EchoRepeat", "62 0B 00 C9 00 3D 00 50 00", "  61"},
                                            {"EchoGain", "62 0B 00 C9 00 3D 00 51 00", " 81"},
                                            {"RvbPreDelay", "60 33 00 0C 00 8B 00 1E 00", "  51ms"},
                                            {"RvbReflect", "60 33 00 0D 00 8B 00 1E 00", "13"},
                                            {"RvbTime", "60 33 00 0D 00 8C 00 1E 00", "1.99s"},
                                            {"RvbGain", "60 33 00 0D 00 8C 00 1F 00", "31"},
                                            {"EffectVol", "63 00 38", "56"}};
    for (const auto& [name, command, text] : steps) {
      Key("is" + name, Qt::Key_Up);
      EXPECT_THAT(TakeSent(), ElementsAre(command));
      EXPECT_EQ(Text("cvd" + name), text);
    }
  });
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Dialogs, TheMixGatesOfferOnlyTheInputsThatFeedTheBus) {
  // Bits 0 and 2: inputs A and C feed the bus, B does not.
  PresetDevice([](ParameterImage& image) { image.EffectBus.InputSelection = 0b101; });
  Connect();
  OpenPage(pgEffect);
  InDialog("btnAutoMixSetEff", "fmAutoMix", [&] {
    // The tap on B sends nothing, because B does not feed the bus. The tap on C sends the mask 05,
    // which is A and C.
    TapAll({"btnBMatrix", "btnCMatrix"});
    EXPECT_THAT(TakeSent(), ElementsAre("64 12 F3 01 63 00 B4 00 05 00 00 00"));
    // The key and the wheel turn together lead to a single command.
    Key("cmbAutoMixSlop", Qt::Key_Down);
    MouseWheel(Get("cmbAutoMixSlop"), -1);
    EXPECT_THAT(TakeSent(), ElementsAre("5A 01"));
  });
  InDialog("btnCameraSetEff", "fmCamera", [&] {
    // C was added to the other gate's mask above; this gate keeps a mask of its own.
    EXPECT_FALSE(IsDown("btnCMatrix"));
    Key("isThreshold", Qt::Key_Down);
    EXPECT_THAT(TakeSent(), ElementsAre("64 13 E7 03 B7 0B B3 00 01 00 00 00"));
    EXPECT_EQ(Text("cvdThreshold"), "  -0.5dB");

    auto& cameras = Get<TUiComboBox>("cmbCameraDefault");
    EXPECT_EQ(cameras.Text(), "InA");
    cameras.Pick(2);
    EXPECT_THAT(TakeSent(), ElementsAre("57 03"));
  });
  // Opening the dialog again shows that the choice was stored and not just displayed.
  InDialog("btnCameraSetEff", "fmCamera", [&] { EXPECT_EQ(Get<TUiComboBox>("cmbCameraDefault").Text(), "InC"); });
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Dialogs, LinkingCopiesTheMasterSendsTheMasksAndReadsAgain) {
  // Any copy of input A can be recognised by this gain, which shows as +2.0dB.
  PresetDevice([](ParameterImage& image) { image.Inputs[0].Gain = 300; });
  Connect();
  OpenPage(kIn4);
  // Set without a changed choice sends nothing, starts no read and stays on the page. That is why
  // this step does not use SentBeforeReread(), which would wait for a read in vain.
  InDialog("Link", "fmLinkSel", [&] { Tap("bnSet"); });
  EXPECT_THAT(TakeSent(), IsEmpty());
  EXPECT_EQ(Main().Pages().CurrentPage(), kIn4);

  // The copies from A to D and E come first, then the link words. The master's mask has the bits
  // of all three, 01 + 08 + 10 = 19 in hexadecimal, and each member's word is 00.
  EXPECT_THAT(SentBeforeReread("Link", "fmLinkSel",
                               [&] {
                                 TapAll({"btnDLinkInA", "btnELinkInA", "bnSet"});
                               }),
              ElementsAre("2A 00 03", "2A 00 04", "3B 00 19", "3B 03 00", "3B 04 00"));
  EXPECT_EQ(Caption("btnMenuInD"), "4=1");
  EXPECT_EQ(Caption("btnMenuInE"), "5=1");
  EXPECT_EQ(Text("cvdGainBackupInE"), "+2.0dB");
  EXPECT_EQ(Main().Pages().CurrentPage(), pgGain);

  // Choosing its own letter takes D out of the group: the master keeps 01 + 10 = 11, and D gets
  // its own bit, 08. Nothing is copied this time.
  EXPECT_THAT(SentBeforeReread("Link", "fmLinkSel",
                               [&] {
                                 TapAll({"btnDLinkInD", "bnSet"});
                               }),
              ElementsAre("3B 00 11", "3B 03 08"));
  EXPECT_EQ(Caption("btnMenuInD"), "In4");
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Dialogs, SetWritesOddLinkWordsAsTheGroupsThatTheyFormAndCopiesNothing) {
  // Input D holds the mask of C and D although C is the lower channel. Among the outputs, 03 joins
  // 1 with 2 and 06 joins 2 with 3, so the three form one group through output 2. The gain of 90
  // would be lost if output 3 were copied over.
  PresetDevice([](ParameterImage& image) {
    image.Inputs[2].LinkMask = 0x0000;
    image.Inputs[3].LinkMask = 0x000C;
    image.Outputs[0].LinkMask = 0x0003;
    image.Outputs[1].LinkMask = 0x0006;
    image.Outputs[2].LinkMask = 0x0000;
    image.Outputs[2].Gain = 90;
  });
  Connect();
  EXPECT_THAT(SentBeforeReread("Link", "fmLinkSel", [&] { Tap("bnSet"); }),
              ElementsAre("3B 02 0C", "3B 03 00", "3B 08 07", "3B 09 00"));
  EXPECT_EQ(Caption("btnMenuInD"), "4=3");
  EXPECT_EQ(Caption("btnMenuOut3"), "3=1");
  EXPECT_EQ(Model().GetGain(kOut3), 90);
  EXPECT_TRUE(DeviceEqualsModel());
}

class Regrouping : public Dialogs, public testing::WithParamInterface<bool> {};

TEST_P(Regrouping, LeavesTheOldGroupAsItWas) {
  const bool connected = GetParam();
  connected ? Connect() : StartDemo();
  const auto set = [&](const char* button) {
    // Without a device no read follows, and waiting for one would fail. The cast to void gives
    // both branches of the conditional the same type.
    const auto use = [&] { TapAll({button, "bnSet"}); };
    connected ? void(SentBeforeReread("Link", "fmLinkSel", use)) : InDialog("Link", "fmLinkSel", use);
  };
  // The mute serves as a mark: it shows which channels have received output 1's settings. Output 3
  // must have it after the second regrouping, and output 2, its former master, must not.
  Tap("btnGainSelOut");
  Tap("btnMuteBackupOut1");
  set("btn3LinkOut2");
  EXPECT_EQ(Caption("btnMenuOut3"), "3=2");
  set("btn3LinkOut1");
  EXPECT_EQ(Caption("btnMenuOut3"), "3=1");
  EXPECT_TRUE(IsDown("btnMuteBackupOut3"));
  EXPECT_FALSE(IsDown("btnMuteBackupOut2"));
  EXPECT_THAT(Model().LinkGroupOf(kOut3), ElementsAre(kOut1, kOut3));
  EXPECT_THAT(Model().LinkGroupOf(kOut2), ElementsAre(kOut2));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Regrouping, testing::Bool());

TEST_F(Dialogs, AMemberLeadsNoGroupAndExitForgetsEveryChoice) {
  Connect();
  InDialog("Link", "fmLinkSel", [&] {
    // F first joins D, and then D joins A. D can no longer lead, so F falls back to itself and its
    // button for D is disabled, while F may lead others again.
    TapAll({"btnFLinkInD", "btnDLinkInA"});
    EXPECT_TRUE(IsDown("btnFLinkInF"));
    EXPECT_FALSE(Get("btnFLinkInD").Enabled());
    EXPECT_TRUE(Get("btnGLinkInF").Enabled());
    Tap("bnExit");
  });
  // The steps end with the dialog still open, so InDialog() closes it with Esc. That has to
  // discard the choice just as the Exit button does.
  InDialog("Link", "fmLinkSel", [&] { Tap("btn8LinkOut2"); });
  InDialog("Link", "fmLinkSel", [&] {
    EXPECT_TRUE(IsDown("btnDLinkInD") && IsDown("btn8LinkOut8") && Get("btnFLinkInD").Enabled());
    Tap("bnSet");
  });
  EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Dialogs, TheDeviceCopiesAChannel) {
  PresetDevice([](ParameterImage& image) { image.Outputs[0].Delay = 48; });
  Connect();
  const QStringList sent = SentBeforeReread("Copy", "fmCopy", [&] {
    // The destination starts at the second channel, so Up moves it to the first, the source
    // itself, and that copy sends nothing. Down moves the output destination to the third, 0A.
    Key("cbInDestination", Qt::Key_Up);
    Tap("bnInChCopy");  // onto itself
    Key("cbOutDestination", Qt::Key_Down);
    Tap("bnOutChCopy");
  });
  EXPECT_THAT(sent, ElementsAre("2A 08 0A"));
  // The app sent just the copy command, so this delay came back with the new read. A code of 48 is
  // 1 ms.
  EXPECT_EQ(Text("cvdDelayOut3"), "1.000 ms");
}

TEST_F(Dialogs, WithoutADeviceACopyReachesTheTargetsGroup) {
  StartDemo();
  // C joins B, and the copy below goes from A to B, the destination that the dialog starts with.
  // With no device to carry it out, the model has to pass the change on to C itself; D lies
  // outside the group.
  InDialog("Link", "fmLinkSel", [&] { TapAll({"btnCLinkInB", "bnSet"}); });
  Tap("btnPhaseBackupInA");
  InDialog("Copy", "fmCopy", [&] { Tap("bnInChCopy"); });
  EXPECT_TRUE(IsDown("btnPhaseBackupInB") && IsDown("btnPhaseBackupInC") && !IsDown("btnPhaseBackupInD"));
}

TEST_F(Dialogs, OnlyChangedNamesAreSent) {
  // A name with bytes that are not plain text and with one behind its terminator. Opening and
  // confirming the dialog must not send it as changed.
  PresetDevice([](ParameterImage& image) { image.Inputs[0].Name = {'a', 0x81, 7, 0, 'x'}; });
  Connect();
  const auto rename = [&](const char* button) {
    InDialog("ChNameList", "fmChNameList", [&] {
      auto& edit = Get<TEdit>("edMatrixChNameOut8");
      EXPECT_EQ(edit.Text(), "Out8");
      Key(edit.Name(), Qt::Key_End);
      TypeText(edit, "-Left!");
      Tap(button);
    });
    return TakeSent();
  };
  // The second call expects "Out8" in the box again, so it also proves that Cancel dropped the
  // typed text.
  EXPECT_THAT(rename("btnCancel"), IsEmpty());
  // Ten characters stand in "Out8-Left!", but a name holds eight: the bytes spell "Out8-Lef". 0F
  // is channel 15, the last output.
  EXPECT_THAT(rename("btnOK"), ElementsAre("3D 0F 4F 75 74 38 2D 4C 65 66"));
  EXPECT_EQ(Caption("lbMatrixChNameOut8"), "Out8-Lef");
}

TEST_F(Dialogs, TheTestToneIsStoredAsWellAsSent) {
  Connect();
  InDialog("TestTone", "fmTest", [&] {
    Tap("rbPinkNoise");
    EXPECT_THAT(TakeSent(), ElementsAre("39 01 00"));
  });
  Main().Editors().RefreshFromModel();
  InDialog("TestTone", "fmTest", [&] {
    EXPECT_TRUE(Get<TRadioButton>("rbPinkNoise").Checked());
    // Choosing a frequency also switches from pink noise to the sine wave. This first key sends
    // two commands, both with the new frequency 01; the next key changes the frequency alone and
    // sends one.
    Key("cbSineFreq", Qt::Key_Down);
    EXPECT_TRUE(Get<TRadioButton>("rbSineWave").Checked());
    EXPECT_THAT(TakeSent(), ElementsAre("39 03 01", "39 03 01"));
    Key("cbSineFreq", Qt::Key_Down);
    EXPECT_THAT(TakeSent(), ElementsAre("39 03 02"));
  });
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Dialogs, TheGroupVolumesAreIndependent) {
  // Volume 0, muted, and input B as the one selected member.
  PresetDevice([](ParameterImage& image) { image.SubCtrl[0] = {0, 1, 0x02}; });
  Connect();
  InDialog("SubCtrl", "fmSubCtrl", [&] {
    EXPECT_EQ(Text("cvdInSubCtrlVol"), "   0%");
    EXPECT_TRUE(IsDown("btnInSubCtrlMute") && IsDown("btnInSubCtrlSelB") && !IsDown("btnOutSubCtrlSelB"));
    Tap("btnOutSubCtrlSelH");
    Tap("btnInSubCtrlMute");
    Key("isOutSubCtrlVol", Qt::Key_PageDown);
    // The byte after 5B tells inputs from outputs, and each command carries the whole state of its
    // half. The last one holds 5A, 90 percent, together with the 80 for output H that was set by
    // the first.
    EXPECT_THAT(TakeSent(), ElementsAre("5B 01 64 00 80 00", "5B 00 00 00 02 00", "5B 01 5A 00 80 00"));
    EXPECT_EQ(Text("cvdOutSubCtrlVol"), "  90%");
  });
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Dialogs, TheMicrophonePanelIsNotModalAndTheStripsFollowIt) {
  Connect();
  Click("PhantomPotent");
  TForm& panel = Window("fmPhantomPotent");
  EXPECT_TRUE(panel.isVisible() && !panel.IsModal());
  // A step is 1 dB down to 12, then 2 dB down to 24, then 3 dB: 13 gives -12 - 2 = -14, 25 gives
  // -36 - 3 = -39 and 32 gives -36 - 24 = -60. Step 32 comes last so that the input is at
  // microphone level when the phantom power is switched below.
  const std::pair<int, const char*> steps[] = {{12, "-12.0dB"}, {13, "-14.0dB"}, {24, "-36.0dB"},
                                               {25, "-39.0dB"}, {0, "+ 0.0dB"},  {32, "-60.0dB"}};
  for (const auto& [step, text] : steps) {
    panel.Find<TFader>("isGainInC").SetPosition(-step);
    EXPECT_EQ(panel.Find<TRoundedEdit>("cvdGainInC").Text(), text);
  }
  EXPECT_EQ(TakeSent().back(), "55 02 20");
  MouseClick(panel.Find<TControl>("btnGainPhantomInC"));
  EXPECT_THAT(TakeSent(), ElementsAre("56 02 01"));
  EXPECT_TRUE(IsDown("btnPhantomBackupInC"));
  EXPECT_TRUE(DeviceEqualsModel());
}

TEST_F(Dialogs, TheMicrophonePanelStoresAndSendsTheSameForTheWholeGroup) {
  LinkFirstThree(kIn1);
  Connect();
  Click("PhantomPotent");
  TForm& panel = Window("fmPhantomPotent");
  const auto fader = [&](ChannelIndex n) -> TFader& { return panel.Find<TFader>("isGain" + ChannelSuffix(n)); };
  const auto phantom = [&](ChannelIndex n) -> TUiBmpButton& {
    return panel.Find<TUiBmpButton>("btnGainPhantom" + ChannelSuffix(n));
  };
  const auto inAll = [&](const std::function<void(ChannelIndex n, bool linked)>& expect) {
    // Input 4 is outside the group and shows that the edits stop at the group's edge.
    for (const ChannelIndex n : {kIn1, kIn2, kIn3, kIn4}) {
      SCOPED_TRACE(n);
      expect(n, n != kIn4);
    }
    EXPECT_TRUE(DeviceEqualsModel());
  };

  fader(kIn2).SetFocus();
  // The key goes to a member, not to the master. Each press sends the channel that was operated
  // first and then the rest of the group.
  for (int press = 0; press < 3; ++press) KeyClick(fader(kIn2), Qt::Key_Down);
  EXPECT_THAT(TakeSent(), ElementsAre("55 01 01", "55 00 01", "55 02 01", "55 01 02", "55 00 02", "55 02 02",
                                      "55 01 03", "55 00 03", "55 02 03"));
  inAll([&](ChannelIndex n, bool linked) {
    EXPECT_EQ(fader(n).Position(), linked ? -3 : 0);
    EXPECT_EQ(panel.Find<TRoundedEdit>("cvdGain" + ChannelSuffix(n)).Text(), linked ? "- 3.0dB" : "+ 0.0dB");
    EXPECT_EQ(Model().GetMicGainStep(n), linked ? 3 : 0);
    EXPECT_EQ(Caption("btnLineBackup" + ChannelSuffix(n)), linked ? "Mic" : "Line");
  });

  MouseClick(phantom(kIn3));
  EXPECT_THAT(TakeSent(), ElementsAre("56 02 01", "56 00 01", "56 01 01"));
  inAll([&](ChannelIndex n, bool linked) {
    EXPECT_EQ(phantom(n).Down(), linked);
    EXPECT_EQ(IsDown("btnPhantomBackup" + ChannelSuffix(n)), linked);
  });

  // Back at 0 dB the inputs are at line level, where the phantom power is off.
  for (int press = 0; press < 3; ++press) KeyClick(fader(kIn2), Qt::Key_Up);
  // Three presses on three channels make nine commands, and the first six belong to the steps 2
  // and 1. None is left for the phantom power: the device drops it by itself at step 0, as the
  // comparison of device and model confirms.
  EXPECT_EQ(TakeSent().mid(6), (QStringList{"55 01 00", "55 00 00", "55 02 00"}));
  inAll([&](ChannelIndex n, bool) {
    EXPECT_FALSE(phantom(n).Down());
    EXPECT_FALSE(Model().GetPhantom(n));
  });
}

}  // namespace
