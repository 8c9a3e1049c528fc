#pragma once

#include <QApplication>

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
