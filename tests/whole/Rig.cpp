/*
 * Runs the whole editor against a simulated device on a net, serial or USB link, and makes the
 * random settings that long tests load into it. The constructor stores presets in the device, puts
 * it on its link, starts the editor and waits for the connection. After that, the user-like
 * methods either run a Script to its end or append steps to the caller's, which do nothing until
 * that script runs. The comparisons at the end read the editor's model and the device's state
 * directly.
 */
#include "Rig.h"

#include <QFileDialog>
#include <QLineEdit>

#include "platform/TextControls.h"

namespace {

// Joined to byte arrays as a C string, so its terminating zero stays out of the file.
constexpr char kHeaderOfFiles[] = "*ZELKKORVEX44V12";

QByteArray ArrayOf(const ByteVector& bytes) { return QByteArrayView(bytes).toByteArray(); }

}  // namespace

std::string LinkName(LinkKind link) { return link == LinkKind::Net ? "Tcp" : link == LinkKind::Usb ? "Usb" : "Serial"; }

ByteVector Dice::Bytes(std::size_t count) {
  ByteVector bytes(count);
  for (std::uint8_t& byte : bytes) byte = Below(256);
  return bytes;
}

// A sparseness of 1 replaces every byte, 10 about one in ten. Half of the replacements are edge
// values, the others any byte, so some may still be in range by chance.
ByteVector Dice::HostileSetting() {
  constexpr std::uint8_t kEdges[] = {0, 1, 7, 8, 16, 21, 52, 101, 0x7F, 0x80, 0xFE, 0xFF};
  ByteVector body = SimulatedSetting().Body();
  const int sparseness = Pick(std::array{1, 2, 10});
  for (std::uint8_t& byte : body)
    if (OneIn(sparseness)) byte = OneIn(2) ? Pick(kEdges) : Below(256);
  // These are the high bytes of words of which only the low byte counts.
  for (const int at : {503, 507, 509, 511}) body[at] = 0;
  return body;
}

ByteVector Dice::SoundSetting() {
  ByteVector body = SimulatedSetting().Body();
  for (const CodedField& field : SimulatedSetting::CodedFields()) {
    if (OneIn(2)) continue;
    const int code = Between(field.Lowest, field.Highest);
    // Low byte first: code 300 becomes 0x2C here and 0x01 in the next byte.
    body[field.At] = code;
    if (field.Size == 2) body[field.At + 1] = code >> 8;
  }
  return body;
}

ByteVector Dice::LinkedSetting() {
  SimulatedSetting setting;
  setting.Load(SoundSetting());
  const auto apply = [&](std::uint8_t code, int first, int second) {
    setting.Apply(code, std::array<std::uint8_t, 2>{std::uint8_t(first), std::uint8_t(second)});
  };
  // Whatever masks the sound setting brought are replaced by each channel's own bit, so the copies
  // below run between unlinked channels. The group masks are set last.
  for (const ChannelIndex channel : kAllChannels) apply(ccSetLinkMask, channel, ChannelBit(channel));
  std::array<ChannelIndex, kChannelCount> heads{};
  std::array<unsigned, kChannelCount> masks{};
  for (const ChannelIndex channel : kAllChannels) {
    // Picks from the half's first channel up to this one: index 3 in its half gives 0 to 3. A head
    // therefore never follows its member, and its own entry in `heads` is already filled.
    const ChannelIndex head = FirstOfHalf(channel) + Below(IndexInHalf(channel) + 1);
    // A pick that is itself a member cannot lead. If channel 1 follows 0 and channel 2 picks 1,
    // channel 2 stays alone.
    heads[channel] = head == channel || heads[head] != head ? channel : head;
    if (heads[channel] == channel) {
      masks[channel] |= ChannelBit(channel);
      continue;
    }
    apply(ccCopyChannel, head, channel);
    // Either side may state the link: the head names the member, whose mask stays 0, or the member
    // names itself and the head, whose mask does not mention it.
    if (OneIn(2))
      masks[head] |= ChannelBit(channel);
    else
      masks[channel] = ChannelBit(channel) | ChannelBit(head);
  }
  for (const ChannelIndex channel : kAllChannels) apply(ccSetLinkMask, channel, masks[channel]);
  return setting.Body();
}

LinkTimes Rig::QuietTimes() {
  LinkTimes times = QuickLinkTimes();
  // Far apart rather than off, because IsReady needs IsLevelPolling() to hold.
  times.LevelPoll = times.KeepAliveInterval = 1'000'000;
  times.HidReadSlice = 5;
  return times;
}

Rig::Rig(LinkKind kind, LinkTimes times) : Kind(kind) {
  // The gain changes add up: preset 2 is stored after the first, preset 5 after both.
  for (const int preset : {2, 5}) {
    Device.Execute(CM_MCS_GAIN(1, preset, 100 + preset));
    Device.Edit([=](DeviceState& state) { state.StorePreset(preset, "Show " + std::to_string(preset)); });
  }
  LinkEnvironment environment;
  if (kind == LinkKind::Net) environment = DeviceEnvironment();
  // Asked anew at each call, so the path is that of the server that the latest Replug made.
  if (kind == LinkKind::Serial)
    environment.SerialPorts = [this] { return std::vector<SerialPortEntry>{{"ttyUSB0", serial->Path()}}; };
  if (kind == LinkKind::Usb) environment = {.Hid = usb, .UsbProductId = FakeHidBackend::kProduct};
  environment.Times = times;
  // The device has to be on its link before the editor starts to look for it.
  Replug();
  Start(environment);
  WaitUntilConnected();
  Mark();
}

// emplace destroys the old server before it makes the new one, so two never serve the device
// together. The net link has nothing to remake here.
void Rig::Replug() {
  if (Kind == LinkKind::Serial) serial.emplace(Device);
  if (Kind == LinkKind::Usb) hid.emplace(Device, usb);
}

bool Rig::IsReady() { return Link().Uses(Kind) && Link().IsLevelPolling() && !QApplication::activeModalWidget(); }

bool Rig::IsScanOffered() {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->objectName() == "fmNetwork" && Window("fmNetwork").Find<TControl>("btnExit").CanFocus();
}

// Clicks the same button as Disconnect, so the link must be closed beforehand.
void Rig::Reconnect() {
  Script script;
  script.Do([this] { Click("btnMenuLink"); }).Await("the connection", [this] { return IsReady(); });
  AwaitAnswers(script).Run();
}

void Rig::Disconnect() {
  // AwaitFarewell looks for a ccDisconnect in the log, and one from an earlier connection would
  // end its wait at once.
  Device.ClearLog();
  Click("btnMenuLink");
  AwaitFarewell();
}

void Rig::AwaitFarewell() {
  Script()
      .Await("the link to close", [this] { return !Link().HasTransport(); })
      .Await("the farewell", [this] { return Device.CountOf(ccDisconnect) > 0; })
      .Run();
}

Script& Rig::AwaitAnswers(Script& script) {
  // Shared, because the steps and the answer's handler run after this function has returned.
  const auto answered = std::make_shared<bool>(false);
  return script
      .Do([this, answered] {
        Link().Request(CM_MCS_CMD(1, ccKeepAlive), [answered](const LCmd&) { *answered = true; });
      })
      .Await("the device's answers", [answered] { return *answered; });
}

Script& Rig::ChoosePreset(Script& script, bool storing, int preset) {
  // Both windows are looked up while the script is built, not when the step runs.
  TForm* list = &Window(storing ? "fmStorePreset" : "fmRecallPreset");
  TForm* name = &Window("fmStoreName");
  return script.Do([=, this] { Click(storing ? "bStore" : "bRecall"); })
      .Await("the preset list", [=] { return list->isVisible(); })
      .Do([=] {
        auto& rows = list->Find<TListView>("vledPresetName");
        // The recall list has one row before the first preset: preset 1 is row 0 when storing and
        // row 1 when recalling.
        const int row = storing ? preset - 1 : preset;
        // Selects a neighbour and then moves onto the row by key, as a user would: row 4 from 3 by
        // Down, row 0 from 1 by Up.
        rows.SetItemIndex(row == 0 ? 1 : row - 1);
        KeyClick(rows, row == 0 ? Qt::Key_Up : Qt::Key_Down);
      })
      .Await("the name dialog", [=] { return name->isVisible(); })
      .Do([=] { MouseClick(name->Find<TControl>("btnOK")); });
}

Script& Rig::ChooseFile(Script& script, const QString& path) {
  const auto chooser = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
  return script.Await("the file dialog", chooser).Do([=] {
    QDialog* dialog = chooser();
    ASSERT_TRUE(dialog);
    // This is the name of the line edit inside Qt's own dialog; a native file dialog has no such
    // child.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    path.isEmpty() ? dialog->reject() : dialog->accept();
  });
}

ByteVector Rig::ConnectionCodes() const {
  ByteVector codes{ccHandshake, ccIdentify, ccGetLockStatus, ccStartUpload, ccGetPresetNumber};
  if (Kind == LinkKind::Usb) codes.push_back(ccGetIpAddress);
  codes.insert(codes.end(), 21, ccGetPresetName);
  codes.insert(codes.end(), 26, ccGetParameterPacket);
  // AwaitAnswers, with which Reconnect ends, adds this one.
  codes.push_back(ccKeepAlive);
  return codes;
}

QByteArray Rig::UnitFileOfDevice() {
  constexpr int kBlockSize = 1258;
  const DeviceState state = Device.State();
  QByteArray file = kHeaderOfFiles + ArrayOf(state.Eeprom);
  // The number rises for empty presets too, so the third block is number 3 even if the two before
  // it are empty. Each block is 1258 bytes and a line end.
  for (std::uint8_t number = 1; const ByteVector& preset : state.Presets) {
    const QByteArray stored = ArrayOf({number++, 0xFF, 0}) + ArrayOf(preset);
    file += (preset.empty() ? QByteArray(kBlockSize, 0x64) : stored.leftJustified(kBlockSize, 0)) + "\r\n";
  }
  return file;
}

QByteArray Rig::PresetFileOf(const ByteVector& setting) {
  return kHeaderOfFiles + ArrayOf(setting).first(SimulatedSetting::kPresetSize) + "\r\n";
}

testing::AssertionResult Rig::ModelEqualsDevice() {
  const ByteVector model = EncodeStreamBody(Model().Image()), device = Device.State().Setting.Body();
  if (model == device) return testing::AssertionSuccess();
  const auto [inModel, inDevice] = std::ranges::mismatch(model, device);
  // The braces turn the bytes into numbers; streamed as they are, they would print as characters.
  return testing::AssertionFailure() << "Byte " << inModel - model.begin() << " of the setting is " << int{*inModel}
                                     << " in the model and " << int{*inDevice} << " in the device";
}

testing::AssertionResult Rig::IsUnblocked() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != &Main() && window->isVisible())
      return testing::AssertionFailure() << qPrintable(window->objectName()) << " is still open";
  if (!Find("btnMenuLink").CanFocus())
    return testing::AssertionFailure() << "The window or its link button is disabled";
  return testing::AssertionSuccess();
}
