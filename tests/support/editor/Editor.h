// The whole editor for a test: a shown main window, in Demo or connected to a simulated device.
#pragma once

#include "app/MainForm.h"
#include "support/device/DeviceServer.h"
#include "support/ui/Input.h"

/// The link's delays cut short. Reply time-outs stay long, so that a loaded machine does not look like a lost link.
LinkTimes QuickLinkTimes();

/// `Editor editor; editor.Device.Edit(...); editor.Connect();` or `editor.StartDemo();`
/// The functions that wait throw EException when they wait in vain.
class Editor {
 public:
  /// Whether the dialogs that the program makes once its window is painted are made at the start, as the program does,
  /// or only at their first use, so that a test sees what happens before they exist.
  enum class Dialogs { AtStart, AtFirstUse };
  explicit Editor(Dialogs dialogs = Dialogs::AtStart);

  /// Builds and shows the window; its scan finds Device on 127.0.0.1 and then reads all parameters.
  void Connect();
  /// The same with a scan that finds nothing, answered with Demo.
  void StartDemo();
  /// Builds and shows the window, and leaves its scan to the test.
  void Start(LinkEnvironment environment);
  /// The environment that Connect() uses, for a test to change before Start().
  LinkEnvironment DeviceEnvironment();
  void WaitUntilConnected();
  /// Clicks Demo as soon as the scan dialog offers it, and waits until that has closed.
  void ChooseDemo();

  TfmMain& Main() { return *main; }
  LUnitControl& Model() { return main->Model(); }
  DeviceLink& Link() { return main->Link(); }
  TcpDeviceServer& Server() { return *server; }

  /// A control or menu item of the main window.
  template <class T = TControl>
  T& Find(const QString& name) {
    return main->Find<T>(name);
  }
  /// Any other window: `Window("fmExit")`.
  TForm& Window(const QString& name);
  /// Whether a window of that name has been made.
  bool HasWindow(const QString& name);

  /// Clicks the page's button with the mouse.
  void OpenPage(PageIndex page);
  /// Clicks a control of the main window with the mouse, or chooses a menu item.
  void Click(const QString& name);
  /// Runs `action` from inside the modal loop of that window once it is shown; see When(). The window may be one that
  /// is yet to be made.
  [[nodiscard]] std::shared_ptr<void> WhenShown(const QString& window, std::function<void(TForm&)> action);

  /// Lets the one-shot edit timers fire and waits until the device has answered all that is queued.
  void Settle();
  /// Settles and forgets the requests so far.
  void Mark();
  /// Settles and answers the requests since the mark, each as its code and payload in hexadecimal ("34 0A 4F 00").
  /// Level polls and keep-alives are left out.
  QStringList Sent();

  SimulatedDevice Device;

 private:
  std::optional<TDeferredHold> hold;
  std::optional<TcpDeviceServer> server;
  std::unique_ptr<TfmMain> main;
};
