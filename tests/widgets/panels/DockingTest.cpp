/*
 * Takes one panel through docking by simulated drags: docked by code, dragged out to float,
 * dragged back, and at last held by its site. The handlers write to one shared log, whose order is
 * what each stage checks. Each stage starts from the state that the one before it left, so the
 * stages cannot be reordered, and the log has to be cleared between them.
 */
#include "support/ui/Input.h"
#include "widgets/panels/UiPanel.h"

namespace {

// A drop away from any site has no target, and the log must still be able to name it.
QString NameOf(const QObject* object) { return object ? object->objectName() : "nothing"; }

TEST(Docking, AClientFloatsInAWindowOfItsOwnAndDocksBack) {
  TestForm form;
  auto& site = form.Add<TUiPanel>({0, 0, 104, 104});
  site.setObjectName("site");
  site.SetDockSite(true);
  auto& client = form.Add<TUiPanel>({200, 200, 50, 50});
  client.SetCaption("Client");
  client.SetDragKind(dkDock);
  client.SetDragMode(dmAutomatic);
  client.ManualDock(&site);
  EXPECT_EQ(client.HostDockSite(), &site);
  EXPECT_EQ(client.BoundsRect(), TRect(2, 16, 102, 102));

  QStringList log;
  bool allowUndock = true;
  QObject::connect(&client, &TControl::OnStartDock, [&](QObject*, TDragObject*&) { log.append("start"); });
  QObject::connect(&client, &TControl::OnEndDock,
                   [&](QObject*, QObject* target, int, int) { log.append("end on " + NameOf(target)); });
  QObject::connect(&site, &TControl::OnDockOver, [&](QObject*, TDragObject* source, int, int, TDragState state, bool&) {
    EXPECT_EQ(source->Control(), &client);
    // The state serves as an index, so the words must stand in the order of the enumeration; a
    // state beyond them would log an empty entry.
    log.append(QStringList{"enter", "leave", "move"}.value(state));
  });
  QObject::connect(&site, &TControl::OnDockDrop, [&](QObject*, TDragObject*, int, int) {
    EXPECT_EQ(client.Parent(), &site);  // docked before the site hears of it
    log.append("dock drop");
  });
  QObject::connect(&site, &TControl::OnUnDock, [&](QObject*, TControl* leaving, TControl* to, bool& allow) {
    EXPECT_EQ(leaving, &client);
    log.append("undock to " + NameOf(to));
    // Read by reference at each call, so the last stage can change the answer without connecting
    // again.
    allow = allowUndock;
  });

  // Dropped away from any dock site, it floats at the pointer, as large as it was.
  MousePress(client, {20, 20});
  MouseMoveTo(form, {400, 300});
  MouseRelease(form, {400, 300});
  EXPECT_EQ(log.join(" | "), "start | enter | move | leave | undock to nothing | end on nothing");
  EXPECT_TRUE(client.Floating());
  // Goes null when the window is destroyed, which may come some time after the drop; hence the
  // wait for it further down.
  const QPointer<QWidget> floatingWindow = client.window();
  ASSERT_NE(floatingWindow, &form);
  EXPECT_TRUE(floatingWindow->isVisible());
  EXPECT_EQ(client.size(), QSize(100, 86));
  EXPECT_EQ(floatingWindow->windowTitle(), "Client");
  EXPECT_TRUE(floatingWindow->geometry().contains(form.mapToGlobal(QPoint(400, 300))));
  SaveSheet(*floatingWindow, "floating");

  // Dragged from its window onto the site, it docks again and the window goes.
  log.clear();
  MousePress(client, {10, 10});
  MouseMoveTo(form, {50, 60});
  MouseRelease(form, {50, 60});
  EXPECT_EQ(log.join(" | "), "start | enter | move | move | leave | dock drop | end on site");
  EXPECT_FALSE(client.Floating());
  EXPECT_EQ(client.BoundsRect(), TRect(2, 16, 102, 102));
  SaveSheet(site, "docked-again");
  EXPECT_TRUE(WaitFor([&] { return floatingWindow.isNull(); }));

  // The site can keep it.
  log.clear();
  allowUndock = false;
  MousePress(client, {20, 20});
  MouseMoveTo(form, {400, 300});
  MouseRelease(form, {400, 300});
  EXPECT_EQ(log.join(" | "), "start | enter | move | leave | undock to nothing | end on nothing");
  // The log reads the same as for the drag that succeeded, so only the parent and the floating
  // state show the refusal.
  EXPECT_EQ(client.Parent(), &site);
  EXPECT_FALSE(client.Floating());
}

}  // namespace
