/*
 * Exercises the options that controls share: dragging, size constraints, alignment, values taken
 * from the parent, wheel, gestures, input methods, context menus, window activation and range
 * checks. Most tests load or add controls on a TestForm, connect handlers that write to a log or
 * change their reference arguments, send input, and then compare the log or the control's state.
 * Handlers have to be connected before the input is sent, and their order in the log is part of
 * what is checked. The last test feeds bad values through both XML and the binary stream and
 * expects the same refusal.
 */
#include <QGesture>
#include <QGestureEvent>
#include <QPlainTextEdit>
#include <numbers>

#include "platform/BasicControls.h"
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "platform/TextControls.h"
#include "support/ui/Input.h"

namespace {

using testing::HasSubstr;
using namespace Qt::StringLiterals;

// The state is used as an index, so the list has to follow the values of TDragState. Any other
// value gives an empty name.
QString StateName(TDragState state) { return QStringList{"enter", "leave", "move"}.value(state); }

/// Loads the labels first, so that the references below have something to refer to.
struct DragForm : TestForm {
  DragForm() {
    LoadXml(R"(<TLabel Name="source" bounds="10 10 60 20" DragMode="dmAutomatic" DragCursor="crHandPoint"/>
               <TLabel Name="target" bounds="200 100 80 40"/><TLabel Name="refuser" bounds="400 100 80 40"/>)");
  }
};

// Connects the three labels to one log, so that the order of events across controls can be
// compared as a single string. The refuser writes nothing there; its handler only turns the drag
// down.
struct DragFixture {
  DragFixture() {
    QObject::connect(&source, &TControl::OnStartDrag, [this](QObject*, TDragObject*&) { log.append("start"); });
    QObject::connect(&source, &TControl::OnMouseDown, [this] { log.append("mouse down"); });
    QObject::connect(&source, &TControl::OnClick, [this] { log.append("click"); });
    QObject::connect(&source, &TControl::OnEndDrag, [this](QObject*, QObject* on, int x, int y) {
      // A drag that ends nowhere passes a null target, which is logged as "nothing".
      log.append(QString("end on %1 %2,%3").arg(on ? on->objectName() : "nothing").arg(x).arg(y));
    });
    QObject::connect(&target, &TControl::OnDragOver,
                     [this](QObject*, QObject* from, int, int, TDragState state, bool& accept) {
                       log.append(StateName(state) + " from " + from->objectName());
                       // The override cursor belongs to the whole application and is null outside
                       // a drag. Reading it here relies on the drag keeping it set until the last
                       // OnDragOver, the one for leaving, has returned.
                       cursorOverTarget = QApplication::overrideCursor()->shape();
                       EXPECT_TRUE(accept);  // a control with a handler accepts unless it says no
                     });
    QObject::connect(&target, &TControl::OnDragDrop, [this](QObject*, QObject* from, int x, int y) {
      log.append(QString("drop of %1 at %2,%3").arg(from->objectName()).arg(x).arg(y));
    });
    QObject::connect(&refuser, &TControl::OnDragOver,
                     [](QObject*, QObject*, int, int, TDragState, bool& accept) { accept = false; });
  }

  // The form has to be declared before the references, because members are initialised in the
  // order of declaration and each reference is looked up in the loaded form.
  DragForm form;
  TControl &source = form.Find<TControl>("source"), &target = form.Find<TControl>("target"),
           &refuser = form.Find<TControl>("refuser");
  QStringList log;
  // Starts as a shape that the drag does not use, so a handler that was never called shows up in
  // the comparison.
  Qt::CursorShape cursorOverTarget = Qt::BlankCursor;
};

TEST(Dragging, ADroppedControlRaisesTheEventsInOrderAndIsNoClick) {
  DragFixture drag;
  // With dmAutomatic the press itself starts the drag, which is why neither "mouse down" nor
  // "click" appears in the log.
  MousePress(drag.source, {5, 5});
  EXPECT_TRUE(drag.source.Dragging());
  // This point lies over no label, so it adds nothing to the log.
  MouseMoveTo(drag.form, {100, 50});
  MouseMoveTo(drag.form, {210, 110});
  MouseMoveTo(drag.form, {212, 108});
  MouseRelease(drag.form, {212, 108});
  // Arriving at the target gives enter and a move, the second position another move, and the
  // release a third one before leave, drop and end. The drop is told in the target's own
  // coordinates: 212 - 200 = 12 and 108 - 100 = 8.
  EXPECT_EQ(drag.log.join(" | "),
            "start | enter from source | move from source | move from source | move from source | "
            "leave from source | drop of source at 12,8 | end on target 12,8");
  EXPECT_EQ(drag.cursorOverTarget, Qt::PointingHandCursor);
  EXPECT_FALSE(drag.source.Dragging());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Dragging, ARefusedDropAndEscEndOnNothing) {
  DragFixture drag;
  MousePress(drag.source, {5, 5});
  MouseMoveTo(drag.form, {410, 110});
  MouseRelease(drag.form, {410, 110});
  // A refused release raises no drop, and the end comes with no target and the position 0,0.
  EXPECT_EQ(drag.log.join(" | "), "start | end on nothing 0,0");

  drag.log.clear();
  MousePress(drag.source, {5, 5});
  MouseMoveTo(drag.form, {210, 110});
  KeyClick(drag.form, Qt::Key_Escape);
  EXPECT_FALSE(drag.source.Dragging());
  // Esc has ended the drag already, so this release must add nothing to the log.
  MouseRelease(drag.form, {210, 110});
  EXPECT_EQ(drag.log.join(" | "),
            "start | enter from source | move from source | leave from source | end on nothing 0,0");

  // Hiding the source loses the capture, and ends the drag.
  drag.log.clear();
  // This drag goes nowhere before the label is hidden, so only its start and its end are logged.
  // The label is shown again for the part that follows.
  MousePress(drag.source, {5, 5});
  drag.source.SetVisible(false);
  EXPECT_FALSE(drag.source.Dragging());
  MouseRelease(drag.form, {210, 110});
  drag.source.SetVisible(true);
  EXPECT_EQ(drag.log.join(" | "), "start | end on nothing 0,0");

  // By hand, a drag waits until the pointer has moved far enough.
  drag.log.clear();
  drag.source.SetDragMode(dmManual);
  // This handler is connected after the one of the fixture, and Qt calls them in that order. The
  // drag is asked for with a threshold of 20 pixels instead of at once.
  QObject::connect(&drag.source, &TControl::OnMouseDown, [&] { drag.source.BeginDrag(false, 20); });
  MousePress(drag.source, {5, 5});
  // From 5 to 15 is 10 pixels, less than the 20 asked for, so the drag has not started yet.
  MouseMoveTo(drag.source, {15, 5});
  EXPECT_EQ(drag.log.join(" | "), "mouse down");
  MouseMoveTo(drag.form, {210, 110});
  MouseRelease(drag.form, {210, 110});
  EXPECT_EQ(drag.log.join(" | "),
            "mouse down | start | enter from source | move from source | move from source | "
            "leave from source | drop of source at 10,10 | end on target 10,10");
}

TEST(Constraints, LimitEveryResizeAndTheEventsCanRefuseOrWiden) {
  TestForm form;
  form.LoadXml(R"(<TLabel Name="label" bounds="0 0 50 50" Constraints.MinHeight="20" Constraints.MaxWidth="100"/>)");
  auto& label = form.Find<TControl>("label");
  label.SetBounds(5, 5, 300, 5);
  // The width is cut from 300 to 100 and the height raised from 5 to 20, while the position is
  // taken as given.
  EXPECT_EQ(label.BoundsRect(), TRect::Bounds(5, 5, 100, 20));
  label.Constraints().SetMaxWidth(60);
  // A new limit applies to the present size at once, without another resize.
  EXPECT_EQ(label.Width(), 60);
  label.Constraints().SetMinWidth(80);  // crossing the largest size moves it along
  EXPECT_EQ(label.Constraints().MaxWidth(), 80);
  EXPECT_EQ(label.Width(), 80);

  // The handler gets the limits by reference and may loosen them for this resize: 150 passes
  // although the largest width set on the control is still 80.
  QObject::connect(&label, &TControl::OnConstrainedResize,
                   [](QObject*, int&, int&, int& maxWidth, int&) { maxWidth = 200; });
  label.SetWidth(150);
  EXPECT_EQ(label.Width(), 150);
  bool allow = false;
  QObject::connect(&label, &TControl::OnCanResize, [&](QObject*, int& width, int&, bool& resize) {
    resize = allow;
    width += 1;
  });
  label.SetBounds(0, 0, 120, 30);
  // A refusal drops the whole request, so the position stays at 5,5 too and the handler's change
  // to the width is lost.
  EXPECT_EQ(label.BoundsRect(), TRect::Bounds(5, 5, 150, 20));
  allow = true;
  label.SetBounds(0, 0, 120, 30);
  // The width that the handler left behind is the one used: 120 + 1 = 121.
  EXPECT_EQ(label.BoundsRect(), TRect::Bounds(0, 0, 121, 30));
}

TEST(Align, TheParentPlacesACustomAlignedChildInWhatTheOthersLeave) {
  TestForm form(300, 200);
  form.LoadXml(R"(<TLabel bounds="0 0 10 30" Align="alTop"/><TLabel Name="custom" bounds="0 0 40 40"/>)");
  // Connected before SetAlign, since setting the alignment already places the child.
  QObject::connect(&form, &TControl::OnAlignPosition,
                   [](QObject*, TControl*, int& left, int& top, int& width, int&, TRect& alignRect) {
                     left = alignRect.Left + 5;
                     top = alignRect.Top;
                     width = alignRect.Width() - 10;
                   });
  auto& custom = form.Find<TControl>("custom");
  custom.SetAlign(alCustom);
  // The label at the top takes 30 rows, which leaves a rectangle 300 wide from row 30 on: left 0 +
  // 5, width 300 - 10 = 290. The height was not touched by the handler and stays 40.
  EXPECT_EQ(custom.BoundsRect(), TRect::Bounds(5, 30, 290, 40));
}

TEST(ParentFlags, HintsDirectionAndFramesFollowTheParentUntilSet) {
  TestForm form;
  // Giving a property a value of its own stops it from following the parent, so the changes made
  // to the form below must pass "own" by.
  form.LoadXml(R"(<TLabel Name="follows"/><TLabel Name="own" ShowHint="false" BiDiMode="bdLeftToRight" Ctl3D="true"
                  DoubleBuffered="false"/><TMemo Name="memo"/>)");
  auto &follows = form.Find<TControl>("follows"), &own = form.Find<TControl>("own");
  form.SetShowHint(true);
  form.SetBiDiMode(bdRightToLeft);
  form.SetCtl3D(false);
  form.SetDoubleBuffered(true);
  EXPECT_TRUE(follows.ShowHint());
  EXPECT_TRUE(follows.DoubleBuffered());
  EXPECT_TRUE(follows.ParentDoubleBuffered());
  EXPECT_FALSE(own.DoubleBuffered());
  EXPECT_FALSE(own.ParentDoubleBuffered());
  EXPECT_EQ(follows.BiDiMode(), bdRightToLeft);
  EXPECT_EQ(follows.layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(follows.UseRightToLeftAlignment());
  EXPECT_FALSE(follows.Ctl3D());
  EXPECT_FALSE(own.ShowHint());
  EXPECT_EQ(own.layoutDirection(), Qt::LeftToRight);
  EXPECT_TRUE(own.Ctl3D());
  auto& memo = form.Find<TMemo>("memo");
  // The memo wraps a Qt editor, and the inherited values have to reach that inner widget as well,
  // or the user would not see them.
  EXPECT_EQ(memo.findChild<QPlainTextEdit*>()->frameShadow(), QFrame::Plain);
  EXPECT_EQ(memo.findChild<QPlainTextEdit*>()->layoutDirection(), Qt::RightToLeft);

  // Only what follows the parent is left out of a stream.
  QStringList written;
  for (const TPropertyEntry& entry : WriteProperties(own)) written.append(entry.Path);
  // Both the value and the flag that says it is not inherited are written, next to each other and
  // in this order.
  EXPECT_THAT(written.join(' ').toStdString(), HasSubstr("ShowHint ParentShowHint"));
  EXPECT_THAT(written.join(' ').toStdString(), HasSubstr("DoubleBuffered ParentDoubleBuffered"));
  written.clear();
  for (const TPropertyEntry& entry : WriteProperties(follows)) written.append(entry.Path);
  EXPECT_THAT(written.join(' ').toStdString(), testing::Not(HasSubstr("BiDiMode")));
  EXPECT_THAT(written.join(' ').toStdString(), testing::Not(HasSubstr("DoubleBuffered")));

  // Following the parent again takes its value at once.
  own.SetParentDoubleBuffered(true);
  EXPECT_TRUE(own.DoubleBuffered());
}

TEST(Wheel, EachNotchThatOnMouseWheelLeavesRaisesUpOrDownOnTheFocusedControl) {
  TestForm form;
  auto &focused = form.Add<TLabel>({0, 0, 40, 20}), &hovered = form.Add<TLabel>({50, 0, 40, 20});
  QStringList log;
  bool wheelHandled = false, notchHandled = false;
  // Passes the choice of the test on: a handled wheel stops here, an unhandled one is split into
  // notches.
  QObject::connect(&focused, &TControl::OnMouseWheel,
                   [&](QObject*, TShiftState, int, TPoint, bool& handled) { handled = wheelHandled; });
  for (TControl* control : {&focused, &hovered}) {
    // The loop variable is captured by value because the handler runs long after the loop has
    // ended. Both labels are connected, so an event that went to the hovered one would show up in
    // the log.
    QObject::connect(control, &TControl::OnMouseWheelUp,
                     [&, control](QObject* sender, TShiftState shift, TPoint at, bool& handled) {
                       log.append(QString("up %1 %2 %3,%4")
                                      .arg(sender->objectName(), shift.Contains(ssCtrl) ? "ctrl" : "-")
                                      .arg(at.X)
                                      .arg(at.Y));
                       EXPECT_EQ(sender, control);
                       handled = notchHandled;
                     });
    QObject::connect(control, &TControl::OnMouseWheelDown,
                     [&](QObject* sender, TShiftState, TPoint, bool&) { log.append("down " + sender->objectName()); });
  }
  // Names are read when an event arrives, so they may be set after the handlers are connected.
  focused.setObjectName("focused");
  hovered.setObjectName("hovered");
  focused.SetFocus();
  const QPoint centre = hovered.mapToGlobal(hovered.rect().center());

  // Two notches raise two events. They go to the label with the focus although the pointer is over
  // the other one, and the position is the pointer's place on the screen.
  MouseWheel(hovered, 2, Qt::ControlModifier);
  MouseWheel(hovered, -1);
  EXPECT_EQ(log, QStringList({QString("up focused ctrl %1,%2").arg(centre.x()).arg(centre.y()),
                              QString("up focused ctrl %1,%2").arg(centre.x()).arg(centre.y()), "down focused"}));

  // A wheel that OnMouseWheel handled gives no notches.
  log.clear();
  wheelHandled = true;
  MouseWheel(hovered, 1);
  EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

TEST(Gesture, TheGesturesThatTouchAsksForRaiseOnGestureAndTheUnhandledOnesGoOn) {
  TestForm form;
  auto &label = form.Add<TLabel>({20, 30, 100, 50}), &unheard = form.Add<TLabel>({20, 90, 100, 50});
  std::vector<TGestureEventInfo> seen;
  bool handle = true;
  QObject::connect(&label, &TControl::OnGesture, [&](QObject* sender, const TGestureEventInfo& info, bool& handled) {
    EXPECT_EQ(sender, &label);
    seen.push_back(info);
    handled = handle;
  });
  // Only a control that somebody listens to holds gestures, since Qt would turn a held mouse press into one.
  EXPECT_TRUE(label.testAttribute(Qt::WA_AcceptTouchEvents));
  EXPECT_FALSE(unheard.testAttribute(Qt::WA_AcceptTouchEvents));
  // Sends a gesture made by hand straight to the label, so no touch device is needed, and returns
  // whether the label accepted it. The hot spot is given in screen coordinates and has to come
  // back as 7,9 within the label.
  const auto send = [&](QGesture& gesture) {
    gesture.setHotSpot(label.mapToGlobal(QPointF(7, 9)));
    QGestureEvent event({&gesture});
    QApplication::sendEvent(&label, &event);
    return event.isAccepted(&gesture);
  };

  // Pan and press-and-tap are what a control asks for at first; a pinch is neither.
  QPanGesture pan;
  pan.setLastOffset({1, 1});
  pan.setOffset({4, -2});
  EXPECT_TRUE(send(pan));
  QPinchGesture pinch;
  pinch.setTotalScaleFactor(1.5);
  pinch.setTotalRotationAngle(90);
  EXPECT_FALSE(send(pinch));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].GestureID, igPan);
  EXPECT_EQ(seen[0].Location, (TPoint{7, 9}));
  // The vector is the step since the last offset, not the whole way: 4 - 1 = 3 and -2 - 1 = -3.
  EXPECT_EQ(seen[0].InertiaVector, (TPoint{3, -3}));

  // A pinch asked for as a zoom and a rotation is both.
  label.Touch().SetInteractiveGestures({igZoom, igRotate});
  seen.clear();
  handle = false;
  // The second event is raised even though the first was left unhandled; the gesture counts as
  // accepted only if a handler took it.
  EXPECT_FALSE(send(pinch)) << "an unhandled gesture goes on to the parent";
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].GestureID, igZoom);
  // The scale factor is passed on as a percentage, so 1.5 becomes 150.
  EXPECT_EQ(seen[0].Distance, 150);
  EXPECT_EQ(seen[1].GestureID, igRotate);
  // The angle changes from degrees to radians and turns its sign: 90 becomes -pi / 2.
  EXPECT_NEAR(seen[1].Angle, -std::numbers::pi / 2, 1e-9);
  EXPECT_FALSE(send(pan)) << "pan is no longer asked for";
  EXPECT_EQ(seen.size(), 2u);
}

TEST(InputMethod, ImeModeSwitchesComposingOffAndTouchTakesGestures) {
  TestForm form;
  auto& edit = form.Add<TEdit>({0, 0, 100, 20});
  // The edit hands its focus to an inner widget, and that is where Qt looks for input method and
  // touch settings.
  QWidget& body = *edit.focusProxy();
  ASSERT_TRUE(body.testAttribute(Qt::WA_InputMethodEnabled));
  edit.SetImeMode(imDisable);
  EXPECT_FALSE(body.testAttribute(Qt::WA_InputMethodEnabled));
  edit.SetImeMode(imAlpha);
  EXPECT_TRUE(body.testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(body.inputMethodHints().testFlag(Qt::ImhLatinOnly));
  // Going back to imDontCare must clear the hint that imAlpha left behind, not just switch
  // composing on.
  edit.SetImeMode(imDontCare);
  EXPECT_TRUE(body.testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_FALSE(body.inputMethodHints().testFlag(Qt::ImhLatinOnly));

  // Touch input comes in only while some gesture is wanted.
  edit.Touch().SetInteractiveGestures({igZoom});
  EXPECT_TRUE(body.testAttribute(Qt::WA_AcceptTouchEvents));
  edit.Touch().SetInteractiveGestures({});
  EXPECT_FALSE(body.testAttribute(Qt::WA_AcceptTouchEvents));
}

TEST(OEMConvert, TypedTextKeepsOnlyWhatTheSystemCodePageHolds) {
  TestForm form;
  auto& converting = form.Add<TEdit>({0, 0, 100, 20});
  auto& plain = form.Add<TEdit>({0, 30, 100, 20});
  converting.SetOEMConvert(true);
  for (TEdit* edit : {&converting, &plain}) TypeText(*edit, u"a\u20AC\u4E2D"_s);
  // The euro sign survives and the Chinese character turns into a question mark, which holds for a
  // system code page that has the first and lacks the second.
  EXPECT_EQ(converting.Text(), u"a\u20AC?"_s);
  EXPECT_EQ(plain.Text(), u"a\u20AC\u4E2D"_s);
}

TEST(ContextPopup, TheHandlerSeesWhereAndCanKeepTheMenuShut) {
  TestForm form;
  auto& label = form.Add<TLabel>({10, 10, 50, 20});
  QStringList log;
  QObject::connect(&label, &TControl::OnContextPopup, [&](QObject*, TPoint at, bool& handled) {
    log.append(QString("%1,%2").arg(at.X).arg(at.Y));
    // Marking the event as handled keeps any menu from opening, so the test is not held up by one.
    handled = true;
  });
  QContextMenuEvent byMouse(QContextMenuEvent::Mouse, {7, 3}, label.mapToGlobal(QPoint(7, 3)));
  QContextMenuEvent byKey(QContextMenuEvent::Keyboard, {0, 0}, label.mapToGlobal(QPoint()));
  EXPECT_TRUE(QApplication::sendEvent(&label, &byMouse));
  EXPECT_TRUE(QApplication::sendEvent(&label, &byKey));
  // A popup asked for by key has no pointer position and reports -1,-1, whatever position the
  // event itself carries.
  EXPECT_EQ(log.join(" "), "7,3 -1,-1");
}

TEST(MouseActivate, APressInAnInactiveWindowAsksFirstAndCanBeEaten) {
  TestForm inactive(200, 100);
  auto& label = inactive.Add<TLabel>({10, 10, 50, 20});
  TestForm active(200, 100);
  // The form made second has to be the active one, or the press below would not ask anything.
  ASSERT_FALSE(inactive.isActiveWindow());
  TMouseActivate answer = maNoActivateAndEat;
  QStringList log;
  QObject::connect(&label, &TControl::OnMouseActivate,
                   [&](QObject*, TMouseButton, TShiftState, int x, int y, int, TMouseActivate& result) {
                     log.append(QString("asked at %1,%2").arg(x).arg(y));
                     result = answer;
                   });
  QObject::connect(&label, &TControl::OnMouseDown, [&] { log.append("down"); });
  MouseClick(label, {4, 6});
  // The answer eats the press, so OnMouseDown is not raised. The window stays inactive as well,
  // which is why the next click asks again.
  EXPECT_EQ(log.join(" | "), "asked at 4,6");
  answer = maActivate;
  MouseClick(label, {4, 6});
  EXPECT_EQ(log.join(" | "), "asked at 4,6 | asked at 4,6 | down");
  // The window system activates a window in its own time, so the test waits instead of checking at
  // once.
  EXPECT_TRUE(WaitFor([&] { return inactive.isActiveWindow(); }));
}

TEST(RangeChecks, AValueOutOfRangeIsRefusedWithItsPlaceAndChangesNothing) {
  // 2147483648 is one more than an int holds. HelpContext refuses even -2147483648, which would
  // fit.
  const std::pair<const char*, const char*> cases[] = {
      {"<TLabel Constraints.MinWidth='-1'/>", "Constraints.MinWidth: -1 is out of range"},
      {"<TLabel Constraints.MaxHeight='2147483648'/>", "out of range"},
      {"<TLabel HelpContext='-2147483648'/>", "HelpContext: -2147483648 is out of range"},
      {"<TLabel BiDiMode='bdUpsideDown'/>", "is not one of"},
      {"<TLabel DragKind='dkThrow'/>", "is not one of"},
      {"<TLabel DragMode='2'/>", "is not one of"},
      {"<TLabel ImeMode='imKlingon'/>", "is not one of"},
      {"<TLabel Touch.InteractiveGestures='igPan,igShake'/>", "is not one of"},
      {"<TLabel DragCursor='crSpinner'/>", "is not one of"},
      {"<TLabel Ctl3D='maybe'/>", "A Boolean expected"},
  };
  for (const auto& [xml, reason] : cases) {
    TestForm form;
    const QString error = ErrorOf([&] { form.LoadXml(QByteArray("<TLabel Name='first'/>\n\n") + xml); });
    EXPECT_THAT(error.toStdString(), testing::AllOf(testing::StartsWith("test.xml:3: "), HasSubstr(reason)));
    // The first label is valid, yet it has to go as well: a load that fails leaves no half-built
    // form.
    EXPECT_TRUE(form.Controls().empty()) << xml;
  }

  const std::pair<const char*, TValue> streamed[] = {{"Constraints.MaxWidth", TValue::Integer(-5)},
                                                     {"DragKind", TValue::Ident("dkFling")},
                                                     {"BiDiMode", TValue::Integer(9)}};
  for (const auto& [path, value] : streamed) {
    // The bad property comes after a valid one, so its offset has to be tracked through the stream
    // and is not simply that of the first property.
    const TComponentNode node{"TLabel", "label", {{"Tag", TValue::Integer(1)}, {path, value}}, {}, {}};
    const QByteArray stream = WriteBinary(node);
    TLabel label;
    const QString error = ErrorOf([&] { LoadComponent(label, ReadBinary(stream)).Bind({}); });
    // A name is stored after a byte with its length, 8 for "DragKind". The offset in the message
    // points at that length byte, so the search includes it.
    const qsizetype at = stream.indexOf(char(QByteArray(path).size()) + QByteArray(path));
    EXPECT_TRUE(error.startsWith(QString("stream offset %1: %2").arg(at).arg(path))) << qPrintable(error);
    EXPECT_EQ(label.Constraints().MaxWidth(), 0);
    EXPECT_EQ(label.DragKind(), dkDrag);
  }
}

}  // namespace
