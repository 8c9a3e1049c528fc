// What the tests of the editing pages and dialogs share.
#pragma once

#include "model/ParameterStream.h"
#include "support/editor/Editor.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/rounded/RoundedEdit.h"
#include "widgets/panels/UiBmpButton.h"

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr ChannelIndex kIn1 = 0, kIn2 = 1, kIn3 = 2, kIn4 = 3, kIn5 = 4, kOut1 = 8, kOut2 = 9, kOut3 = 10;

/// Names are looked up in the dialog that is open, or else in the main window.
class EditingTest : public testing::Test, protected Editor {
 protected:
  /// Without level polls: behind one, a command would wait and the next for the same parameter take its place.
  void Connect() {
    Editor::Connect();
    Link().SetLevelPolling(false);
    Mark();
  }

  template <class T = TControl>
  T& Get(const QString& name) {
    return (dialog ? *dialog : Main()).template Find<T>(name);
  }
  TFader& Fader(const QString& name) { return Get<TFader>(name); }
  QString Text(const QString& name) { return Get<TRoundedEdit>(name).Text(); }
  QString Caption(const QString& name) { return Get(name).Caption(); }
  bool IsDown(const QString& name) { return Get<TUiBmpButton>(name).Down(); }

  void Tap(const QString& name) {
    ASSERT_TRUE(Get(name).isVisible()) << qPrintable(name);
    MouseClick(Get(name));
  }
  void Key(const QString& name, Qt::Key key) {
    ASSERT_TRUE(Get(name).isVisible()) << qPrintable(name);
    Get(name).SetFocus();
    KeyClick(Get(name), key);
  }
  /// Clicks `opener`, runs `use` inside the dialog's modal loop, and presses Esc if the dialog is still open.
  void InDialog(const QString& opener, const QString& window, const std::function<void()>& use) {
    ShowAndActivate(Main());
    const auto visit = WhenShown(window, [&](TForm& form) {
      dialog = &form;
      ShowAndActivate(form);
      use();
      dialog = nullptr;
      if (form.isVisible()) KeyClick(form.focusWidget() ? *form.focusWidget() : form, Qt::Key_Escape);
    });
    Click(opener);
  }
  /// What was sent since the last call.
  QStringList TakeSent() {
    const QStringList sent = Sent();
    Device.ClearLog();
    return sent;
  }

  /// Before Connect(): the first three channels of that half become one group.
  void LinkFirstThree(ChannelIndex first) {
    for (const int index : {0, 1, 2}) Device.Execute(CM_MCS_CMD(1, ccSetLinkMask, first + index, index == 0 ? 7 : 0));
  }
  /// Before Connect(): the device holds the factory setting with these changes.
  void PresetDevice(const std::function<void(ParameterImage&)>& change) {
    ParameterImage image = DefaultParameterImage();
    change(image);
    Device.Edit([&](DeviceState& state) { state.Setting.Load(EncodeStreamBody(image)); });
  }
  bool DeviceEqualsModel() {
    Settle();
    return Device.State().Setting.Body() == EncodeStreamBody(Model().Image());
  }

 private:
  TForm* dialog = nullptr;
};
