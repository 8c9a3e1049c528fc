// Ten thousand random edits on each link, in shards, against a device that is slower than the user.
#include "RandomUser.h"
#include "Shown.h"

using namespace std::chrono_literals;
using testing::IsEmpty;

namespace {

constexpr int kEditsPerLink = 10'000;
constexpr int kShards = 2;
constexpr int kEditsPerRound = 50;

constexpr CommandCode kParameterCommands[] = {ccDelayUnit,
                                              ccComp,
                                              ccLowPass,
                                              ccHighPass,
                                              ccPeq,
                                              ccGain,
                                              ccMute,
                                              ccPolarity,
                                              ccDelay,
                                              ccWorkMode,
                                              ccMatrix,
                                              ccSetLinkMask,
                                              ccSetEqBypass,
                                              ccChannelName,
                                              ccGate,
                                              ccSetMicGainStep,
                                              ccSetPhantom,
                                              ccSetCameraDefault,
                                              ccSetAutoMixSlope,
                                              ccDspSubCtrl,
                                              ccReverb,
                                              ccSetFbqLevel,
                                              ccEcho,
                                              ccSetEffectOnVolume,
                                              ccMixGate,
                                              ccWorkingStatus,
                                              ccCopyChannel};

class RandomEdits : public testing::TestWithParam<std::tuple<LinkKind, int>> {
 protected:
  /// The meters run, and the window stays open to edits for the usual moment after a read has begun.
  static LinkTimes Times() {
    LinkTimes times = Rig::QuietTimes();
    times.LevelPoll = LinkTimes().LevelPoll;
    times.ProgressShow = LinkTimes().ProgressShow;
    return times;
  }

  RandomEdits() { rig.Device.Inject({.Times = DeviceFault::kAlways, .Delay = 1ms}); }

  void ClickIn(const QString& dialog, const QString& name) { MouseClick(rig.Window(dialog).Find<TControl>(name)); }

  void Regroup(Script& script) {
    script.Do([this] { rig.Click("Link"); }).Do([this] {
      for (int clicks = 0; clicks < 5; ++clicks) {
        const ChannelIndex row = dice.Below(kChannelCount), master = dice.Between(FirstOfHalf(row), row);
        ClickIn("fmLinkSel", QString("btn%1Link%2").arg(ChannelLetter(row), ChannelSuffix(master)));
      }
      ClickIn("fmLinkSel", "bnSet");
    });
  }

  void CopyChannel(Script& script) {
    script.Do([this] { rig.Click("Copy"); }).Do([this] {
      const QString side = dice.OneIn(2) ? "In" : "Out";
      for (const char* role : {"Source", "Destination"}) {
        auto& list = rig.Window("fmCopy").Find<TControl>("cb" + side + role);
        KeyClick(list, Qt::Key_Home);
        for (int steps = dice.Below(kChannelsPerHalf); steps > 0; --steps) KeyClick(list, Qt::Key_Down);
      }
      ClickIn("fmCopy", "bn" + side + "ChCopy");
      ClickIn("fmCopy", "bnExit");
    });
  }

  /// Two presets in link groups of their own, which the device does not have. The device applies a channel's parameters
  /// to its whole group, so no group may join channels before each holds its own.
  void OpenRegroupedPresets(Script& script) {
    for (int preset = 0; preset < 2; ++preset) {
      script.Do([this] { rig.Main().Session().Files().OpenPreset(Rig::PresetFileOf(dice.LinkedSetting())); })
          .Await("the progress window to close", [this] { return !rig.Link().Progress().isVisible(); });
      rig.AwaitAnswers(script).Do([this] {
        EXPECT_TRUE(rig.ModelEqualsDevice()) << "after a preset with other link groups";
        EXPECT_THAT(WronglyShown(rig), IsEmpty()) << "after a preset with other link groups";
      });
    }
  }

  /// What replaces the whole model would hide an edit that was lost, so it comes only right after a comparison. The
  /// user goes on editing as soon as the window allows.
  void BeginRound(Script& script, int round) {
    if (round % 10 == 0) Regroup(script);
    if (round % 20 == 5) CopyChannel(script);
    if (round % 20 == 13) rig.ChoosePreset(script, true, 5);
    if (round % 40 == 17) rig.ChoosePreset(script, false, 5);
    if (round % 40 == 23) OpenRegroupedPresets(script);
    if (round % 40 == 28) earlier = Rig::PresetFileOf(rig.Device.State().Setting.Body());
    if (round % 40 == 37) script.Do([this] { rig.Main().Session().Files().OpenPreset(earlier); });
  }

  void PlayRound(int round) {
    Script script;
    BeginRound(script, round);
    const auto unfinished = [=, this] { return user.Edits() < (round + 1) * kEditsPerRound && !HasFailure(); };
    script
        .While("the progress window to close", unfinished,
               [=, this] {
                 // Input that has piled up arrives without a timer or a reply in between. A gesture that opened a
                 // dialog may return only after the round has ended.
                 for (int burst = dice.Between(1, 8); burst > 0 && unfinished(); --burst)
                   if (!user.Act()) return false;
                 return true;
               })
        .While(
            "the dialog to close", [] { return QApplication::activeModalWidget(); },
            [this] { return user.LeaveDialog(); })
        .Do([this] { user.LeaveField(); })
        .AwaitShortTimers();
    // A read that the round began with goes on only when its turn in the queue has come.
    rig.AwaitAnswers(script).Await("the read", [this] { return !rig.Link().Parameters().IsRunning(); });
    rig.AwaitAnswers(script).Run();
  }

  Rig rig{std::get<LinkKind>(GetParam()), Times()};
  Dice dice{unsigned(rig.Kind) * kShards + std::get<int>(GetParam())};
  RandomUser user{rig, dice};
  QByteArray earlier;
};

TEST_P(RandomEdits, LeaveWindowModelAndDeviceInAgreement) {
  for (int round = 0; user.Edits() < kEditsPerLink / kShards; ++round) {
    PlayRound(round);
    SCOPED_TRACE("round " + std::to_string(round) + ", after " + user.Trail());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(rig.ModelEqualsDevice());
    ASSERT_THAT(WronglyShown(rig), IsEmpty());
  }
  for (PageIndex page = 0; page < kPageCount; ++page) {
    rig.OpenPage(page);
    EXPECT_THAT(WronglyShown(rig), IsEmpty()) << "page " << page;
    EXPECT_TRUE(user.Visited().contains(PageNavigator::PageButtonName(page))) << "page " << page;
  }
  EXPECT_THAT(user.Visited(), testing::IsSupersetOf({"fmComp", "fmRvb", "fmAutoMix", "fmCamera", "fmTest", "fmSubCtrl",
                                                     "fmChNameList", "fmChannelName", "fmPeqRst"}));
  for (const CommandCode code : kParameterCommands) EXPECT_GT(rig.Device.CountOf(code), 0) << "command " << int{code};
  EXPECT_EQ(rig.Device.State().Malformed, 0);
  EXPECT_EQ(rig.Device.CountOf(ccHandshake), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, RandomEdits,
                         testing::Combine(testing::ValuesIn(kAllLinks), testing::Range(0, kShards)));

}  // namespace
