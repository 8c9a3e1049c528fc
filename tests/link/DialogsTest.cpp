/*
 * Runs the whole connection with its real windows, from the link button through the scan of the
 * address and serial ports to the dialogs for ID and address. The link button's click returns only
 * after a scan dialog it opened has closed, so what should happen inside a dialog is armed
 * beforehand with When and carried out from the event loop. Handles of such watches are kept in
 * local variables for as long as they are needed. AddressDialogs adds a link that can send but is
 * not online, and records addresses instead of dialling them.
 */
#include "LinkRig.h"
#include "platform/BasicControls.h"
#include "platform/TextControls.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The link with its windows, driven through their controls.
struct ConnectionTest : LinkRig {
  DeviceConnection& Connection() {
    // Made at first use, so that a test can set up `environment` before the connection exists.
    if (!made) made.emplace(environment, texts, information, progress, &owner);
    return *made;
  }
  DeviceLink& Link() { return Connection().Link(); }
  TForm& Window(const char* name) {
    Connection();
    // Some windows are built later than the connection itself; without this the lookup by name
    // could return null, which is dereferenced here.
    BuildDeferred();
    return *owner.findChild<TForm*>(name);
  }
  TControl& InScan(const char* name) { return Window("fmNetwork").Find<TControl>(name); }
  void OfferPorts(std::vector<SerialPortEntry> ports) {
    environment.SerialPorts = [ports] { return ports; };
  }

  /// Acts once the scan dialog shows `status` and takes input.
  [[nodiscard]] std::shared_ptr<void> WhenScanShows(const QString& status, std::function<void()> action) {
    const auto shown = [=, this] {
      // The text alone is not enough: the button has to be enabled too, or a click on it would be
      // lost.
      return Window("fmNetwork").Visible() && InScan("lblScan").Caption() == status && InScan("btnOK").Enabled();
    };
    return When(shown, std::move(action));
  }
  [[nodiscard]] bool IsReady() {
    return WaitFor([&] {
      // Being online is not the end of it: the scan window also has to be gone and the button
      // usable before a test goes on.
      return Connection().Status().Online && Connection().Status().ButtonEnabled && !Window("fmNetwork").Visible();
    });
  }
  void ExpectOffline() {
    const LinkStatus& status = Connection().Status();
    EXPECT_STREQ(status.ButtonKey, "SID_OFFLINE");
    EXPECT_EQ(status.WindowCaption, "KORVEX44 DSP Processor Editor V1.2");
    EXPECT_TRUE(status.ButtonEnabled);
    EXPECT_FALSE(status.ButtonDown);
    EXPECT_FALSE(Link().HasTransport());
    EXPECT_FALSE(progress.Visible());
  }
  [[nodiscard]] std::shared_ptr<void> AnswerInformation(QString& message) {
    // `message` is written when the window shows, so it has to be declared before the returned
    // handle and outlive it.
    return When([this] { return information.Visible(); },
                [&] {
                  message = information.Message();
                  information.Close();
                });
  }
  static void Type(TForm& form, const char* name, const QString& text) {
    auto& edit = form.Find<TEdit>(name);
    MouseClick(edit);
    // The old text is selected and deleted first, so that an empty `text` leaves an empty field.
    edit.SelectAll();
    KeyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
  }

  // Members are destroyed in reverse order, so the connection goes first, while the owner and the
  // information window it was given still exist.
  QWidget owner;
  TfmInformation information{texts};
  std::optional<DeviceConnection> made;
};

TEST_F(ConnectionTest, ConnectsAtStartAndTheLinkButtonDisconnects) {
  Connection().Start();
  ASSERT_TRUE(IsReady());
  EXPECT_EQ(Connection().Status().WindowCaption,
            "KORVEX44 DSP Processor Editor V1.2    Connected Port => IP : 127.0.0.1");
  EXPECT_STREQ(Connection().Status().ButtonKey, "SID_ONLINE");
  EXPECT_TRUE(Connection().Status().ButtonDown);
  EXPECT_EQ(tcp.AcceptedClients(), 1);

  Connection().btnMenuLinkClick();
  // The button stays disabled from the click until the disconnection is done; ExpectOffline then
  // finds it enabled again.
  EXPECT_FALSE(Connection().Status().ButtonEnabled);
  ASSERT_TRUE(WaitFor([&] { return device.CountOf(ccDisconnect) == 1; }));
  ExpectOffline();
  EXPECT_FALSE(Window("fmNetwork").Visible());
}

TEST_F(ConnectionTest, TriesTcpAndThenThePortsInNaturalOrder) {
  // The TCP device answers the handshake only; of the ports one cannot be opened and one has another device's ID.
  device.Inject({.Code = ccIdentify, .Drop = true});
  // This device has ID 2, so the handshake for ID 1 gets no answer from it and the scan has to
  // move on when the time is up.
  SimulatedDevice stranger;
  stranger.Edit([](DeviceState& state) { state.DeviceId = 2; });
  PtyDeviceServer strangersPort(stranger);
  // Given out of order on purpose: by number it is 2, 4, 10, while sorting as plain text would put
  // ttyS10 first. ttyS10 leads to the same device as TCP, which answers this time because the
  // dropped reply was used up there.
  OfferPorts({{"ttyS10", pty.Path()}, {"ttyS4", strangersPort.Path()}, {"ttyS2", "/nonexistent/tty"}});
  environment.Times.Watchdog = environment.Times.ComWatchdog = 600;
  environment.Times.ScanStep = 20;

  QStringList shown;
  QTimer watch;
  watch.callOnTimeout([&] {
    const QString line = InScan("lblDeviceID").Caption() + "|" + InScan("lblScan").Caption();
    if (!shown.contains(line)) shown << line;
  });
  // A timer of 0 ms fires on each turn of the event loop, also while the dialog is open, so
  // short-lived captions are caught.
  watch.start(0);
  Connection().btnMenuLinkClick();
  watch.stop();
  ASSERT_TRUE(IsReady());
  shown.removeAll("1/4|Scan Ethernet");  // the socket's progress may have replaced it at once
  // The address and three ports make four steps. ttyS2 cannot be opened, which shows as a broken
  // link with an empty step label.
  EXPECT_THAT(shown, ElementsAre("1/4|Connecting IP:127.0.0.1", "2/4|ScaningttyS2 ......", "|Link Broken",
                                 "3/4|ScaningttyS4 ......", "4/4|ScaningttyS10 ......"));
  EXPECT_EQ(Link().PortText(), "ttyS10");
  EXPECT_FALSE(tcp.HasClient());
  EXPECT_EQ(stranger.RequestCodes(), Hex("10"));
  // Opening the port again shows that the scan has let go of it.
  EXPECT_TRUE(RawSerialPort::Open(strangersPort.Path(), {}));
}

TEST_F(ConnectionTest, SilenceEndsInNoDeviceAndANewScanConnects) {
  environment.Times.NetHandshake = 400;
  // Without a code the fault hits the next reply, which is the handshake's. It is then used up, so
  // the second scan gets its answer.
  device.Inject({.Drop = true});
  const auto again = WhenScanShows("No Device found.", [&] {
    EXPECT_EQ(device.RequestCodes(), Hex("10"));
    EXPECT_FALSE(Link().HasTransport());
    MouseClick(InScan("btnOK"));
    // The click has started a new scan, during which the dialog cannot be left with this button.
    EXPECT_FALSE(InScan("btnExit").Enabled());
  });
  Connection().btnMenuLinkClick();
  EXPECT_TRUE(IsReady());
}

TEST_F(ConnectionTest, ADefaultEnvironmentHasNoCandidate) {
  // Removes the address and the ports that the rig had set, so the scan ends without trying
  // anything.
  environment = {};
  const auto demo = WhenScanShows("No Device found.", [&] { KeyClick(InScan("btnOK"), Qt::Key_Escape); });
  Connection().btnMenuLinkClick();
  ExpectOffline();
}

TEST_F(ConnectionTest, DemoStopsTheScan) {
  environment.DeviceAddress = {};
  environment.Times.ComWatchdog = 300;
  OfferPorts({{"ttyS1", "/nonexistent/tty"}, {"ttyS2", pty.Path()}});
  const auto demo = WhenScanShows("Link Broken", [&] { MouseClick(InScan("btnExit")); });
  Connection().btnMenuLinkClick();
  // Longer than the 300 ms allowed for a port, so a scan that was still running would have reached
  // ttyS2 and left a request in the log.
  Settle(400);
  EXPECT_THAT(device.Requests(), IsEmpty());
  ExpectOffline();
}

TEST_F(ConnectionTest, RefusesAWrongUnitOrVersionAndThenConnectsToTheRightOne) {
  const std::pair<const char*, const char*> cases[] = {{"ZELKKORVEX48 V012", "Unit's Type Error !!"},
                                                       {"ZELKKORVEX44 V01", "Unit's Version Error !!"}};
  for (const auto& [identity, expected] : cases) {
    device.ClearLog();
    device.Edit([text = identity](DeviceState& state) { state.Identity = text; });
    QString message;
    // Waits for the first farewell as well as the message, so that the message is closed with
    // exactly one in the log. The second wait then proves that another one follows.
    const auto answer = When([&] { return information.Visible() && device.CountOf(ccDisconnect) == 1; },
                             [&] {
                               EXPECT_FALSE(Window("fmNetwork").Visible());
                               message = information.Message();
                               information.Close();
                             });
    Connection().btnMenuLinkClick();
    ASSERT_TRUE(WaitFor([&] { return device.CountOf(ccDisconnect) == 2; }));
    EXPECT_EQ(message, expected);
    // The first farewell goes to address 255 and the second to the device's own ID.
    EXPECT_THAT(device.Requests(),
                ElementsAre(LCmd(1, ccHandshake), LCmd(1, ccIdentify), LCmd(255, ccDisconnect), LCmd(1, ccDisconnect)));
    ExpectOffline();
  }
  // Further text after the expected identity does no harm.
  device.Edit([](DeviceState& state) { state.Identity = "ZELKKORVEX44 V012 and more"; });
  Connection().btnMenuLinkClick();
  EXPECT_TRUE(IsReady());
}

TEST_F(ConnectionTest, AClosedSocketAndAHangUpShowLinkBrokenAndANewScanConnects) {
  PtyDeviceServer secondPty(device);
  QString path = pty.Path();
  // `path` is captured by reference, so changing it later changes what the next scan is offered.
  environment.SerialPorts = [&] { return std::vector<SerialPortEntry>{{"ttyS1", path}}; };
  Connection().btnMenuLinkClick();
  ASSERT_TRUE(IsReady());

  const auto loseAndRescan = [&](const std::function<void()>& lose) {
    bool rescanned = false;
    const auto again = WhenScanShows("Link Broken", [&] {
      ExpectOffline();
      EXPECT_EQ(Window("fmNetwork").Find<TProgressBar>("pbScan").Position(), 0);
      // Without an address the new scan skips TCP and has to connect over the serial port.
      Link().ApplyDeviceIp({});
      MouseClick(InScan("btnOK"));
      rescanned = true;
    });
    lose();
    ASSERT_TRUE(WaitFor([&] { return rescanned; }));
    ASSERT_TRUE(IsReady());
    EXPECT_EQ(Link().PortText(), "ttyS1");
  };
  // Declared outside the lambda that sets it, so that the watch is still alive while the loss is
  // awaited.
  std::shared_ptr<void> impatient;
  loseAndRescan([&] {
    device.Inject({.Code = ccMute, .Cut = true});
    Link().SendCommand(CM_MCS_MUTE(1, 0, true));
    // Not before the mute has arrived: the keep-alive that ends the read may still wait for its answer, and written
    // again it would be answered twice, the second answer taken for the mute's.
    impatient = When([&] { return device.CountOf(ccMute) >= 1; }, [&] { Link().SetReplyTimeout(20); });
  });
  // The first pseudo terminal is about to hang up, so the next scan needs the second one, which
  // leads to the same device.
  path = secondPty.Path();
  loseAndRescan([&] { pty.HangUp(); });
}

TEST_F(ConnectionTest, AScanAfterAConnectionDoesNotCountAsASuccess) {
  environment.Times.Watchdog = 500;
  Connection().btnMenuLinkClick();
  ASSERT_TRUE(IsReady());
  Link().Disconnect();
  // The device no longer answers the handshake. The scan must therefore end without a device,
  // although the same link object was online before.
  device.Inject({.Code = ccHandshake, .Drop = true});
  const auto demo = WhenScanShows("No Device found.", [&] { MouseClick(InScan("btnExit")); });
  Connection().btnMenuLinkClick();
  ExpectOffline();
}

/// A serial link that has a transport but is not online, so that the dialogs may send as they do over USB.
struct AddressDialogs : ConnectionTest {
  AddressDialogs() {
    // Returning false keeps the link from dialling, and the address is only noted.
    environment.MayDial = [this](IpAddress address) {
      dialled << address.ToString();
      return false;
    };
    // An unknown identity makes the link refuse the unit. With the receivers of UnitRefused
    // disconnected nothing reacts to that, and the transport stays.
    device.Edit([](DeviceState& state) { state.Identity = "?"; });
    QObject::disconnect(&Link(), &DeviceLink::UnitRefused, nullptr, nullptr);
    Link().ConnectCom({"ttyS1", pty.Path()});
    // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(WaitFor([&] { return device.CountOf(ccDisconnect) == 1; }));
    device.ClearLog();
  }
  std::vector<LCmd> Sent() {
    bool answered = false;
    Link().SendThen(LCmd(1, ccKeepAlive), [&] { answered = true; });
    EXPECT_TRUE(WaitFor([&] { return answered; }));
    std::vector<LCmd> requests = device.Requests();
    // Takes off the keep-alive that only served to show that the earlier requests have been
    // answered.
    requests.pop_back();
    return requests;
  }

  QStringList dialled;
};

TEST_F(AddressDialogs, TheIdDialogRefusesBadNumbersAndAddressesTheNewId) {
  TForm& dialog = Window("fmIdSelect");
  ShowAndActivate(dialog);
  // Valid numbers run from 1 to 250, so these are an empty field and the nearest value on each
  // side.
  for (const char* text : {"", "0", "251"}) {
    QString message;
    const auto answer = AnswerInformation(message);
    Type(dialog, "edId", text);
    MouseClick(dialog.Find<TControl>("bnSet"));
    EXPECT_EQ(message, "ID Setting Error");
    EXPECT_EQ(dialog.Find<TEdit>("edId").Text(), text);
  }
  Type(dialog, "edId", "1");
  MouseClick(dialog.Find<TControl>("bnSet"));
  // 1 is the ID the link already has: the dialog stays open, and the list at the end shows that
  // nothing was sent for it.
  EXPECT_TRUE(dialog.Visible());

  Type(dialog, "edId", "7");
  KeyClick(dialog.Find<TEdit>("edId"), Qt::Key_Return);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(Link().GetDeviceId(), 7);
  // The link takes over the new ID first, so the command that sets 7 is already addressed to 7.
  EXPECT_THAT(Sent(), ElementsAre(CM_MCS_CMD(7, ccSetDeviceId, 7)));
}

TEST_F(AddressDialogs, TheSetupDialogBoundsItsNumbersAndSendsTheIdBeforeTheAddress) {
  TForm& dialog = Window("fmNetworkSetup");
  const auto text = [&](const char* name) { return dialog.Find<TEdit>(name).Text(); };
  ShowAndActivate(dialog);
  EXPECT_EQ(text("edId") + "|" + text("edIp1") + "|" + text("edIp4"), "1|127|1");
  Type(dialog, "edId", "999");
  Type(dialog, "edIp2", "300");
  KeyClick(dialog.Find<TEdit>("edIp2"), Qt::Key_Return);
  // Numbers that are too large are cut to the highest allowed, 250 for the ID and 255 for a part
  // of the address.
  EXPECT_EQ(text("edId") + "|" + text("edIp2"), "250|255");

  Type(dialog, "edIp3", "");
  MouseClick(dialog.Find<TControl>("bnSet"));
  EXPECT_TRUE(dialog.Visible());
  // An empty part of the address stops everything, including the ID, although that field already
  // shows 250.
  EXPECT_EQ(Link().GetDeviceId(), 1);
  EXPECT_THAT(dialled, IsEmpty());

  TypeText(dialog.Find<TEdit>("edIp3"), "9");
  MouseClick(dialog.Find<TControl>("bnSet"));
  EXPECT_FALSE(dialog.Visible());
  // The address command is addressed to 250, so it has to come after the command that gives the
  // device this ID.
  EXPECT_THAT(Sent(),
              ElementsAre(CM_MCS_CMD(250, ccSetDeviceId, 250), CM_MCS_CMD(250, ccSetIpAddress, 127, 255, 9, 1)));
  EXPECT_THAT(dialled, ElementsAre("127.255.9.1"));
}

TEST_F(AddressDialogs, AnEmptyIdIsRefusedAndAnUnchangedAddressOnlyDialled) {
  TForm& dialog = Window("fmNetworkSetup");
  ShowAndActivate(dialog);
  QString message;
  const auto answer = AnswerInformation(message);
  Type(dialog, "edId", "");
  MouseClick(dialog.Find<TControl>("bnSet"));
  EXPECT_EQ(message, "ID Setting Error");
  // The refused field goes back to the current ID. The address is handled all the same: it is
  // dialled, but not sent, because it has not changed.
  EXPECT_EQ(dialog.Find<TEdit>("edId").Text(), "1");
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_THAT(dialled, ElementsAre("127.0.0.1"));
}

TEST_F(AddressDialogs, TheSetupDialogKeepsTheAutomaticAddressAndThenLeavesTheAddressAlone) {
  TForm& dialog = Window("fmNetworkSetup");
  auto& automatic = dialog.Find<TRadioButton>("rbAutoSetting");
  auto& manual = dialog.Find<TRadioButton>("rbManualSetting");
  ShowAndActivate(dialog);
  automatic.SetChecked(true);
  EXPECT_FALSE(dialog.Find<TEdit>("edIp1").Enabled());
  // The address fields are disabled in automatic mode, so this must not keep the dialog from
  // closing as an empty part does in manual mode.
  Type(dialog, "edIp1", "");
  Type(dialog, "edId", "7");
  MouseClick(dialog.Find<TControl>("bnSet"));
  EXPECT_FALSE(dialog.Visible());
  EXPECT_TRUE(Link().AutoNetwork());
  EXPECT_THAT(Sent(), ElementsAre(CM_MCS_CMD(7, ccSetDeviceId, 7)));
  EXPECT_THAT(dialled, IsEmpty());

  dialog.Show();
  manual.SetChecked(true);
  // Exit drops the choice made since the dialog was shown, and the next Show sets the buttons from
  // what the link has stored.
  MouseClick(dialog.Find<TControl>("bnExit"));
  dialog.Show();
  EXPECT_TRUE(automatic.Checked() && !manual.Checked()) << "Exit keeps the stored choice";
  EXPECT_FALSE(dialog.Find<TEdit>("edIp2").Enabled());

  manual.SetChecked(true);
  EXPECT_TRUE(dialog.Find<TEdit>("edIp2").Enabled());
  MouseClick(dialog.Find<TControl>("bnSet"));
  EXPECT_FALSE(Link().AutoNetwork());
  EXPECT_THAT(dialled, ElementsAre("127.0.0.1"));
}

TEST_F(ConnectionTest, OnlineOverTcpTheAddressDialogsSendNothing) {
  Connection().btnMenuLinkClick();
  ASSERT_TRUE(IsReady());
  // The order matters for the ID check: the setup dialog has to leave it at 1, and only then may
  // the ID dialog change it to 7.
  for (const char* name : {"fmNetworkSetup", "fmIdSelect"}) {
    TForm& dialog = Window(name);
    ShowAndActivate(dialog);
    SaveSheet(dialog, QString(name) + "-online");
    EXPECT_FALSE(dialog.Find<TEdit>("edId").CanFocus());
    // The field cannot take the focus while online, so the text is set directly instead of being
    // typed.
    dialog.Find<TEdit>("edId").SetText("7");
    MouseClick(dialog.Find<TControl>("bnSet"));
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(Link().GetDeviceId(), name == QString("fmIdSelect") ? 7 : 1);
  }
  Settle();
  EXPECT_EQ(device.CountOf(ccSetDeviceId), 0);
  // Still the first connection, so neither dialog has dialled again.
  EXPECT_EQ(tcp.AcceptedClients(), 1);
}

TEST_F(ConnectionTest, TheScanDialogLeadsToTheSetupDialogInBothLanguages) {
  environment.DeviceAddress = {};
  for (const TLanguage language : {TLanguage::English, TLanguage::ChineseGB}) {
    texts.SetLanguage(language);
    const auto look = [&](const char* name) { SaveSheet(Window(name), name + QString::number(int(language))); };
    const auto leaveSetup = When([&] { return Window("fmNetworkSetup").IsModal(); },
                                 [&] {
                                   look("fmNetworkSetup");
                                   EXPECT_EQ(Window("fmNetworkSetup").Caption(), texts.LookupText("SID_SET_NETWORK"));
                                   MouseClick(Window("fmNetworkSetup").Find<TControl>("bnExit"));
                                 });
    const auto openSetup = WhenScanShows(texts.LookupText("SID_NO_DEVICE"), [&] {
      // This opens the setup dialog on top and returns once leaveSetup has closed it. The scan
      // dialog must then still be modal and visible.
      MouseClick(InScan("btnId"));
      EXPECT_TRUE(Window("fmNetwork").IsModal() && Window("fmNetwork").isVisible());
      look("fmNetwork");
      MouseClick(InScan("btnExit"));
    });
    Connection().btnMenuLinkClick();
    // Armed only now, after the scan dialog has closed, and before the call below opens the ID
    // dialog.
    const auto leaveId = When([&] { return Window("fmIdSelect").IsModal(); },
                              [&] {
                                look("fmIdSelect");
                                MouseClick(Window("fmIdSelect").Find<TControl>("bnExit"));
                              });
    Connection().ShowIdSelect();
  }
}

TEST_F(ConnectionTest, TheTrafficWindowListsFramesOnlyWhileItIsShown) {
  environment.DeviceAddress = {};
  OfferPorts({{"ttyS1", pty.Path()}});
  Connection().btnMenuLinkClick();
  ASSERT_TRUE(IsReady());
  const auto exchange = [&] {
    bool answered = false;
    Link().SendThen(LCmd(1, ccHandshake), [&] { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    // Lets events that are still queued run, so that lines on their way to the list arrive before
    // the next step.
    QCoreApplication::processEvents();
  };
  TForm& window = Window("fmHidData");
  auto& list = window.Find<TListBox>("hbHidData");
  exchange();
  Connection().ShowTraffic();
  exchange();
  SaveSheet(window, "fmHidData");
  window.Close();
  exchange();
  // Of three exchanges only the middle one took place with the window open, which gives one line
  // written and one read. The last line is the selected one.
  EXPECT_THAT(list.Items(), ElementsAre("COM W 10 02 00 01 01 10 10 03 11 ", "COM R 10 02 01 00 01 10 10 03 11 "));
  EXPECT_EQ(list.ItemIndex(), 1);
  Connection().ShowTraffic();
  MouseClick(window.Find<TControl>("bnClear"));
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
