/*
 * Drives the real main window for a test, with a simulated device behind it or none. Connect() and
 * StartDemo() show the window and wait until the link is up or Demo is chosen; after that, actions
 * go in by control name and Sent() tells what they caused. Settle() is what makes this repeatable:
 * it waits for the edit timers and then for the device, so that Mark() and Sent() do not miss
 * requests still under way.
 */
#include "support/editor/Editor.h"

namespace {

void Await(const char* what, const std::function<bool()>& condition) {
  if (!WaitFor(condition)) throw EException(QString("Waited in vain for ") + what);
}

}  // namespace

LinkTimes QuickLinkTimes() {
  constexpr int kPatient = 30000;
  return {.UsbHandshake = kPatient,
          .NetHandshake = kPatient,
          .ComHandshake = kPatient,
          .Reply = kPatient,
          .LongReply = kPatient,
          .KeepAliveReply = kPatient,
          .ComKeepAliveReply = kPatient,
          .LevelPoll = 30,
          .StartConnect = 1,
          .Disconnect = 1,
          .LockPrompt = 1,
          .ProgressShow = 1,
          .ScanStep = 1,
          .Watchdog = kPatient,
          .ComWatchdog = kPatient};
}

Editor::Editor(Dialogs dialogs) {
  // The hold must be in place before Start() builds the window.
  if (dialogs == Dialogs::AtFirstUse) hold.emplace();
}

void Editor::Connect() {
  Start(DeviceEnvironment());
  WaitUntilConnected();
  // Drops the requests that connecting caused, so that the first Sent() shows only what came
  // after.
  Mark();
}

void Editor::StartDemo() {
  Start({.Times = QuickLinkTimes()});
  ChooseDemo();
}

void Editor::Start(LinkEnvironment environment) {
  main = std::make_unique<TfmMain>(std::move(environment));
  main->Show();
  // As the program does once its window has been painted, so that every window can be found by its name. With the
  // hold, the window's own paint makes nothing either.
  BuildDeferred();
}

LinkEnvironment Editor::DeviceEnvironment() {
  if (!server) server.emplace(Device);
  return {.DeviceAddress = kLoopbackAddress, .DevicePort = server->Port(), .Times = QuickLinkTimes()};
}

void Editor::WaitUntilConnected() {
  Await("the connection", [this] { return Link().IsLevelPolling() && !QApplication::activeModalWidget(); });
  ShowAndActivate(*main);
}

void Editor::ChooseDemo() {
  auto& demo = Window("fmNetwork").Find<TControl>("btnExit");
  bool chosen = false;
  const auto answer = When([&] { return demo.isVisible() && demo.Enabled(); },
                           [&] {
                             MouseClick(demo);
                             chosen = true;
                           });
  Await("Demo", [&] { return chosen; });
  ShowAndActivate(*main);
}

TForm& Editor::Window(const QString& name) {
  auto* window = main->findChild<TForm*>(name);
  if (!window) throw EException("There is no window named " + name);
  return *window;
}

bool Editor::HasWindow(const QString& name) { return main->findChild<TForm*>(name) != nullptr; }

void Editor::OpenPage(PageIndex page) { Click(PageNavigator::PageButtonName(page)); }

void Editor::Click(const QString& name) {
  // A name that is no menu item, or is unknown, gives null here and goes on to the controls.
  if (auto* item = qobject_cast<TMenuItem*>(main->FindComponent(name))) return item->Click();
  if (!Find(name).isVisible()) throw EException(name + " is not on the screen");
  MouseClick(Find(name));
}

std::shared_ptr<void> Editor::WhenShown(const QString& name, std::function<void(TForm&)> action) {
  // Looked up anew on each call and prepared for main to be null, so this can be set up before
  // Start().
  const auto shown = [this, name] {
    auto* window = main ? main->findChild<TForm*>(name) : nullptr;
    return window && window->isVisible() ? window : nullptr;
  };
  return When([shown] { return shown() != nullptr; }, [shown, action = std::move(action)] { action(*shown()); });
}

void Editor::Settle() {
  // Timers fire in the order in which they fall due, so this one comes after those of 1 ms.
  const auto fired = std::make_shared<bool>(false);
  // The flag is shared because the timer may still fire after Await() has thrown and this function
  // is gone.
  QTimer::singleShot(5, Qt::PreciseTimer, [fired] { *fired = true; });
  Await("the edit timers", [&] { return *fired; });
  if (!Link().IsConnected()) return;
  const auto answered = std::make_shared<bool>(false);
  // The keep-alive is queued behind the earlier requests, so its answer means that those are done.
  Link().SendThen(CM_MCS_CMD(Link().GetDeviceId(), ccKeepAlive), [answered] { *answered = true; });
  // A lost link also ends the wait, as no answer would come any more.
  Await("the device's answer", [&] { return *answered || !Link().IsConnected(); });
}

void Editor::Mark() {
  Settle();
  Device.ClearLog();
}

QStringList Editor::Sent() {
  Settle();
  QStringList sent;
  for (const LCmd& request : Device.Requests()) {
    // This also takes out the keep-alive that Settle() has just sent.
    if (request.GetCode() == ccGetLevels || request.GetCode() == ccKeepAlive) continue;
    sent << RequestText(request);
  }
  return sent;
}
