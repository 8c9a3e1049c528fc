// The program makes most of its dialogs once its window is on the screen. These tests make them only at their first
// use, after what may come before: a connection, a language switch, a close from the title bar.
#include "model/ParameterStream.h"
#include "platform/BasicControls.h"
#include "platform/TextControls.h"
#include "support/editor/Editor.h"
#include "widgets/faders/rounded/RoundedEdit.h"
#include "widgets/panels/UiBmpButton.h"
#include "widgets/panels/UiComboBox.h"

namespace {

/// A dialog, how it is opened and what it must show whatever it was made after.
struct DialogCase {
  const char* window;
  const char* opener;  // a menu item or a control of the main window
  PageIndex page;      // where the opener is, or -1 for a menu item
  bool modal;
  const char* english;  // the window's caption in each language
  const char* chinese;
  std::function<void(TForm&)> expectValues = {};
  struct {
    const char* label = nullptr;  // a label whose text follows the language
    const char* english;
    const char* chinese;
  } message = {};
};

template <class T = TControl>
T& In(TForm& form, const QString& name) {
  return form.Find<T>(name);
}
QString ValueText(TForm& form, const QString& name) { return In<TRoundedEdit>(form, name).Text(); }
bool IsDown(TForm& form, const QString& name) { return In<TUiBmpButton>(form, name).Down(); }

/// Values other than the factory setting, so that a dialog that shows them must have read them.
void PresetDevice(SimulatedDevice& device) {
  ParameterImage image = DefaultParameterImage();
  image.EffectBus.Compressor.Threshold = 200;
  image.EffectBus.Echo.Delay = 350;
  image.EffectBus.AutoMixSlope = 2;
  image.EffectBus.CameraDefault = 3;
  image.SubCtrl[1] = {.Volume = 40, .Mute = 1, .MemberMask = 0b10};
  image.TestToneSource = 3;
  image.Inputs[2].MicGainStep = 12;
  image.Inputs[2].Phantom = 1;
  image.Outputs[1].Name = ChannelNameBytes{'S', 'u', 'b'};
  device.Edit([&](DeviceState& state) { state.Setting.Load(EncodeStreamBody(image)); });
  // In1 to In3 are one group.
  for (const int index : {0, 1, 2}) device.Execute(CM_MCS_CMD(1, ccSetLinkMask, index, index == 0 ? 7 : 0));
}

/// A question, which is captioned as an information.
DialogCase Question(const char* window, const char* opener, PageIndex page, const char* label, const char* english,
                    const char* chinese) {
  return {window, opener, page, true, "Information", "提示", {}, {label, english, chinese}};
}

const std::vector<DialogCase>& DialogCases() {
  static const std::vector<DialogCase> cases = {
      {"fmAbout", "About", -1, true, "About", "关于",
       [](TForm& form) { EXPECT_EQ(In(form, "lbVersion").Caption(), "Version : V1.2"); }},
      {"fmLockSetup", "Lock", -1, true, "Lock Setting", "锁定设置",
       [](TForm& form) { EXPECT_EQ(In<TEdit>(form, "edName").Text(), "7391"); }},
      {"fmIdSelect", "SettingID", -1, true, "ID Number Select", "选择 ID 号",
       [](TForm& form) { EXPECT_EQ(In<TEdit>(form, "edId").Text(), "1"); }},
      {"fmNetworkSetup", "NetworkSetup", -1, true, "Setting ID/IP", "设置 ID/IP",
       [](TForm& form) {
         EXPECT_EQ(In<TEdit>(form, "edId").Text(), "1");
         // The address that was dialled.
         EXPECT_EQ(In<TEdit>(form, "edIp1").Text(), "127");
         EXPECT_EQ(In<TEdit>(form, "edIp4").Text(), "1");
       }},
      {"fmMemo", "MemoShow", -1, false, "Message List", "Message List"},
      {"fmHidData", "HidData", -1, false, "Hid Data", "Hid Data",
       [](TForm& form) { EXPECT_TRUE(WaitFor([&] { return In<TListBox>(form, "hbHidData").Count() > 0; })); }},
      Question("fmFactory", "FactoryDefault", -1, "lbMessage", "Are you Sure to Return Factory Default?",
               "确定要恢复出厂设置吗？"),
      Question("fmExit", "Exit", -1, "lbExit", "Are you sure to quit ?", "确定要退出吗？"),
      {"fmLinkSel", "Link", -1, true, "Link Selection", "联调通道选择",
       [](TForm& form) {
         EXPECT_TRUE(IsDown(form, "btnCLinkInA"));
         EXPECT_FALSE(IsDown(form, "btnDLinkInA"));
       }},
      {"fmCopy", "Copy", -1, true, "Channel Copy", "通道复制"},
      {"fmTest", "TestTone", -1, true, "Input Signal Select", "输入信号选择",
       [](TForm& form) { EXPECT_TRUE(In<TRadioButton>(form, "rbSineWave").Checked()); }},
      {"fmSubCtrl", "SubCtrl", -1, true, "Sub Control Setting", "编组控制设置",
       [](TForm& form) {
         EXPECT_EQ(ValueText(form, "cvdOutSubCtrlVol"), "  40%");
         EXPECT_TRUE(IsDown(form, "btnOutSubCtrlMute"));
         EXPECT_TRUE(IsDown(form, "btnOutSubCtrlSelB"));
       }},
      {"fmChNameList", "ChNameList", -1, true, "Channel Name", "通道名称",
       [](TForm& form) { EXPECT_EQ(In<TEdit>(form, "edMatrixChNameOut2").Text(), "Sub"); }},
      {"fmPhantomPotent", "PhantomPotent", -1, false, "Phantom and  Potentiometer Control",
       "Phantom and  Potentiometer Control",
       [](TForm& form) {
         // A diagnostic panel that sends but never shows the model.
         EXPECT_EQ(ValueText(form, "cvdGainInC"), "+ 0.0dB");
         EXPECT_FALSE(IsDown(form, "btnGainPhantomInC"));
       }},
      {"fmComp", "btnCompSetEff", pgEffect, true, "Compressor Setting", "压缩器设置",
       [](TForm& form) { EXPECT_EQ(ValueText(form, "cvdThreshold"), " +10.0dB"); }},
      {"fmRvb", "btnEffectSetEff", pgEffect, true, "Effect Setting", "效果设置",
       [](TForm& form) { EXPECT_EQ(ValueText(form, "cvdEchoDelay"), " 350ms"); }},
      {"fmAutoMix", "btnAutoMixSetEff", pgEffect, true, "AutoMix Setting", "自动混音设置",
       [](TForm& form) { EXPECT_EQ(In<TUiComboBox>(form, "cmbAutoMixSlop").ItemIndex(), 2); }},
      {"fmCamera", "btnCameraSetEff", pgEffect, true, "Camera Setting", "摄像跟踪设置",
       [](TForm& form) { EXPECT_EQ(In<TUiComboBox>(form, "cmbCameraDefault").Text(), "InC"); }},
      {"fmChannelName", "lbMatrixChNameOut2", pgMatrix, true, "Channel Name", "通道名称",
       [](TForm& form) { EXPECT_EQ(In<TEdit>(form, "edName").Text(), "Sub"); }},
      Question("fmPeqRst", "ledEqResetInA", 0, "lbReset", "Are you sure to RESET EQ ?", "确定要复位均衡吗？"),
  };
  return cases;
}

/// Opens the dialog, checks it and closes it; a modal one from inside its loop, which must end.
void Visit(Editor& editor, const DialogCase& dialog, bool chineseTexts) {
  SCOPED_TRACE(dialog.window);
  if (dialog.page >= 0) editor.OpenPage(dialog.page);
  ShowAndActivate(editor.Main());
  bool seen = false;
  const auto check = [&](TForm& form) {
    seen = true;
    EXPECT_EQ(form.IsModal(), dialog.modal);
    EXPECT_EQ(form.Caption(), chineseTexts ? dialog.chinese : dialog.english);
    if (dialog.expectValues) dialog.expectValues(form);
    if (const auto& [label, english, chinese] = dialog.message; label) {
      EXPECT_EQ(In(form, label).Caption(), chineseTexts ? chinese : english);
    }
    form.Close();
  };
  if (dialog.modal) {
    const auto inside = editor.WhenShown(dialog.window, check);
    editor.Click(dialog.opener);  // returns once the dialog has closed
  } else {
    editor.Click(dialog.opener);
    check(editor.Window(dialog.window));
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(editor.Window(dialog.window).isVisible());
}

class DeferredDialogs : public testing::TestWithParam<bool> {
 protected:
  bool Chinese() const { return GetParam(); }
  Editor editor{Editor::Dialogs::AtFirstUse};
};
INSTANTIATE_TEST_SUITE_P(, DeferredDialogs, testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

TEST_P(DeferredDialogs, EachMadeAfterTheConnectionAndTheLanguageShowsBoth) {
  PresetDevice(editor.Device);
  editor.Connect();
  if (Chinese()) editor.Click("ChineseSimplified");
  for (const DialogCase& dialog : DialogCases())
    EXPECT_FALSE(editor.HasWindow(dialog.window)) << dialog.window << " was made before its first use";
  EXPECT_FALSE(editor.HasWindow("fmRs232Code") || editor.HasWindow("fmRs232CodeEnglish"));
  for (const DialogCase& dialog : DialogCases()) Visit(editor, dialog, Chinese());

  // The code table has a document for each language, and only the one asked for is made.
  const char* table = Chinese() ? "fmRs232Code" : "fmRs232CodeEnglish";
  Visit(editor, {table, "Rs232Code", -1, true, "RS232 Code Table", "RS232 控制码表"}, Chinese());
  EXPECT_FALSE(editor.HasWindow(Chinese() ? "fmRs232CodeEnglish" : "fmRs232Code"));
}

TEST(DeferredExitQuestion, AClosingFromTheTitleBarAsksInTheLanguageChosenBefore) {
  Editor editor{Editor::Dialogs::AtFirstUse};
  editor.Connect();
  editor.Click("ChineseSimplified");
  ASSERT_FALSE(editor.HasWindow("fmExit"));
  for (const char* answer : {"btnCancel", "btnOK"}) {
    SCOPED_TRACE(answer);
    EXPECT_TRUE(editor.Link().IsOnline());
    editor.Main().close();
    ASSERT_TRUE(editor.Main().isVisible());
    TForm& question = editor.Window("fmExit");
    ASSERT_TRUE(question.isVisible());
    EXPECT_EQ(question.Caption(), "提示");
    EXPECT_EQ(question.Find<TControl>("lbExit").Caption(), "确定要退出吗？");
    MouseClick(question.Find<TControl>(answer));
    EXPECT_FALSE(question.isVisible());
  }
  EXPECT_FALSE(editor.Main().isVisible());
  EXPECT_FALSE(editor.Link().HasTransport());
  EXPECT_TRUE(WaitFor([&] { return !editor.Server().HasClient(); }));
}

}  // namespace
