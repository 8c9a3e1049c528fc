/*
 * Runs the GoogleTest tests inside a TApplication with an offscreen display, a fixed locale and a
 * temporary folder for settings and sockets.
 */
#include <QTemporaryDir>

#include "platform/Application.h"
#include "support/ui/Input.h"

int main(int argc, char** argv) {
  // Tests need no display, and leave the user's settings and sockets alone.
  const QTemporaryDir home;
  // The environment has to be set before the application is made, as Qt reads it while it starts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR"})
    qputenv(folder, QFile::encodeName(home.path()));
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.startsWith("Invalid path data"))
      std::fprintf(stderr, "%s\n", qPrintable(message));
  });

  testing::InitGoogleMock(&argc, argv);
  TApplication application(argc, argv);
  // An exception reported from an event handler becomes a failure of the running test.
  application.OnException = [](const QString& message) {
    ADD_FAILURE() << "An event handler threw: " << qPrintable(message);
  };
  return RUN_ALL_TESTS();
}
