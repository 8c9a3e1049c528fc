#include "app/MainForm.h"

#include "app/MainCaptions.h"
#include "model/Names.h"
#include "platform/Files.h"
#include "widgets/panels/UiBmpButton.h"

TfmMain::TfmMain(LinkEnvironment environment)
    : fmExit([this] {
        return std::make_unique<TQuestionDialog>(texts, this,
                                                 QuestionLayout{.Name = "fmExit",
                                                                .MessageKey = "SID_EXIT_QUIT",
                                                                .MessageLabel = "lbExit",
                                                                .CancelButton = "btnCancel"});
      }),
      connection(std::move(environment), texts, fmInformation, fmProcess, this),
      session({.Model = model, .Link = Link(), .Information = fmInformation, .Window = *this}, texts),
      menu({*this, texts, model, connection, session, fmInformation}, handlers) {
  // The file dialogs start in the current folder. The first one starts where every later one does, and not wherever
  // the program happened to be started.
  ReturnToProgramFolder();
  ADD_HANDLER(handlers, ExitClick);
  ADD_HANDLER(handlers, FormClose);
  Bind(events, handlers);
  ConnectParts();

  ApplyLanguage();
  ShowDeviceId();
  ShowCurrentPreset();
  editors.RefreshFromModel();
  connection.Start();
}

TfmMain::~TfmMain() {
  // The members go before the controls do, and a window that goes moves the focus, which raises events.
  for (TControl* control : findChildren<TControl*>()) control->blockSignals(true);
  connection.Shutdown();
}

void TfmMain::ConnectParts() {
  connect(&texts, &LanguageTexts::LanguageChanged, this, &TfmMain::ApplyLanguage);
  connect(&connection, &DeviceConnection::StatusChanged, this, &TfmMain::ShowLinkStatus);
  connect(&Link(), &DeviceLink::DeviceIdChanged, this, &TfmMain::ShowDeviceId);
  connect(&Link(), &DeviceLink::UsbStatusChanged, this, &TfmMain::ShowUsbStatus);
  connect(&session, &UnitSession::CurrentPresetChanged, this, &TfmMain::ShowCurrentPreset);
  connect(&session, &UnitSession::ModelReplaced, this, &TfmMain::ShowCurrentPreset);
  connect(&session, &UnitSession::ModelReplaced, &pages, &PageNavigator::FollowLinkGroups);
  connect(&session, &UnitSession::ModelReplaced, &editors, &PageEditors::RefreshFromModel);
  connect(&session, &UnitSession::ModelReplaced, this, [this] { menu.ShowWorkingStatus(); });
  connect(&session, &UnitSession::PresetFileChosen, &editors, &PageEditors::ResetPeqSelection);
  connect(&pages, &PageNavigator::PageOpening, &editors, &PageEditors::LoadPage);
  connect(&layout, &MainLayout::Applied, &editors, [this] { editors.FollowLayout(layout.ExtraHeight()); });
  // Painting a page can keep a serial reply waiting, which is not to count against the device.
  connect(&pages, &PageNavigator::PageOpening, this, [this] { Link().SetExtraResends(1); });
  fmExit.WhenBuilt([this](TQuestionDialog& dialog) {
    connect(&dialog, &TQuestionDialog::Confirmed, this, [this] {
      ExitConfirmed = true;
      Close();
    });
  });
}

void TfmMain::ApplyLanguage() {
  ApplyMainCaptions(*this, texts);
  ShowLinkStatus();
}

void TfmMain::ShowLinkStatus() {
  const LinkStatus& status = connection.Status();
  SetCaption(status.WindowCaption);
  texts.ApplyCaptions(*this, {{"btnMenuLink", status.ButtonKey},
                              {"Connect", status.ConnectKey},
                              {"Connected", status.Online ? "SID_DISCONNECT" : "SID_CONNECT"}});
  auto& button = Find<TUiBmpButton>("btnMenuLink");
  button.SetEnabled(status.ButtonEnabled);
  button.SetDown(status.ButtonDown);
  Find<TMenuItem>("Connect").SetEnabled(status.ButtonEnabled);
}

void TfmMain::ShowDeviceId() {
  Find<TControl>("lbShowIdNumber").SetCaption(QString("ID : %1").arg(Link().GetDeviceId()));
}

void TfmMain::ShowUsbStatus(const QString& text) {
  auto& lbStatus = Find<TControl>("lbStatus");
  // An unplug ends only a detection that is on show, so a window that is closing keeps what it had.
  if (text == "OffLine" && (!isVisible() || lbStatus.Caption() != "Detect HID")) return;
  lbStatus.SetCaption(text);
}

void TfmMain::ShowCurrentPreset() {
  Find<TControl>("lbPstNum").SetCaption(PresetNumberText(Link().CurrentPreset()));
  Find<TControl>("lbPstName").SetCaption(PresetNameText(model.GetPresetName()));
}

void TfmMain::Paint(TCanvas& canvas) {
  TForm::Paint(canvas);
  // What nothing needs yet is done once the window is on the screen.
  if (std::exchange(painted, true)) return;
  QTimer::singleShot(0, this, [this] {
    form = {};
    BuildDeferred();
  });
}

void TfmMain::FormClose(TForm&, bool& canClose) {
  canClose = ExitConfirmed;
  ExitConfirmed ? connection.Shutdown() : fmExit->Show();
}
