#pragma once

#include <QApplication>
#include <thread>

/// The application object of the program and of the tests: it installs the dark look and routes wheel and focus to
/// the controls. Closing the last window does not end it.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  /// An exception that escapes an event handler goes here; by default it is shown in a message box.
  std::function<void(const QString& message)> OnException;

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void RouteFocus(QWidget* now);
  bool RouteWheel(QWidget& target, const QWheelEvent& event);
};

/// Whether controls that have a themed look use it. Off by default.
bool VisualStylesEnabled();
void SetVisualStylesEnabled(bool enabled);

/// Starts on a thread of its own what the first window and the first text would otherwise stop for: the connection
/// to the session bus, which Qt's accessibility makes when a window first appears, and the list of installed fonts.
/// Call it once the application object exists, and let the thread end before that object does.
std::jthread PrepareFirstWindow();
