// Ten thousand mutated preset and whole-unit files, and disks that take no file.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <numeric>
#include <optional>
#include <tuple>

#include "Rig.h"
#include "Shown.h"
#include "common/Information.h"
#include "curves/panel/BandPanel.h"
#include "platform/Files.h"
#include "support/ui/FileSizeLimit.h"
#include "support/ui/UnwrittenPipe.h"
#include "support/ui/WaitingFile.h"

namespace {

constexpr int kFilesOfEachKind = 5000;
constexpr int kHeaderSize = 16;
// Block n of a unit file starts at 35 + n * 1260, so block 4 at 5075. PresetsIn reads 1249 bytes
// of each, which leaves 11 before the next.
constexpr int kBlocksAt = 35;
constexpr int kBlockPitch = 1260;

/// The message that `action` ends in, which is acknowledged.
QString MessageOf(Rig& rig, const std::function<void(Script&)>& action) {
  auto& box = static_cast<TfmInformation&>(rig.Window("fmInformation"));
  QString message;
  Script script;
  action(script);
  // The steps that the action added come first. The text is read before the click, which closes
  // the box, and both happen inside Run, so the captured locals are still alive.
  script.Await("the message", [&] { return box.isVisible(); })
      .Do([&] {
        message = box.Message();
        MouseClick(box.Find<TControl>("btnOK"));
      })
      .Run();
  return message;
}

// Feeds damaged files to a running window with a simulated device behind it. Whether a file must
// be refused is decided by IsPresetFile and PresetsIn, written here from the format, and the
// program's answer is compared with theirs.
class HostileFiles : public testing::Test {
 protected:
  /// `places` are the bytes that the file's checks look at.
  QByteArray Mutated(QByteArray file, const std::vector<int>& places) {
    // Changes build on each other, and a truncation at 0 can leave nothing to change, which ends
    // the loop early.
    for (int changes = dice.Between(1, 3); changes > 0 && !file.isEmpty(); --changes) {
      // One change in four falls anywhere, the others on a place that a check looks at. A place
      // beyond the end moves to the last byte: with 100 bytes left, 1263 becomes 99.
      const int at = dice.OneIn(4) ? dice.Below(file.size()) : std::min<int>(dice.Pick(places), file.size() - 1);
      // Half of the changes are one byte long; the others reach up to 1400 bytes, more than a
      // whole block of a unit file. The view below points into this vector, which has to outlive
      // it.
      const ByteVector noise = dice.Bytes(dice.OneIn(2) ? 1 : dice.Between(1, 1400));
      const QByteArrayView bytes(noise);
      switch (dice.Below(6)) {
        case 0:
          file.truncate(at);
          break;
        case 1:
          file.remove(at, bytes.size());
          break;
        case 2:
          file.insert(dice.OneIn(2) ? at : file.size(), bytes);
          break;
        case 3:
          // Overwrites in place, but near the end the noise runs past it and the file grows.
          file.replace(at, bytes.size(), bytes);
          break;
        case 4:
          // This is also the value that marks a block of a unit file as stored.
          file[at] = '\xFF';
          break;
        default:
          // The shift binds tighter than the xor, so this flips one bit: with bit 3, 0x41 becomes
          // 0x49.
          file[at] = char(file[at] ^ 1 << dice.Below(8));
      }
    }
    return file;
  }

  /// Mutates until the file is one that the format's description allows, or one that it does not.
  template <class Rule>
  QByteArray MutatedUntil(bool valid, Rule isValid, const QByteArray& file, const std::vector<int>& places) {
    // Each try starts again from the undamaged file, so changes do not pile up from one try to the
    // next. The loop has no limit and relies on both outcomes being within reach of the mutations.
    for (;;)
      if (const QByteArray mutated = Mutated(file, places); isValid(mutated) == valid) return mutated;
  }

  void ExpectRefusal(const char* message, const std::function<void()>& open) {
    // The whole parameter image is compared, so a refusal that had already taken over part of the
    // file would show.
    const ParameterImage before = rig.Model().Image();
    EXPECT_EQ(MessageOf(rig, [&](Script& script) { script.Do(open); }), message);
    EXPECT_EQ(rig.Model().Image(), before);
  }

  Rig rig{LinkKind::Net};
  Dice dice{7};
};

ByteSpan BodyOf(const QByteArray& file) {
  // The file must have at least the 16 bytes of the header; IsPresetFile checks the size before it
  // calls this.
  return ByteSpan(reinterpret_cast<const std::uint8_t*>(file.constData()), file.size()).subspan(kHeaderSize);
}

bool IsPresetFile(const QByteArray& file) {
  return file.size() == 1264 && file.startsWith("*ZELKKORVEX44V12") &&
         SimulatedSetting::HoldsCodesInRange(BodyOf(file));
}

/// The presets of a whole-unit file; nothing for one that is to be refused.
std::optional<decltype(DeviceState::Presets)> PresetsIn(const QByteArray& file) {
  // The size asked for is less than the end of block 20, at 26484, so a file cut between the two
  // passes here and is refused below only if that block is marked as stored.
  if (file.size() < 26453 || !file.startsWith("*ZELKKORVEX44V12")) return {};
  decltype(DeviceState::Presets) presets;
  for (int slot = 0; slot < 22; ++slot) {
    const QByteArray block = file.mid(kBlocksAt + slot * kBlockPitch, 1249);
    // A block without the mark is an empty slot, whatever else it holds, and so is one of which
    // the file has less than two bytes.
    if (block.size() < 2 || block[1] != '\xFF') continue;
    // There are 21 slots, so a marked block at index 21 is one too many. A stored block must be
    // complete and carry its own number, counted from 1.
    if (slot == 21 || block.size() < 1249 || block[0] != slot + 1) return {};
    // Three leading bytes are no part of the preset, which leaves 1249 - 3 = 1246.
    presets[slot].assign(block.begin() + 3, block.end());
    if (!SimulatedSetting::HoldsCodesInRange(presets[slot])) return {};
  }
  return presets;
}

TEST_F(HostileFiles, APresetFileIsRefusedWithoutEffectOrTakenAsItIs) {
  constexpr int kValidOneIn = 50;  // these cost a refresh and 277 commands each
  std::vector<int> places(kHeaderSize);
  std::iota(places.begin(), places.end(), 0);
  // The last byte of the body and the two bytes that follow it: 1264 - 2 = 1262.
  places.insert(places.end(), {1261, 1262, 1263});
  PresetFiles& files = rig.Main().Session().Files();

  for (int number = 1; number <= kFilesOfEachKind && !HasFailure(); ++number) {
    SCOPED_TRACE("file " + std::to_string(number));
    const bool valid = number % kValidOneIn == 0;
    // Hardly a mutation of a hostile setting has every code within its range.
    const ByteVector setting = valid || dice.OneIn(2) ? dice.SoundSetting() : dice.HostileSetting();
    const QByteArray file = MutatedUntil(valid, IsPresetFile, Rig::PresetFileOf(setting), places);
    // A refused file must send nothing either; that is checked once for a whole run of them,
    // before the next valid file.
    if (!valid) {
      ExpectRefusal("Open File Error !!", [&] { files.OpenPreset(file); });
      continue;
    }
    ASSERT_THAT(rig.Sent(), testing::IsEmpty()) << "for a refused file before this one";
    Script().Do([&] { files.OpenPreset(file); }).Run();
    // Pages picked by chance are opened and painted with the new values, so that a value which a
    // control cannot show has a chance to fail here.
    for (int looks = 0; looks < 2; ++looks) {
      rig.OpenPage(dice.Below(kPageCount));
      rig.Main().repaint();
    }
    EXPECT_EQ(rig.Sent().size(), 293);
    // The last two bytes are not part of the preset and may have been mutated, so both sides of
    // the comparison get the same ending.
    QByteArray kept = file.chopped(2) + "\r\n";
    for (const int at : {503, 507, 509, 511}) kept[kHeaderSize + at] = 0;  // only the low byte of these words counts
    // The value is two bytes, low byte first. For input 1 it starts at 16 + 22 + 60 = 98: if byte
    // 99 is 0, byte 98 is expected as 0 too.
    for (int input = 0; input < kChannelsPerHalf; ++input)
      if (const int phantomAt = kHeaderSize + 22 + 60 * input; kept[phantomAt + 1] == 0)
        kept[phantomAt] = 0;  // at line level
    EXPECT_EQ(rig.Model().SerializePreset() + "\r\n", kept);
    rig.Device.ClearLog();
  }
}

TEST_F(HostileFiles, AUnitFileIsRefusedWithoutEffectOrDownloadedAsItIs) {
  constexpr int kValidOneIn = 100;  // these cost a download and a connection each
  rig.Device.Edit([](DeviceState& state) { state.StorePreset(21, "Last"); });
  const QByteArray good = rig.UnitFileOfDevice();
  // Places on both sides of the limits: 26452 is the last byte of the shortest size taken, and
  // 26483 the last of block 20, 35 + 20 * 1260 + 1249 - 1. The loop adds the number and the mark
  // of each of the 21 blocks.
  std::vector<int> places{0, 7, 15, 26452, 26453, 26483, 26484, 26494};
  for (int slot = 0; slot < 21; ++slot)
    places.insert(places.end(), {kBlocksAt + slot * kBlockPitch, kBlocksAt + slot * kBlockPitch + 1});
  UnitDownload& download = rig.Main().Session().Download();

  for (int number = 1; number <= kFilesOfEachKind && !HasFailure(); ++number) {
    SCOPED_TRACE("file " + std::to_string(number));
    const bool valid = number % kValidOneIn == 0;
    // Some have the beginning of a block too many.
    const QByteArray given = good + (dice.OneIn(10) ? "\x16\xFF" : "");
    const QByteArray file = MutatedUntil(
        valid, [](const QByteArray& bytes) { return PresetsIn(bytes).has_value(); }, given, places);
    if (!valid) {
      ExpectRefusal("Download File Error !!", [&] { download.DownloadFile(file); });
      continue;
    }
    ASSERT_THAT(rig.Sent(), testing::IsEmpty()) << "for a refused file before this one";
    Script().Do([&] { download.DownloadFile(file); }).Run();
    rig.AwaitFarewell();
    // Judged by the device's own memory: slots that the file leaves empty have to be empty there
    // as well.
    EXPECT_EQ(rig.Device.State().Presets, PresetsIn(file));
    EXPECT_EQ(rig.Device.State().Malformed, 0);
    // A download ends in a farewell, so the next file needs a new connection. The log is cleared
    // after it, so that nothing the connection sent counts against the refused files that follow.
    rig.Reconnect();
    rig.Device.ClearLog();
  }
}

// Writes the low byte first and cuts the code to the field's size: 300 in two bytes becomes 0x2C
// 0x01, and -1 becomes 0xFF or 0xFFFF.
void Put(ByteVector& body, const CodedField& field, int code) {
  body[field.At] = code;
  if (field.Size == 2) body[field.At + 1] = code >> 8;
}

ByteVector PresetPart(const ByteVector& setting) {
  return {setting.begin(), setting.begin() + SimulatedSetting::kPresetSize};
}

/// The unit file with `body` as the preset in that slot, 0 to 20, which is stored.
QByteArray WithPreset(QByteArray unit, int slot, const ByteVector& body) {
  const QByteArray preset = QByteArrayView(PresetPart(body)).toByteArray();
  // The preset starts after the block's three leading bytes, for slot 4 at 5075 + 3 = 5078. As
  // many bytes go as come, so the later blocks keep their places.
  return unit.replace(kBlocksAt + slot * kBlockPitch + 3, preset.size(), preset);
}

TEST_F(HostileFiles, ACodeBeyondItsRangeRefusesTheFileAndCodesAtTheEdgesAreTaken) {
  rig.OpenPage(2);
  rig.Click("btnEq3InC");  // a selection that a file, once it is taken, clears
  const auto& panel = rig.Find<TMyPEQAllpass>("peqPeqInC");
  ASSERT_EQ(panel.GetNowIndex(), 2);
  const DeviceState device = rig.Device.State();
  const ByteVector setting = device.Setting.Body();
  const QByteArray unit = rig.UnitFileOfDevice();  // U02 and U05 are stored
  PresetFiles& files = rig.Main().Session().Files();
  UnitDownload& download = rig.Main().Session().Download();

  // Each gathers the edge codes of all fields, so two files are enough to try every edge, while
  // the damaged copies below differ from the good setting in one field each.
  ByteVector highest = setting, lowest = setting;
  for (const CodedField& field : SimulatedSetting::CodedFields()) {
    Put(highest, field, field.Highest);
    Put(lowest, field, field.Lowest);
    // One above, one below, and the largest code that fits: the shift is 8 for a field of one
    // byte, giving 0xFF, and 0 for one of two, giving 0xFFFF.
    for (const int code : {field.Highest + 1, field.Lowest - 1, 0xFFFF >> 8 * (2 - field.Size)}) {
      // The largest code that fits can lie within the range, and then it is no damage.
      if (code >= field.Lowest && code <= field.Highest) continue;
      SCOPED_TRACE(field.Name + " " + std::to_string(code));
      ByteVector damaged = setting;
      Put(damaged, field, code);
      ExpectRefusal("Open File Error !!", [&] { files.OpenPreset(Rig::PresetFileOf(damaged)); });
      // Slot 4 is U05, which is stored; in an empty slot the damaged code would not be looked at.
      ExpectRefusal("Download File Error !!", [&] { download.DownloadFile(WithPreset(unit, 4, damaged)); });
    }
  }
  // None of the refusals may have left a trace: not in what was sent, the device, the selection or
  // what the window shows.
  EXPECT_THAT(rig.Sent(), testing::IsEmpty());
  EXPECT_EQ(rig.Device.State().Setting.Body(), setting);
  EXPECT_EQ(rig.Device.State().Presets, device.Presets);
  EXPECT_EQ(panel.GetNowIndex(), 2);
  EXPECT_THAT(WronglyShown(rig), testing::IsEmpty());

  for (const ByteVector& edge : {highest, lowest}) {
    Script().Do([&] { files.OpenPreset(Rig::PresetFileOf(edge)); }).Run();
    EXPECT_EQ(rig.Device.State().Setting.PresetBody(), PresetPart(edge));
    EXPECT_TRUE(rig.ModelEqualsDevice());
    EXPECT_THAT(WronglyShown(rig), testing::IsEmpty());
  }
  // Both edges go into one file, in the two slots that the unit has stored, so that one download
  // tries them together.
  Script().Do([&] { download.DownloadFile(WithPreset(WithPreset(unit, 1, highest), 4, lowest)); }).Run();
  rig.AwaitFarewell();
  EXPECT_EQ(rig.Device.State().Presets[1], PresetPart(highest));
  EXPECT_EQ(rig.Device.State().Presets[4], PresetPart(lowest));
}

TEST_F(HostileFiles, APipeChosenAsAFileIsRefusedAtOnceWithTheOpenErrorOfItsKind) {
  const QTemporaryDir folder;
  const std::tuple<QString, QString, QByteArray> commands[] = {
      {"Open", "Open File Error !!", Rig::PresetFileOf(dice.SoundSetting())},
      {"Download", "Download File Error !!", rig.UnitFileOfDevice()}};
  for (const auto& [command, error, whole] : commands) {
    const QString path = folder.filePath(command == "Open" ? "live.prs" : "show.unt");
    // One that nothing writes to, which a reader would wait on, and one that holds a whole file and has ended, which a
    // reader that did not look at its kind would take: the same message follows a file that is no preset.
    for (const bool holdsAWholeFile : {false, true}) {
      SCOPED_TRACE(command.toStdString() + (holdsAWholeFile ? ", a pipe that holds a whole file" : ""));
      // Both are declared inside the loop, so the pipe is removed at the end of each pass;
      // otherwise the next could not be made at the same path.
      std::optional<TUnwrittenPipe> unwritten;
      std::shared_ptr<void> holding;
      // The casts give both branches the type void, as the two kinds of pipe have different types.
      holdsAWholeFile ? void(holding = PipeHolding(path, whole)) : void(unwritten.emplace(path));
      const ParameterImage before = rig.Model().Image();
      const QString message =
          MessageOf(rig, [&](Script& script) { Rig::ChooseFile(script.Do([&] { rig.Click(command); }), path); });
      if (unwritten) {
        EXPECT_FALSE(unwritten->Waited()) << "the window waited for someone to write to the pipe";
      }
      EXPECT_EQ(message, error);
      EXPECT_EQ(rig.Model().Image(), before);
      EXPECT_THAT(rig.Sent(), testing::IsEmpty());
      EXPECT_TRUE(rig.IsUnblocked());
    }
  }
}

TEST_F(HostileFiles, AFileOfTheSystemWhoseReadWaitsIsRefusedAtOnceWithTheReadErrorOfItsKind) {
  const QTemporaryDir folder;
  const std::pair<QString, QString> commands[] = {{"Open", "Open File Error !!"},
                                                  {"Download", "Download File Error !!"}};
  for (const auto& [command, error] : commands) {
    SCOPED_TRACE(command.toStdString());
    // Lives to the end of the pass, so that descriptors opened by the command are swapped while it
    // runs and the counts can still be asked for afterwards.
    const TWaitingRegularFile file(folder.filePath(command == "Open" ? "trace_pipe.prs" : "trace_pipe.unt"));
    const ParameterImage before = rig.Model().Image();
    const QString message =
        MessageOf(rig, [&](Script& script) { Rig::ChooseFile(script.Do([&] { rig.Click(command); }), file.Path); });
    // Exactly one opening also shows that the command did get as far as the file, without which
    // the check on waiting would prove nothing.
    EXPECT_EQ(file.Opens(), 1);
    EXPECT_FALSE(file.Waited()) << "the window waited for the file to give more";
    EXPECT_EQ(message, error);
    EXPECT_EQ(rig.Model().Image(), before);
    EXPECT_THAT(rig.Sent(), testing::IsEmpty());
    EXPECT_TRUE(rig.IsUnblocked());
  }
}

/// No file grows beyond 1000 bytes while the result lives.
std::shared_ptr<void> FillDisk(const QString&) { return LimitFileSize(1000); }

/// The folder is read-only while the result lives, and for this thread that holds even if it is root's.
std::shared_ptr<void> ProtectFolder(const QString& folder) {
  // Process 0 means the calling thread, and this version of the call passes the capabilities in
  // two halves, hence the array of two.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> before{};
  syscall(SYS_capget, &header, before.data());
  auto ordinary = before;
  // Root may write to a folder whatever its permissions, by this capability. It is taken from the
  // effective set but stays in the permitted one, so that it can be raised again.
  ordinary[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &header, ordinary.data());
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  // The result points to nothing and serves for its deleter, which runs when the last copy goes.
  // The lambda is mutable because the system call wants a header that it may write to.
  return {nullptr, [=](void*) mutable {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            syscall(SYS_capset, &header, before.data());
          }};
}

TEST_F(HostileFiles, AFullDiskOrAReadOnlyFolderGivesAMessageAndLeavesTheOldFile) {
  const std::pair<QString, QString> commands[] = {{"Save", "show.prs"}, {"Upload", "show.unt"}};
  // Twice the limit that FillDisk sets, so it has to be written before the obstacle is in place.
  const QByteArray old(2000, 'x');
  // FillDisk takes a folder that it does not use, so that both functions have one type and can be
  // listed and compared here.
  for (const auto obstruct : {FillDisk, ProtectFolder}) {
    for (const auto& command : commands) {
      SCOPED_TRACE(command.first.toStdString() + (obstruct == FillDisk ? " to a full disk" : " to a read-only folder"));
      const QTemporaryDir folder;
      const QString path = folder.filePath(command.second);
      SaveFile(path, old);

      QString question;
      // The path already exists, so a question is expected before the save. The answer has to be
      // ready before the command starts, and the result kept until the question has come.
      const auto consent = AnswerMessageBox(question);
      auto obstacle = obstruct(folder.path());
      const QString message =
          MessageOf(rig, [&](Script& script) { Rig::ChooseFile(script.Do([&] { rig.Click(command.first); }), path); });
      // Ended before the checks, so that the folder can be written again when it is removed at the
      // end of the pass.
      obstacle.reset();

      // The system's reason: a file beyond the size allowed, or a folder that may not be written.
      const QString reason = obstruct == FillDisk ? "File too large" : "Permission denied";
      EXPECT_EQ(message, QString("The file \"%1\" could not be saved: %2").arg(command.second, reason));
      EXPECT_EQ(ReadFile(path), old);
      // Hidden files are listed too, so a temporary file left over from the failed save would
      // show.
      EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre(command.second));
      EXPECT_TRUE(rig.IsUnblocked());
    }
  }
}

}  // namespace
