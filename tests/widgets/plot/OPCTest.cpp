// OPC items and groups over a fake client library.
#include <QTreeWidget>

#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "support/ui/Input.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/XYPlot.h"
#include "widgets/plot/leds/Led.h"
#include "widgets/plot/opc/OPCManager.h"

namespace {

// Stands in for the OPC client library and keeps what the code under test asked of it. The fixture
// registers functions by operation name in Operations; adding a signal or group files its request
// under a new handle, from which a test takes the Listener to play the server's part. Incoming
// data is read from Value and Quality, outgoing data is gathered in Sent. The functions are plain
// pointers without captures, so they share this one global object.
struct FakeClient {
  // Signals and groups draw from the same count, which starts at 1 in each test. Two groups added
  // first therefore have handles 1 and 2.
  int LastHandle = 0;
  std::map<int, TOPCSignalRequest> Signals;
  std::map<int, TOPCGroupRequest> Groups;
  std::map<int, bool> SuspendedGroups;
  // One value and one quality serve all signals, as the getters ignore the handle. With several
  // signals, a test sets the value anew before it notifies each listener.
  QVariant Value;
  quint16 Quality = 0;
  QVariantList Sent;
  QString Error;
  int Managers = 0;
  std::map<std::string, void*> Operations;

  // Result and Parameters are deduced from the operation alone. The type_identity_t keeps the
  // second argument out of the deduction, so that a lambda without captures can convert to the
  // function pointer; a mismatched signature does not compile.
  template <class Result, class... Parameters>
  void Offer(opc::Operation<Result, Parameters...> operation,
             std::type_identity_t<Result (*)(Parameters...)> function) {
    // The type is lost here, so the caller has to cast the pointer back to exactly the signature
    // of the operation.
    Operations[operation.Name] = reinterpret_cast<void*>(function);
  }
} client;

/// Reports its state to OPC as a check box does.
struct ReportingLed : TLedRectangle {
  // Reports "active" in lower case while the tests bind "Active": the item is found whatever the
  // case.
  ReportingLed() {
    connect(this, &TLed::OnChange, this, [this] { OPCPropertyChanged("active", Active()); });
  }
};

class OPCTest : public testing::Test {
 protected:
  // Installs the fake before a test makes its first control. Clearing client comes first, since
  // Operations is part of it and would lose functions offered earlier. SignalSuspend is left out
  // deliberately for the tests: one of them relies on the message for an operation that is not
  // found.
  OPCTest() {
    client = {};
    client.Offer(opc::SignalAdd, [](const TOPCSignalRequest& request) {
      // emplace returns an iterator and a flag; the iterator's key is the new handle, which the
      // library gives back to the caller.
      return client.Signals.emplace(++client.LastHandle, request).first->first;
    });
    client.Offer(opc::SignalRemove, [](int handle) { client.Signals.erase(handle); });
    client.Offer(opc::SignalGetActive, [](int handle) { return client.Signals.contains(handle); });
    client.Offer(opc::SignalResume, [](int handle) { client.Signals.at(handle).Suspended = false; });
    client.Offer(opc::SignalGetUpdateSuspended, [](int handle) { return client.Signals.at(handle).Suspended; });
    client.Offer(opc::SignalSendData, [](int, const QVariant& value) { client.Sent.append(value); });
    client.Offer(opc::SignalGetDataNow, [](int) {});
    client.Offer(opc::SignalGetData, [](int) { return client.Value; });
    client.Offer(opc::SignalGetTimeStamp, [](int) { return 45000.5; });
    client.Offer(opc::SignalGetQuality, [](int) { return client.Quality; });
    client.Offer(opc::GroupAdd, [](const TOPCGroupRequest& request) {
      return client.Groups.emplace(++client.LastHandle, request).first->first;
    });
    client.Offer(opc::GroupDelete, [](int handle) { client.Groups.erase(handle); });
    client.Offer(opc::GroupSuspend, [](int handle) { client.SuspendedGroups[handle] = true; });
    client.Offer(opc::GroupSetUpdateRate, [](int handle, int rate) { client.Groups.at(handle).UpdateRate = rate; });
    client.Offer(opc::ServerConnectionGetCount, [] { return 2; });
    client.Offer(opc::ServerConnectionGetName, [](int index) { return QString(index == 0 ? "Stage" : "Booth"); });
    // True for the first manager after a reset. The counterpart sets the count to 0 instead of
    // lowering it, so a 0 at the end of a test shows that the call arrived.
    client.Offer(opc::ManagerCreated, [] { return ++client.Managers == 1; });
    client.Offer(opc::ManagerDestroyed, [] { client.Managers = 0; });
    client.Offer(opc::GetLastCallErrorString, [] { return client.Error; });
    // Looking up a name that was not offered yields a null pointer, which is how a missing
    // operation appears to the caller.
    OPCLibrary() = {"fake.so", [](const char* name) { return client.Operations[name]; }};
  }
  ~OPCTest() override { OPCLibrary() = {}; }

  // Adds an item to the control and connects it. The names are set before Activate, because an
  // item subscribes just when it is complete. The item belongs to the control, so the reference
  // must not outlive it or a Clear().
  static TOPCItem& Bind(TInstrumentWindow& control, const QString& property) {
    TOPCItem& item = control.OPCItems().Item(control.OPCItems().Add());
    item.SetPropertyName(property);
    item.SetServerName("Server");
    item.SetItemName("Item");
    item.Activate();
    return item;
  }
  // Looks the signal up anew at each call, which matters after a change that replaces the
  // subscription. It throws if the newest handle has been removed or belongs to a group.
  static TOPCSignalRequest& LastSignal() { return client.Signals.at(client.LastHandle); }
  // Plays an update from the server. Value and quality are set first, because the listener fetches
  // them through the library once NewData tells it to. The default 0xC0 is OPC's good quality.
  static void Deliver(const QVariant& value, quint16 quality = 0xC0) {
    client.Value = value;
    client.Quality = quality;
    LastSignal().Listener->NewData();
  }
};

TEST_F(OPCTest, GoodValuesAreScaledAndAppliedAndBadOnesRaiseTheError) {
  TLedRectangle led;
  TOPCItem& item = Bind(led, "CenterLabelFont.Size");
  item.SetScalar(2);
  item.SetOffset(1);
  item.SetAutoError(true);
  // 5 * 2 + 1 = 11 reaches the font. 0xD8 counts as good like 0xC0, since both have the two top
  // bits set, which is where OPC keeps the main quality.
  Deliver(5, 0xD8);
  EXPECT_EQ(led.CenterLabelFont().Size, 11);
  EXPECT_EQ(item.TimeStamp(), 45000.5);
  EXPECT_FALSE(led.ErrorActive());
  // GetDataNow returns the library's 5 as it is, without scalar and offset.
  EXPECT_EQ(item.GetDataNow(), 5);
  // A value of poor quality is kept in Data unscaled, but the control keeps its 11 and shows the
  // error.
  Deliver(7, 0x40);
  EXPECT_EQ(item.Data(), 7);
  EXPECT_EQ(led.CenterLabelFont().Size, 11);
  EXPECT_TRUE(led.ErrorActive());

  // The handler replaces the value on its way to the control: the item still holds 0.25 * 2 + 1 =
  // 1.5, while the font gets 9.
  QObject::connect(&led, &TLed::OnBeforeNewOPCData, [](QObject*, int, QVariant& data) { data = 9; });
  Deliver(0.25);
  EXPECT_EQ(item.Data(), 1.5);
  EXPECT_EQ(led.CenterLabelFont().Size, 9);
}

TEST_F(OPCTest, OwnChangesAreSentButIncomingOnesAreNotEchoed) {
  ReportingLed led;
  Bind(led, "CenterLabelText");
  EXPECT_TRUE(LastSignal().AsText);
  Bind(led, "Active");
  EXPECT_FALSE(LastSignal().AsText);
  // -1 is taken as true. The LED reports this change like any other, yet nothing may go back to
  // the server: Sent ends up with just the later false.
  Deliver(-1);
  EXPECT_TRUE(led.Active());
  led.SetActive(false);
  EXPECT_EQ(client.Sent, QVariantList{false});
}

TEST_F(OPCTest, TheControlReachesEachItemByItsIndex) {
  TLedRound led;
  EXPECT_EQ(led.OPCAddItem(), 0);
  EXPECT_EQ(led.OPCAddItem(), 1);
  // The remaining item moves up to index 0, and the calls below address it there.
  led.OPCDeleteItem(0);
  ASSERT_EQ(led.OPCItemCount(), 1);
  led.SetOPCItemPropertyName(0, "Active");
  led.SetOPCItemComputerName(0, "Stage");
  led.SetOPCItemServerName(0, "Server");
  led.SetOPCItemItemName(0, "Item");
  led.SetOPCItemUpdateRate(0, 250);
  led.SetOPCItemAutoConnect(0, false);
  EXPECT_EQ(QStringList({led.GetOPCItemPropertyName(0), led.GetOPCItemComputerName(0), led.GetOPCItemServerName(0),
                         led.GetOPCItemItemName(0)}),
            QStringList({"Active", "Stage", "Server", "Item"}));
  EXPECT_EQ(led.GetOPCItemUpdateRate(0), 250);
  EXPECT_FALSE(led.GetOPCItemAutoConnect(0));
  // With automatic connection off, the end of loading must not subscribe. The explicit activation
  // further down still works.
  led.OPCItemLoaded(0);
  EXPECT_TRUE(client.Signals.empty()) << "it does not connect by itself";

  led.OPCItemActivate(0);
  EXPECT_EQ(LastSignal().UpdateRate, 250);
  Deliver(1);
  EXPECT_TRUE(led.Active());
  EXPECT_EQ(led.GetOPCItemData(0), 1);
  EXPECT_EQ(led.GetOPCItemQuality(0), 0xC0);
  EXPECT_EQ(led.GetOPCItemTimeStamp(0), 45000.5);
  // Suspends the signal directly in the fake, so that the resume has something to undo.
  LastSignal().Suspended = true;
  led.OPCItemUpdateResume(0);
  EXPECT_FALSE(LastSignal().Suspended);
  led.SetOPCItemData(0, false);
  EXPECT_EQ(client.Sent, QVariantList{false});
  led.OPCItemDeactivate(0);
  EXPECT_TRUE(client.Signals.empty());

  EXPECT_THROW(led.GetOPCItemItemName(1), EException);
  EXPECT_THROW(led.OPCItemActivate(-1), EException);
  led.OPCRemoveAllItems();
  EXPECT_EQ(led.OPCItemCount(), 0);
}

TEST_F(OPCTest, AnItemHoldsOneSubscriptionForAsLongAsItIsComplete) {
  TLedRound led;
  TOPCItem& item = Bind(led, "Active");
  // The fake offers no operation to change a signal's rate, so 100 can arrive only in a new
  // request. The size check below shows that the old subscription was given up.
  item.SetUpdateRate(100);
  EXPECT_EQ(LastSignal().UpdateRate, 100);
  item.ActivateSuspend();
  EXPECT_TRUE(item.UpdateSuspended());
  item.UpdateResume();
  EXPECT_FALSE(item.UpdateSuspended());
  EXPECT_EQ(client.Signals.size(), 1u);
  // A blank name counts as missing, which makes the item incomplete and ends its subscription.
  item.SetServerName(" ");
  EXPECT_FALSE(item.Active());
  Bind(led, "Active");
  led.OPCItems().Clear();
  // From here on the control says that it is being designed, so the next Bind must not connect.
  QObject::connect(&led, &TLed::OnGetDesigning, [](QObject*, bool& designing) { designing = true; });
  Bind(led, "Active");
  EXPECT_TRUE(client.Signals.empty());
}

TEST_F(OPCTest, ItemsAndGroupsSurviveTheStreamAndConnectOnceLoaded) {
  TLedRound saved, loaded;
  EXPECT_FALSE(WriteBinary(SaveComponent(saved)).contains("OPCItems"));
  Bind(saved, "Active").SetScalar(3);
  Bind(saved, "Tag").SetAutoConnect(false);
  std::ignore = LoadComponent(loaded, ReadBinary(WriteBinary(SaveComponent(saved))));
  ASSERT_EQ(loaded.OPCItems().Count(), 2);
  EXPECT_EQ(loaded.OPCItems().Item(0).Scalar(), 3);
  // Nothing activated the loaded items: the first connected by itself after loading, and the
  // second did not because its AutoConnect was saved as false.
  EXPECT_TRUE(loaded.OPCItems().Item(0).Active());
  EXPECT_FALSE(loaded.OPCItems().Item(1).Active());

  TOPCManager manager, copy;
  manager.GroupAdd("Levels", "Desk", "Server", 250);
  std::ignore = LoadComponent(copy, ReadBinary(WriteBinary(SaveComponent(manager))));
  // The map is ordered by handle, so its last entry is the group that the copy added while
  // loading.
  const TOPCGroupRequest& group = client.Groups.rbegin()->second;
  EXPECT_EQ(client.Groups.size(), 2u);
  EXPECT_EQ(group.Name + group.ComputerName + group.ServerName + QString::number(group.UpdateRate),
            "LevelsDeskServer250");
}

TEST_F(OPCTest, AStreamWithABadItemOrGroupLeavesThoseThereWere) {
  TLedRound saved, loaded;
  Bind(saved, "Active");
  Bind(saved, "Tag");
  Bind(loaded, "Active").SetScalar(5);
  TOPCManager manager, copy;
  manager.GroupAdd("Levels", "Desk", "Server", 250);
  manager.GroupAdd("Meters", "Desk", "Server", 100);
  copy.GroupAdd("Kept", "Booth", "Server", 50);
  // The second entry of each collection holds a value that its property cannot take.
  const auto spoilt = [](TComponentNode node, const char* path) {
    // node is a copy, so the saved component stays intact. Other properties pass through
    // unchanged; of the wanted one, the second entry gets the bad values and the first stays good.
    // A loader that replaced entries while reading would thus be caught with one already taken
    // over.
    for (TPropertyEntry& entry : node.Properties) {
      if (entry.Path != path) continue;
      std::vector<TPropertyList> items = entry.Value.AsCollection();
      items.at(1).push_back({"UpdateRate", TValue::String("often")});
      items.at(1).push_back({"Scalar", TValue::String("thrice")});
      entry.Value = TValue::Collection(std::move(items));
    }
    return node;
  };
  EXPECT_THROW(std::ignore = LoadComponent(loaded, spoilt(SaveComponent(saved), "OPCItems")), EReadError);
  ASSERT_EQ(loaded.OPCItems().Count(), 1);
  // The saved item has no scalar of 5, so this value proves that the item is the one from before
  // the load.
  EXPECT_EQ(loaded.OPCItems().Item(0).Scalar(), 5);
  EXPECT_THROW(std::ignore = LoadComponent(copy, spoilt(SaveComponent(manager), "Groups")), EReadError);
  ASSERT_EQ(copy.GroupCount(), 1);
  EXPECT_EQ(copy.Group(0).Name(), "Kept");
}

TEST_F(OPCTest, AnItemAsksItsManagerForTheKindOfItsProperty) {
  TOPCItemManager manager;
  QStringList asked;
  manager.OnGetType = [&](const QString& name, std::optional<TPropertyKind>& kind) {
    asked << name;
    kind = TPropertyKind::String;
  };
  TOPCItem& item = manager.Item(manager.Add());
  item.SetPropertyName("Data");
  item.SetServerName("Server");
  item.SetItemName("Item");
  item.Activate();
  // Activating asks for the type exactly once. The answer decides whether the signal is requested
  // as text.
  EXPECT_EQ(asked, QStringList{"Data"});
  EXPECT_EQ(item.PropertyType(), TPropertyKind::String);
  EXPECT_TRUE(LastSignal().AsText);

  // A control's items ask the control.
  TLedRectangle led;
  EXPECT_EQ(Bind(led, "CenterLabelFont.Size").PropertyType(), TPropertyKind::Integer);
  EXPECT_EQ(Bind(led, "CenterLabelText").PropertyType(), TPropertyKind::String);
  EXPECT_EQ(Bind(led, "Nothing").PropertyType(), std::nullopt);
}

TEST_F(OPCTest, AGroupKeepsTheNameAndServerThatItWasDeclaredWith) {
  TOPCManager manager;
  TOPCGroupObject& group = manager.Group(manager.GroupAdd("Levels", "Desk", "Server", 250));
  TOPCGroupStream stored;
  for (const QString name : {"Name", "ComputerName", "OPCServerName", "UpdateRate"}) {
    ASSERT_TRUE(TProperty::Find(group, name)) << name.toStdString();
    // On a live group the update rate alone can be written. The stream's object lets all four be
    // written, as loading has to fill them in.
    EXPECT_EQ(TProperty::Find(group, name)->IsWritable(), name == "UpdateRate") << name.toStdString();
    EXPECT_TRUE(TProperty::Find(stored, name)->IsWritable()) << name.toStdString();
  }
  EXPECT_EQ(group.Name() + group.ComputerName() + group.OPCServerName(), "LevelsDeskServer");
}

TEST_F(OPCTest, AManagerNamesUpdatedGroupsAndWithdrawsThem) {
  {
    TOPCManager manager;
    manager.GroupAdd("Levels", "Local", "Server", 250);
    manager.GroupAdd("Gates", "Local", "Server", 250);
    TOPCGroupObject& gates = manager.Group(manager.GetGroupIndex("GATES"));
    gates.SetUpdateRate(50);
    gates.Suspend();
    EXPECT_EQ(client.Groups.at(2).UpdateRate, 50);
    EXPECT_TRUE(client.SuspendedGroups[2]);
    QStringList updated;
    QObject::connect(&manager, &TOPCManager::OnAfterGroupUpdate,
                     [&](QObject*, const QString& name) { updated << name; });
    // Removes "Levels", whose handle was 1. The listener of "Gates" is then called for both
    // handles: 1 is no longer known and gives an empty name, 2 gives "Gates", hence the comma at
    // the start of the joined text.
    manager.GroupDelete(0);
    for (int handle : {1, 2}) client.Groups.at(2).Listener->AfterGroupUpdate(handle);
    EXPECT_EQ(updated.join(','), ",Gates");
  }
  EXPECT_TRUE(client.Groups.empty());
  EXPECT_EQ(client.Managers, 0);
}

TEST_F(OPCTest, TheExplorerListsTheConnectionsInOrder) {
  TForm& explorer = TOPCManager::ExplorerShow();
  const QTreeWidgetItem* servers = explorer.findChild<QTreeWidget*>()->topLevelItem(1);
  ASSERT_EQ(servers->childCount(), 2);
  // The library names "Stage" first, so "Booth" at the top shows that the list is sorted.
  EXPECT_EQ(servers->child(0)->text(0), "Booth");
  SaveSheet(explorer, "opc-explorer");
  explorer.Close();
}

TEST_F(OPCTest, LibraryErrorsAreThrownExceptFromLoadingAndDestruction) {
  TLedRound led;
  TOPCItem& item = Bind(led, "Active");
  EXPECT_EQ(ErrorOf([&] { item.UpdateSuspend(); }), "The operation SignalSuspend was not found in fake.so");
  // The error stays set to the end of the test. SetData has to throw it, Loaded must not, and
  // neither may the LED's destructor, where an exception would end the program.
  client.Error = "Server is down";
  EXPECT_EQ(ErrorOf([&] { item.SetData(1); }), "Server is down");
  EXPECT_NO_THROW(item.Loaded());
}

TEST_F(OPCTest, StaysQuietWithoutALibraryAndNeverSearchesForOne) {
  // A real library that loads but has none of the operations counts as missing. Items and groups
  // then do nothing quietly, while a direct call of an operation still throws.
  OPCLibrary() = TOPCLibrary::Load("libm.so.6");
  ASSERT_TRUE(OPCLibraryMissing());
  TLedRound led;
  TOPCItem& item = Bind(led, "Active");
  item.SetData(1);
  EXPECT_FALSE(item.Active());
  TOPCManager manager;
  manager.Group(manager.GroupAdd("Levels", "Local", "Server", 250)).Suspend();
  EXPECT_EQ(ErrorOf(opc::CloseAllServerConnections), "The OPC client library was not found");
}

TEST_F(OPCTest, AnXYChannelAddsAPointForEachUpdateOfItsGroup) {
  TXYPlot plot;
  TXYPlotChannel& channel = plot.GetChannel(0);
  EXPECT_FALSE(channel.OPCActive());
  channel.SetOPCServerName("Server");
  channel.SetOPCItemName("Flow");
  channel.SetOPCItem2Name("Pressure");
  channel.SetOPCScalar2(10);
  channel.OPCActivateSuspend();
  ASSERT_EQ(client.Signals.size(), 2u);
  ASSERT_EQ(client.Groups.size(), 1u);
  const auto& [handle, group] = *client.Groups.begin();
  EXPECT_TRUE(client.SuspendedGroups[handle]);
  // Each signal brings its own value, but no point is added yet: the pair is complete when the
  // group reports its update. The second scalar then makes 4 * 10 = 40 of the pressure.
  client.Quality = 0xC0;
  for (const auto& [unused, signal] : client.Signals) {
    EXPECT_EQ(signal.GroupName, group.Name);
    client.Value = signal.ItemName == "Flow" ? 3 : 4;
    signal.Listener->NewData();
  }
  group.Listener->AfterGroupUpdate(handle);
  ASSERT_EQ(channel.Count(), 1);
  EXPECT_EQ(channel.GetPoint(0), (TPlotDataPoint{3, 40}));
  channel.OPCDeactivate();
  ASSERT_EQ(client.Groups.size(), 1u);
  group.Listener->AfterGroupUpdate(handle);
  EXPECT_EQ(channel.Count(), 1) << "a deactivated pair keeps its group but adds nothing";
  plot.DeleteChannel(0);
  EXPECT_TRUE(client.Signals.empty() && client.Groups.empty());
}

TEST_F(OPCTest, ATimeChannelTakesXFromItsChosenSource) {
  TTimePlot plot;
  TPlotChannel& channel = plot.GetChannel(0);
  channel.SetOPCServerName("Server");
  channel.SetOPCItemName("Flow");
  channel.SetOPCItem2Name("Pressure");
  // Times are counted in days, so this start lies two days back: the elapsed time is 2, and the
  // elapsed seconds are 2 * 86400 = 172800.
  channel.ElapsedStartTime = Now() - 2;
  const std::pair<TOPCXValueSourceStyle, double> cases[] = {{iopcxvsOPCServerTimeStamp, 45000.5},
                                                            {iopcxvsSystemTimeStamp, Now()},
                                                            {iopcxvsElapsedTime, 2},
                                                            {iopcxvsElapsedSeconds, 2 * 86400}};
  for (const auto& [source, x] : cases) {
    channel.SetOPCXValueSource(source);
    channel.OPCActivate();
    ASSERT_EQ(client.Signals.size(), 1u);
    Deliver(7);
    // The tolerance is half a percent of the expected value, for instance 0.01 days for an elapsed
    // time of 2, which covers the time that passes while the test runs.
    EXPECT_NEAR(channel.XLast(), x, x / 200) << source;
    EXPECT_EQ(channel.YLast(), 7);
  }

  // Removes the points of the four cases, so the count below covers just the pair. With an item as
  // the source, the channel subscribes to both items and waits for their group: the first gives x
  // = 3, the second y = 4.
  channel.Clear();
  channel.SetOPCXValueSource(iopcxvsOPCItem);
  channel.OPCActivate();
  for (const auto& [unused, signal] : client.Signals) {
    client.Value = signal.ItemName == "Flow" ? 3 : 4;
    signal.Listener->NewData();
  }
  ASSERT_EQ(client.Groups.size(), 1u);
  client.Groups.begin()->second.Listener->AfterGroupUpdate(client.Groups.begin()->first);
  ASSERT_EQ(channel.Count(), 1);
  EXPECT_EQ(channel.GetPoint(0), (TPlotDataPoint{3, 4}));
}

}  // namespace
