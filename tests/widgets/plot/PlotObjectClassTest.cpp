// What the typed accesses to a plot's objects promise about the class of what they answer.
#include <QColorDialog>

#include "PlotFixture.h"
#include "support/ui/SettingsPlaces.h"
#include "support/ui/UnwrittenPipe.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/editor/controls/PlotDialogs.h"

namespace {

using PlotObjectClasses = PlotFixture;

/// The typed accesses of one kind of object: by index, by name, and all at once.
struct TypedAccess {
  TypedAccess(const char* kind, TPlotObjectOwnedManager& manager, std::function<void(int)> byIndex,
              std::function<void(const QString&)> byName, std::function<void()> all)
      : Kind(kind), Manager(manager), ByIndex(std::move(byIndex)), ByName(std::move(byName)), All(std::move(all)) {}

  const char* Kind;
  // Held by reference, as the lambdas hold the plot: an entry is good only while the fixture's
  // plot lives.
  TPlotObjectOwnedManager& Manager;
  std::function<void(int)> ByIndex;
  std::function<void(const QString&)> ByName;
  std::function<void()> All;
};

// The kind is pasted into each name: Channel gives ChannelManager, GetChannel and
// GetChannelByName. The plural is passed apart because XAxis makes XAxes. The lambdas drop the
// answer, as only a throw matters.
#define TYPED_ACCESS(Kind, Plural)                                                   \
  TypedAccess(                                                                       \
      #Kind, plot.Master().Kind##Manager, [&](int index) { plot.Get##Kind(index); }, \
      [&](const QString& name) { plot.Get##Kind##ByName(name); }, [&] { plot.Plural(); })

TEST_F(PlotObjectClasses, EveryTypedAccessRefusesAnObjectOfAnotherClass) {
  const TypedAccess accesses[] = {
      TYPED_ACCESS(Channel, Channels), TYPED_ACCESS(DataView, DataViews), TYPED_ACCESS(DataCursor, DataCursors),
      TYPED_ACCESS(XAxis, XAxes),      TYPED_ACCESS(YAxis, YAxes),        TYPED_ACCESS(Legend, Legends),
      TYPED_ACCESS(Table, Tables),     TYPED_ACCESS(ToolBar, ToolBars),   TYPED_ACCESS(Annotation, Annotations),
      TYPED_ACCESS(Limit, Limits),     TYPED_ACCESS(Label, Labels)};
  for (const TypedAccess& access : accesses) {
    SCOPED_TRACE(access.Kind);
    // Only InsertObject puts an object of another kind into a manager's list.
    TPlotObject& stranger = access.Kind == std::string_view("Channel") ? static_cast<TPlotObject&>(x) : channel;
    // One channel goes into ten managers in turn, and `x` into the channels'. The base class's
    // Delete below must therefore take out the entry and leave the object alive.
    ASSERT_TRUE(access.Manager.InsertObject(stranger));
    const int index = access.Manager.Count() - 1;
    EXPECT_THROW(access.ByIndex(index), EInvalidCast);
    EXPECT_THROW(access.ByName(stranger.Name()), EInvalidCast);
    EXPECT_THROW(access.All(), EInvalidCast);
    EXPECT_EQ(&access.Manager.TPlotObjectManagerCustom::GetItem(index), &stranger) << "the untyped access takes any";
    access.Manager.TPlotObjectManagerCustom::Delete(index);
    EXPECT_NO_THROW(access.All());
  }

  // A reference by name passes over an object of another class that has the name.
  ASSERT_TRUE(plot.Master().XAxisManager.InsertObject(channel));
  // The channel now looks for an X axis by its own name and would meet itself in the axes'
  // manager. The answer is null, where the typed access by name throws.
  channel.SetXAxisName(channel.Name());
  EXPECT_EQ(channel.XAxis(), nullptr);
  plot.Master().XAxisManager.TPlotObjectManagerCustom::Delete(1);
}

TEST(PlotChannelClasses, EachPlotReachesOnlyItsOwnClassAndOnlyTimeChannelsRaiseTheWheel) {
  TXYPlot xy;
  TTimePlot time;
  // Each plot starts with one channel, at index 0, so the foreign one lands at index 1. The counts
  // of 2 confirm this before the indexes are used.
  xy.Master().ChannelManager.Insert(std::make_unique<TPlotChannel>(xy));
  time.Master().ChannelManager.Insert(std::make_unique<TXYPlotChannel>(time));
  ASSERT_EQ(xy.ChannelCount(), 2);
  ASSERT_EQ(time.ChannelCount(), 2);
  EXPECT_NO_THROW(xy.GetChannel(0).OPCActive());
  EXPECT_NO_THROW(time.GetChannel(0).OPCActive());
  EXPECT_THROW(xy.GetChannel(1), EInvalidCast);
  EXPECT_THROW(time.GetChannel(1), EInvalidCast);

  // The channel's class decides, not the plot's: index 1 of the XY plot and index 0 of the time plot.
  for (TPlotComponent* plot : std::initializer_list<TPlotComponent*>{&xy, &time}) {
    QStringList wheeled;
    QObject::connect(plot, &TPlotEvents::OnMouseWheelChannel,
                     [&](QObject*, int index) { wheeled.append(QString::number(index)); });
    // Through TPlotComponent the list holds TPlotChannelCustom, so it includes the foreign channel
    // that the plot's own access refuses.
    for (TPlotChannelCustom* channel : plot->Channels()) channel->iMouseWheel(120, {});
    EXPECT_EQ(wheeled, QStringList{plot == &xy ? "1" : "0"}) << plot->metaObject()->className();
  }
}

TEST(PlotDialogClasses, AColourOrFontDialogNeedsAWindowAmongItsOwners) {
  QObject owner;
  TPlotColorDialog color(&owner);
  TPlotFontDialog font(&owner);
  // The throw has to come before a dialog opens: nothing in this test would close one, and Execute
  // would not return.
  EXPECT_THROW(color.Execute(), EInvalidCast);
  EXPECT_THROW(font.Execute(), EInvalidCast);
}

TEST(PlotDialogClasses, TheColourDialogWaitsOnNoSettingsFileOfTheSystem) {
  const TSettingsPlaces places;
  if (!places.SystemFollowsTheList()) GTEST_SKIP() << "Qt was told one folder for the system's settings";
  const TUnwrittenPipe pipe(places.Second() + "/QtProject.conf", std::chrono::seconds(5));
  TestForm window;
  TPlotColorDialog color(&window);
  const auto shown = [] { return qobject_cast<QColorDialog*>(QApplication::activeModalWidget()); };
  // Set up before Execute, which stays in the dialog's modal loop until the dialog closes. `shown`
  // answers null until a colour dialog is the active modal window; the rejection then makes
  // Execute answer false.
  const auto closing = When(shown, [&] { shown()->reject(); });
  EXPECT_FALSE(color.Execute());
  EXPECT_FALSE(pipe.Waited()) << "the dialog waited for someone to write to the pipe";
}

}  // namespace
