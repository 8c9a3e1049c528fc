// Real input events and waits for tests of controls and windows.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "platform/Errors.h"
#include "platform/Form.h"

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const TRect& rect, std::ostream* out);
void PrintTo(const TPoint& point, std::ostream* out);

/// Runs the event loop until `condition` holds; false after the time-out.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

/// Once `condition` holds, runs `action` from inside whatever loop is running then, so that a test can answer a modal
/// window that the code under test is about to open. The test fails if that has not happened when the result is gone.
[[nodiscard]] std::shared_ptr<void> When(std::function<bool()> condition, std::function<void()> action);
/// Closes the next message box, by its Yes or OK button or else by No, and stores its text.
[[nodiscard]] std::shared_ptr<void> AnswerMessageBox(QString& text, bool accept = true);
/// Chooses `path` in the next file dialog; an empty path cancels it.
[[nodiscard]] std::shared_ptr<void> AnswerFileDialog(const QString& path);
/// Cancels the next file dialog and stores the folder that it showed.
[[nodiscard]] std::shared_ptr<void> NoteFileDialogFolder(QString& folder);

/// Shows a window and waits until it has the keyboard.
void ShowAndActivate(QWidget& window);

/// A shown and active form to put controls in: `auto& fader = form.Add<TFader>({10, 10, 36, 146});`
class TestForm : public TForm {
 public:
  explicit TestForm(int width = 640, int height = 480);
  template <class T>
  T& Add(const TRect& bounds) {
    T& control = Add<T>();
    control.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
  }
  template <class T>
  T& Add() {
    return *new T(ChildHost());
  }
  /// Loads the children of a `<TForm>` element.
  void LoadXml(const QByteArray& xml, const THandlers& handlers = {});
};

// Mouse input at a point of a control. A press goes to the control's child at that point, if there is one, and moves
// and the release follow it there. A disabled control gets nothing. What is left of an input after a handler has
// deleted the control is not sent.
void MousePress(QWidget& control, TPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
void MouseMoveTo(QWidget& control, TPoint at, Qt::KeyboardModifiers keys = {});
void MouseRelease(QWidget& control, TPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers keys = {});
void MouseClick(QWidget& control, TPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
void MouseClick(QWidget& control);
void MouseDoubleClick(QWidget& control, TPoint at);
void MouseDrag(QWidget& control, TPoint from, TPoint to);
/// Turns the wheel with the pointer over the control; positive is up.
void MouseWheel(QWidget& control, int notches, Qt::KeyboardModifiers keys = {});

// Keyboard input to a control, or to the body or inner control that holds its focus.
void KeyClick(QWidget& control, Qt::Key key, Qt::KeyboardModifiers keys = {});
void KeyPressOnly(QWidget& control, Qt::Key key, Qt::KeyboardModifiers keys = {});
void KeyReleaseOnly(QWidget& control, Qt::Key key, Qt::KeyboardModifiers keys = {});
void TypeText(QWidget& control, const QString& text);

/// The control as it is painted, with its children, over what its window shows behind it.
TBitmap Render(QWidget& control);
/// Writes the control as NAME.png into the folder that the environment variable SHEETS names, if it is set, for a
/// person to look at.
void SaveSheet(QWidget& control, const QString& name);

/// Counts the emissions of a signal for as long as it lives: `SignalCounter clicks(button, &TControl::OnClick);`
struct SignalCounter : QObject {
  template <class Sender, class Signal>
  SignalCounter(const Sender& sender, Signal signal) {
    connect(&sender, signal, this, [this] { ++Count; });
  }
  int Count = 0;
};

/// The message of the EException that `action` throws, or "(no exception)".
QString ErrorOf(const std::function<void()>& action);
