#include <QIcon>
#include <QStandardPaths>

#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "common/ConstantTexts.h"
#include "platform/Application.h"
#include "platform/Deferred.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "platform/Streaming.h"
#include "widgets/faders/splash/StartupSplash.h"

namespace {

void RunEditor() {
  SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  if (!instance.Claim()) return;

  // The main window's form is read while the splash screen appears.
  ReadFormResourceAhead("Main.xml");
  StartupSplash splash;
  TfmMain fmMain(LinkEnvironment::OfThisMachine());
  // After the main window is on the screen and its dialogs are made. No window shows the icon before.
  Defer([] { TApplication::setWindowIcon(QPixmap::fromImage(TBitmap::FromResource("icon.svg").Image())); });
  splash.CloseWith(fmMain);
  QObject::connect(&instance, &SingleInstance::AnotherCopyStarted, &fmMain, [&] { BringWindowToFront(fmMain); });
  QObject::connect(&fmMain, &TForm::OnHide, &fmMain, [] { TApplication::exit(); });
  fmMain.Show();
  TApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // The font configuration is read while the application connects to the display.
  const std::jthread fonts = ReadFontConfigurationAhead();
  TApplication application(argc, argv);
  const std::jthread firstWindow = PrepareFirstWindow();
  // The application's name is the window class, as the desktop file's StartupWMClass gives it.
  TApplication::setApplicationName("korvex44-editor");
  TApplication::setDesktopFileName("korvex44-editor");
  SetProgramTitle(QString("%1 %2").arg(kProgramTitle, kProgramVersion));
  try {
    RunEditor();
  } catch (const std::exception& error) {
    application.OnException(QString::fromUtf8(error.what()));
  }
  return 0;
}
