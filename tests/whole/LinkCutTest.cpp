// The link is cut at each request of each sequence in turn.

#include "Rig.h"

namespace {

enum class Sequence { Connect, Store, Recall, Load, Upload, Download };

struct Cuts {
  const char* Name;
  Sequence Of;
  int Requests;  // over TCP
  LinkKind Link;
  /// The requests First, First + Stride, ... are cut.
  int First = 0;
  int Stride = 1;
};

void PrintTo(const Cuts& cuts, std::ostream* out) {
  *out << cuts.Name << LinkName(cuts.Link) << (cuts.Stride > 1 ? std::to_string(cuts.First) : "");
}

std::vector<Cuts> AllCuts() {
  std::vector<Cuts> all;
  for (int turn = 0; const LinkKind link : kAllLinks) {
    all.insert(all.end(), {{"Connect", Sequence::Connect, 53, link},
                           {"Store", Sequence::Store, 3, link},
                           {"Recall", Sequence::Recall, 28, link},
                           {"Upload", Sequence::Upload, 56, link},
                           {"Download", Sequence::Download, 53, link},
                           // The links share out the many commands of a preset, which are all sent alike.
                           {"Load", Sequence::Load, 295, link, turn++, 3}});
  }
  return all;
}

class LinkCut : public testing::TestWithParam<Cuts> {
 protected:
  static LinkTimes Times() {
    LinkTimes times = Rig::QuietTimes();
    times.ComWatchdog = LinkTimes().ComWatchdog;  // it alone ends a handshake on a port that has gone
    return times;
  }

  LinkCut() {
    SimulatedSetting setting;
    for (const ChannelIndex channel : kAllChannels) setting.Apply(ccGain, CM_MCS_GAIN(1, channel, 7).GetPayload());
    presetFile = Rig::PresetFileOf(setting.Body());
  }

  int RequestCount() const { return cuts.Requests + (cuts.Of == Sequence::Connect && cuts.Link == LinkKind::Usb); }

  Script& Begin(Script& script) {
    UnitSession* session = &rig.Main().Session();
    switch (cuts.Of) {
      case Sequence::Connect:
        return script.Do([this] { rig.Click("btnMenuLink"); });
      case Sequence::Store:
      case Sequence::Recall:
        return rig.ChoosePreset(script, cuts.Of == Sequence::Store, 5);
      case Sequence::Load:
        return script.Do([=, this] { session->Files().OpenPreset(presetFile); });
      case Sequence::Upload:
        return script.Do([this] { rig.Click("Upload"); });
      default:
        return script.Do([=, this] { session->Download().DownloadFile(unitFile); });
    }
  }

  void CutAt(int request) {
    const bool isLast = request + 1 == RequestCount();
    if (cuts.Of == Sequence::Connect) rig.Disconnect();
    rig.Device.ClearLog();
    rig.Device.Inject({.Skip = request, .Cut = true});

    Script script;
    Begin(script)
        .Await("the cut", [&] { return std::ssize(rig.Device.Requests()) > request; })
        // A closed socket shows only as silence, which there is no need to sit out.
        .Do([&] { rig.Link().SetReplyTimeout(1); })
        .Await("the link to be given up", [&] { return !rig.Link().HasTransport(); })
        .AwaitShortTimers();
    // An upload is complete before its last request, and is still offered for saving.
    if (cuts.Of == Sequence::Upload && isLast) Rig::ChooseFile(script, {});
    // Unplugging USB, and the restart after a download, go offline without the scan dialog.
    const bool mayBeSilent = cuts.Link == LinkKind::Usb || (cuts.Of == Sequence::Download && isLast);
    script
        .Await("the scan dialog",
               [&] { return rig.IsScanOffered() || (mayBeSilent && !QApplication::activeModalWidget()); })
        .Do([&] {
          if (rig.IsScanOffered()) MouseClick(rig.Window("fmNetwork").Find<TControl>("btnExit"));
        })
        .Run();
  }

  void ExpectAFreshConnection(int gain) {
    rig.Device.Edit([this](DeviceState& state) { state.Presets = stocked.Presets; });
    rig.Device.Execute(CM_MCS_GAIN(1, 9, gain));
    rig.Device.ClearLog();
    rig.Replug();
    rig.Reconnect();
    ASSERT_TRUE(rig.IsUnblocked());
    ASSERT_TRUE(rig.ModelEqualsDevice());

    // The acknowledgement of an edit is what an old sequence would be waiting for.
    rig.Click("btnMuteBackupInC");
    rig.Settle();
    ByteVector expected = rig.ConnectionCodes();
    expected.insert(expected.end(), {ccKeepAlive, ccMute, ccMute, ccKeepAlive});
    ASSERT_EQ(rig.Device.RequestCodes(), expected);
    ASSERT_TRUE(rig.ModelEqualsDevice());
  }

  const Cuts cuts = GetParam();
  Rig rig{cuts.Link, Times()};
  const DeviceState stocked = rig.Device.State();
  const QByteArray unitFile = rig.UnitFileOfDevice();
  QByteArray presetFile;
};

TEST_P(LinkCut, EndsTheSequenceAndTheNextConnectionWorks) {
  for (int request = cuts.First; request < RequestCount(); request += cuts.Stride) {
    SCOPED_TRACE("cut at request " + std::to_string(request));
    CutAt(request);
    if (request + 1 == RequestCount()) {
      ASSERT_EQ(rig.Device.RequestCodes()[request], cuts.Of == Sequence::Download ? ccMcuReset : ccKeepAlive)
          << "the sequence is longer than this test knows";
    }
    ASSERT_TRUE(rig.IsUnblocked());
    ASSERT_FALSE(rig.Link().IsOnline() || rig.Link().IsLevelPolling());
    ASSERT_EQ(rig.Find("btnMenuLink").Caption(), "OffLine");
    ASSERT_NO_FATAL_FAILURE(ExpectAFreshConnection(request));
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, LinkCut, testing::ValuesIn(AllCuts()));

}  // namespace
