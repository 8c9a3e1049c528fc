#include "platform/Application.h"
#include "platform/Form.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  TForm fmMain;
  fmMain.Load("Main.xml");
  QObject::connect(&fmMain, &TForm::OnHide, &application, [] { TApplication::exit(); });
  fmMain.Show();
  return TApplication::exec();
}
