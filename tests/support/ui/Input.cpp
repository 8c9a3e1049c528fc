/*
 * Plays the user for tests: sends mouse, wheel and key events straight to widgets, answers dialogs
 * and waits on the event loop. Mouse functions go through SendMouse, which keeps the held buttons
 * and the grabbing widget between calls, so a press, its moves and its release belong together.
 * Key functions pick the focused widget through KeyTarget. Answers to dialogs are set up before
 * the dialog opens, because When polls with a timer that runs inside the dialog's own event loop.
 */
#include "support/ui/Input.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/Streaming.h"

namespace {

// State of the one simulated mouse, shared by all calls. The grabber is the widget that took the
// press, and it turns null by itself if that widget is destroyed.
Qt::MouseButtons heldButtons;
QPointer<QWidget> grabber;

QWidget* WidgetAt(QWidget& control, TPoint at) {
  QWidget* child = control.childAt(at.ToQt());
  return child ? child : &control;
}

void SendMouse(QEvent::Type type, QWidget& control, TPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
  // When the grabbing widget has died, the buttons it held are forgotten too.
  if (!grabber) heldButtons = {};
  // While a button is held, events aimed at the grabber or at a widget around it go to the
  // grabber, even when the point lies outside. An event aimed anywhere else starts afresh.
  const bool follows = grabber && (grabber == &control || control.isAncestorOf(grabber));
  QWidget* target = follows ? grabber.data() : WidgetAt(control, at);
  if (!follows) heldButtons = {};
  // Qt reports the buttons as they are after the event: a left press carries Left, and its release
  // carries none.
  if (type != QEvent::MouseMove) heldButtons.setFlag(button, type != QEvent::MouseButtonRelease);
  // With two buttons held, releasing one keeps the grab.
  grabber = heldButtons ? target : nullptr;
  const QPoint global = control.mapToGlobal(at.ToQt());
  QMouseEvent event(type, target->mapFromGlobal(global), target->window()->mapFromGlobal(global), global, button,
                    heldButtons, keys);
  QSpontaneKeyEvent::setSpontaneous(&event);  // only these move the focus
  qApp->notify(target, &event);
}

// Follows focus proxies first. The window's focus widget is used if it lies inside the control, as
// an inner line edit does; otherwise the keys go to the control, focused or not.
QWidget* KeyTarget(QWidget& control) {
  QWidget* target = &control;
  while (target->focusProxy()) target = target->focusProxy();
  QWidget* focus = control.window()->focusWidget();
  return focus && target->isAncestorOf(focus) ? focus : target;
}

template <class Dialog>
Dialog* ActiveDialog() {
  // Null both when no modal widget is active and when it is of another class, so this also serves
  // as the condition for When.
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

}  // namespace

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << bytes.toHex(' ').toStdString(); }

void PrintTo(const TRect& rect, std::ostream* out) {
  *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}

void PrintTo(const TPoint& point, std::ostream* out) { *out << '(' << point.X << ", " << point.Y << ')'; }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  // WaitForMoreEvents may block without end; the ticks every 2 ms wake it, so that the condition
  // and the deadline are looked at again.
  QTimer wake;  // for conditions that another thread makes true
  wake.start(2);
  for (const QDeadlineTimer deadline(timeoutMs); !condition();) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents can leave deferred deletions waiting, so they are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

std::shared_ptr<void> When(std::function<bool()> condition, std::function<void()> action) {
  const std::shared_ptr<QTimer> timer(new QTimer, [](QTimer* pending) {
    EXPECT_FALSE(pending->isActive()) << "What the test was waiting for did not happen";
    delete pending;
  });
  // Captures the raw pointer, since a shared one would make the timer keep itself alive and its
  // deleter would never run.
  timer->callOnTimeout([timer = timer.get(), condition = std::move(condition), action = std::move(action)] {
    if (!condition()) return;
    // Stopped before the action, which may run an event loop in which the timer would fire again.
    // An inactive timer also tells the deleter that the action was reached.
    timer->stop();
    action();
  });
  timer->start(1);
  return timer;
}

std::shared_ptr<void> AnswerMessageBox(QString& text, bool accept) {
  return When(ActiveDialog<QMessageBox>, [&text, accept] {
    const QMessageBox& box = *ActiveDialog<QMessageBox>();
    text = box.text();
    // A box with neither Yes nor No gets its Ok clicked, whatever `accept` says.
    QAbstractButton* button = box.button(accept ? QMessageBox::Yes : QMessageBox::No);
    (button ? button : box.button(QMessageBox::Ok))->click();
  });
}

std::shared_ptr<void> AnswerFileDialog(const QString& path) {
  return When(ActiveDialog<QFileDialog>, [path] {
    QDialog& dialog = *ActiveDialog<QFileDialog>();
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // An empty path stands for cancelling the dialog.
    path.isEmpty() ? dialog.reject() : dialog.accept();
  });
}

std::shared_ptr<void> NoteFileDialogFolder(QString& folder) {
  return When(ActiveDialog<QFileDialog>, [&folder] {
    QFileDialog& dialog = *ActiveDialog<QFileDialog>();
    folder = dialog.directory().path();
    dialog.reject();
  });
}

void ShowAndActivate(QWidget& window) {
  window.show();
  window.activateWindow();
  // A window manager may leave its focus on a window of the program that has just been hidden, such as the progress
  // window at the end of a connection, and pass over the request; Qt is then told which window is active.
  const auto stale = [] { return QApplication::activeWindow() && !QApplication::activeWindow()->isVisible(); };
  const auto settled = [&] { return QApplication::activeWindow() == &window || stale(); };
  // Settled may mean either case, so stale is asked again before Qt is told.
  if (WaitFor(settled) && stale()) QApplication::setActiveWindow(&window);
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

TestForm::TestForm(int width, int height) {
  SetClientSize(width, height);
  ShowAndActivate(*this);
}

void TestForm::LoadXml(const QByteArray& xml, const THandlers& handlers) {
  // The caller gives just the inside of the TForm element.
  Bind(LoadComponent(*this, ReadFormXml("<TForm>" + xml + "</TForm>", "test.xml")), handlers);
}

void MousePress(QWidget& control, TPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
  SendMouse(QEvent::MouseButtonPress, control, at, button, keys);
}

void MouseMoveTo(QWidget& control, TPoint at, Qt::KeyboardModifiers keys) {
  SendMouse(QEvent::MouseMove, control, at, Qt::NoButton, keys);
}

void MouseRelease(QWidget& control, TPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
  SendMouse(QEvent::MouseButtonRelease, control, at, button, keys);
}

void MouseClick(QWidget& control, TPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
  const QPointer<QWidget> alive(&control);
  MousePress(control, at, button, keys);
  // The press may have destroyed the control.
  if (alive) MouseRelease(control, at, button, keys);
}

void MouseClick(QWidget& control) { MouseClick(control, TPoint::From(control.rect().center())); }

void MouseDoubleClick(QWidget& control, TPoint at) {
  const QPointer<QWidget> alive(&control);
  MouseClick(control, at);
  // Qt replaces the second press of a double click with this event, so the order is press,
  // release, double click, release.
  if (alive) SendMouse(QEvent::MouseButtonDblClick, control, at, Qt::LeftButton, {});
  if (alive) MouseRelease(control, at);
}

void MouseDrag(QWidget& control, TPoint from, TPoint to) {
  const QPointer<QWidget> alive(&control);
  MousePress(control, from);
  if (alive) MouseMoveTo(control, to);
  if (alive) MouseRelease(control, to);
}

void MouseWheel(QWidget& control, int notches, Qt::KeyboardModifiers keys) {
  const QPoint at = control.rect().center();
  // Qt counts 120 for a notch, so -2 notches give -240. The event goes to the control itself, not
  // to a child under the point.
  QWheelEvent event(at, control.mapToGlobal(at), {}, {0, 120 * notches}, {}, keys, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&control, &event);
}

void KeyClick(QWidget& control, Qt::Key key, Qt::KeyboardModifiers keys) {
  const QPointer<QWidget> alive(&control);
  KeyPressOnly(control, key, keys);
  if (alive) KeyReleaseOnly(control, key, keys);
}

void KeyPressOnly(QWidget& control, Qt::Key key, Qt::KeyboardModifiers keys) {
  // Only these ranges have a character: Key_A gives "a", while Key_Down and Key_F4 give an empty
  // text.
  const char character = key < 0x7F || (key >= Qt::Key_Escape && key <= Qt::Key_Enter) ? QTest::keyToAscii(key) : 0;
  QTest::simulateEvent(KeyTarget(control), true, key, keys, character ? QString(QChar(character)) : QString(), false);
}

void KeyReleaseOnly(QWidget& control, Qt::Key key, Qt::KeyboardModifiers keys) {
  // The target is looked up anew, so a release follows a focus that the press moved within the
  // control.
  QTest::simulateEvent(KeyTarget(control), false, key, keys, {}, false);
}

void TypeText(QWidget& control, const QString& text) {
  const QPointer<QWidget> alive(&control);
  // The key code is that of the capital: "a" is sent as key 0x41 with the text "a".
  for (const QChar character : text)
    for (const bool press : {true, false})
      if (alive) QTest::simulateEvent(KeyTarget(control), press, character.toUpper().unicode(), {}, character, false);
}

TBitmap Render(QWidget& control) {
  QWidget& window = *control.window();
  // Grabs the control's rectangle out of its window, so what lies behind or over it there is in
  // the picture.
  return TBitmap(window.grab({control.mapTo(&window, QPoint()), control.size()}).toImage());
}

void SaveSheet(QWidget& control, const QString& name) {
  const QString folder = qEnvironmentVariable("SHEETS");
  // Without the SHEETS variable nothing is rendered or saved.
  if (folder.isEmpty()) return;
  EXPECT_TRUE(Render(control).Image().save(folder + '/' + name + ".png"));
}

QString ErrorOf(const std::function<void()>& action) {
  // Catches EException alone; any other exception passes on to the caller.
  try {
    action();
  } catch (const EException& error) {
    return error.Message();
  }
  return "(no exception)";
}
