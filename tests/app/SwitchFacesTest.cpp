// What the switches of the main window look like once a setting has arrived: a switch that is on must read on in
// its colour across a room, whatever path brought its state, and one that is off must stay grey.
#include "platform/TextControls.h"
#include "support/editor/Editor.h"
#include "widgets/panels/UiBmpButton.h"

namespace {

// The hues of the switches' on colours, in degrees.
constexpr int kRed = 357, kAmber = 32, kYellow = 50, kGreen = 142, kOff = -1;

/// The share of the face's pixels that are clearly of `hue`: saturated, bright enough to see, and within 15 degrees.
/// The caption is light and unsaturated, so it never counts.
double ShareOfHue(const TBitmap& face, int hue) {
  int matching = 0;
  const QImage& image = face.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int distance = std::abs(pixel.hsvHue() - hue) % 360;
      if (pixel.hsvSaturation() > 100 && pixel.value() > 60 && std::min(distance, 360 - distance) <= 15) ++matching;
    }
  return double(matching) / (image.width() * image.height());
}

/// The share of the face's pixels that are saturated at all, in whatever colour.
double ShareOfColour(const TBitmap& face) {
  int coloured = 0;
  const QImage& image = face.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) coloured += image.pixelColor(x, y).hsvSaturation() > 100;
  return double(coloured) / (image.width() * image.height());
}

struct Face {
  const char* Button;
  int Hue;  // kOff for a switch that must look off
};

/// In1 on microphone level with +48V, In2 on line level; In3's polarity turned; In1 and Out1 muted; Out1 fed by In1
/// and In3.
void ComeOnStage(SimulatedDevice& device) {
  for (const CM_MCS_CMD& request :
       {CM_MCS_CMD(1, ccSetMicGainStep, 0, 33), CM_MCS_CMD(1, ccSetPhantom, 0, 1), CM_MCS_CMD(1, ccPolarity, 2, 1),
        CM_MCS_CMD(1, ccMute, 0, 1), CM_MCS_CMD(1, ccMute, 8, 1)})
    device.Execute(request);
  device.Execute(CM_MCS_MATRIX(1, 8, 0b101));
}

void ExpectFaces(Editor& editor, std::initializer_list<Face> faces, const char* when) {
  for (const auto& [name, hue] : faces) {
    auto& button = editor.Find<TUiBmpButton>(name);
    ASSERT_TRUE(button.isVisible()) << name << " " << when;
    const TBitmap face = Render(button);
    if (hue == kOff) {
      EXPECT_FALSE(button.Down()) << name << " " << when;
      EXPECT_LT(ShareOfColour(face), 0.1) << name << " looks on " << when;
    } else {
      EXPECT_TRUE(button.Down()) << name << " " << when;
      EXPECT_GT(ShareOfHue(face, hue), 0.6) << name << " looks off " << when;
    }
  }
}

void ExpectEveryPage(Editor& editor, const char* when) {
  editor.OpenPage(pgGain);
  ExpectFaces(editor,
              {{"btnMenuLink", kGreen},
               {"btnPhantomBackupInA", kAmber},
               {"btnLineBackupInA", 215},  // the blue of microphone level
               {"btnMuteBackupInA", kRed},
               {"btnPhaseBackupInC", kYellow},
               {"btnPhantomBackupInB", kOff},
               {"btnMuteBackupInB", kOff},
               {"btnPhaseBackupInA", kOff}},
              when);
  editor.Click("btnGainSelOut");
  ExpectFaces(editor, {{"btnMuteBackupOut1", kRed}, {"btnMuteBackupOut2", kOff}}, when);
  editor.Click("btnGainSelIn");

  // The channel pages share one strip: In2 on line level leaves +48V disabled, and In1 enables it again.
  for (const PageIndex page : {0, 1, 0}) editor.OpenPage(page);
  ExpectFaces(editor, {{"btnPhantomInA", kAmber}, {"btnMuteInA", kRed}, {"btnPhaseInA", kOff}}, when);
  editor.OpenPage(8);
  ExpectFaces(editor, {{"btnMuteOut1", kRed}}, when);

  editor.OpenPage(pgMatrix);
  ExpectFaces(editor, {{"btnAMatrixOut1", kGreen}, {"btnCMatrixOut1", kGreen}, {"btnBMatrixOut1", kOff}}, when);
}

}  // namespace

TEST(SwitchFaces, ReadOnOnEveryPageOnceASettingHasArrived) {
  Editor editor;
  ComeOnStage(editor.Device);
  editor.Connect();
  ExpectEveryPage(editor, "after the connection");

  // The same setting again as a preset brings it: every strip is shown anew.
  editor.OpenPage(1);
  editor.Link().Parameters().Start(Queueing::Append);
  editor.Settle();
  ExpectEveryPage(editor, "after the setting is read again");

  editor.Click("ChineseSimplified");
  ExpectEveryPage(editor, "after a language switch");
}

TEST(SwitchFaces, ReadOnOnceALockIsLifted) {
  Editor editor;
  ComeOnStage(editor.Device);
  editor.Device.Edit([](DeviceState& state) {
    state.Locked = true;
    state.Password = "AB12";
  });
  editor.Start(editor.DeviceEnvironment());
  bool unlocked = false;
  const auto answer = editor.WhenShown("fmLockPassWord", [&](TForm& dialog) {
    auto& edit = dialog.Find<TEdit>("edName");
    TypeText(edit, "ab12");
    KeyClick(edit, Qt::Key_Return);
    unlocked = true;
  });
  ASSERT_TRUE(WaitFor([&] { return unlocked; }));
  editor.WaitUntilConnected();
  ExpectEveryPage(editor, "after the lock is lifted");
}
