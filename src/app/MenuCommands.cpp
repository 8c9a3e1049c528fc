/*
 * Joins the named click handlers of the form to the code that carries them out. Some go straight
 * to the session or the connection, the rest to methods here that open a dialog, change the
 * language or set the working status. The dialogs are handed over as factories, and the factory
 * reset is sent only from the confirmation of its question. Handlers are added in the constructor,
 * so the objects in Parts must outlive this one.
 */
#include "app/MenuCommands.h"

#include "common/Information.h"
#include "link/DeviceConnection.h"
#include "model/UnitSession.h"

namespace {

/// Checks `chosen` and no other item of its menu.
void CheckOnly(TMenuItem& chosen) {
  // The cast needs `chosen` to sit directly under another menu item.
  for (TMenuItem* item : static_cast<TMenuItem*>(chosen.parent())->Items()) item->SetChecked(item == &chosen);
}

}  // namespace

MenuCommands::MenuCommands(const Parts& parts, THandlers& handlers)
    : parts(parts),
      link(parts.Connection.Link()),
      fmFactory([this] {
        // `this->parts` is the member. The plain name would mean the constructor's parameter,
        // which is gone by the time a dialog is built.
        return std::make_unique<TQuestionDialog>(
            this->parts.Texts, &this->parts.Window,
            QuestionLayout{.Name = "fmFactory", .MessageKey = "SID_FACTORY_DEFAULT"});
      }),
      fmLockSetup([this] {
        return std::make_unique<TfmLockSetup>(this->parts.Texts, link, this->parts.Information, &this->parts.Window);
      }),
      fmRs232Code([this] { return std::make_unique<TfmRs232Code>(this->parts.Texts, &this->parts.Window); }),
      fmRs232CodeEnglish(
          [this] { return std::make_unique<TfmRs232CodeEnglish>(this->parts.Texts, &this->parts.Window); }),
      fmMemo([this] { return std::make_unique<TfmMemo>(&this->parts.Window); }),
      fmAbout([this] { return std::make_unique<TfmAbout>(this->parts.Texts, &this->parts.Window); }) {
  handlers.Add("OpenClick", &parts.Session, &UnitSession::OpenClick);
  handlers.Add("SaveClick", &parts.Session, &UnitSession::SaveClick);
  handlers.Add("UploadClick", &parts.Session, &UnitSession::UploadClick);
  handlers.Add("DownloadClick", &parts.Session, &UnitSession::DownloadClick);
  handlers.Add("bStoreClick", &parts.Session, &UnitSession::bStoreClick);
  handlers.Add("bRecallClick", &parts.Session, &UnitSession::bRecallClick);
  handlers.Add("btnMenuLinkClick", &parts.Connection, &DeviceConnection::btnMenuLinkClick);
  // The menu item and the link button share one handler, so both act alike.
  handlers.Add("ConnectedClick", &parts.Connection, &DeviceConnection::btnMenuLinkClick);
  handlers.Add("SettingIDClick", &parts.Connection, &DeviceConnection::ShowIdSelect);
  handlers.Add("NetworkSetupClick", &parts.Connection, &DeviceConnection::ShowNetworkSetup);
  handlers.Add("HidDataClick", &parts.Connection, &DeviceConnection::ShowTraffic);
  ADD_HANDLER(handlers, FactoryDefaultClick);
  ADD_HANDLER(handlers, LockClick);
  ADD_HANDLER(handlers, MemorizeClick);
  ADD_HANDLER(handlers, ChineseSimplifiedClick);
  ADD_HANDLER(handlers, EnglishClick);
  ADD_HANDLER(handlers, Rs232CodeClick);
  ADD_HANDLER(handlers, MemoShowClick);
  ADD_HANDLER(handlers, AboutClick);

  // The link may have dropped while the question was open.
  fmFactory.WhenBuilt([this](TQuestionDialog& dialog) {
    // With the dialog as context, the connection ends when the dialog does.
    QObject::connect(&dialog, &TQuestionDialog::Confirmed, &dialog, [this] {
      if (RequireConnection()) link.SendFactoryDefault();
    });
  });
}

bool MenuCommands::RequireConnection() {
  if (link.IsConnected()) return true;
  parts.Information.Inform("SID_INFO_CON_FIRST");
  return false;
}

void MenuCommands::FactoryDefaultClick() {
  // Checked before the question is shown, and once more when it is confirmed.
  if (RequireConnection()) fmFactory->ShowModal();
}

void MenuCommands::ShowWorkingStatus() {
  for (TMenuItem* item : parts.Window.Find<TMenuItem>("WorkingStatus").Items())
    item->SetChecked(item->Tag() == parts.Model.GetWorkingStatus());
}

void MenuCommands::MemorizeClick(TMenuItem& item) {
  parts.Model.SetWorkingStatus(item.Tag());
  // The check marks are read back from the model, so it has to be set first. Neither waits for the
  // unit to reply.
  ShowWorkingStatus();
  link.SendCommand(CM_MCS_CMD(link.GetDeviceId(), ccWorkingStatus, item.Tag()));
  link.SetReplyTimeout(link.Times().LongReply);
}

/// The item's tag is the language.
void MenuCommands::ChineseSimplifiedClick(TMenuItem& item) {
  // Both language items arrive here, so a new one needs only its tag and a handler that forwards
  // to this.
  CheckOnly(item);
  parts.Texts.SetLanguage(static_cast<TLanguage>(item.Tag()));
}

void MenuCommands::Rs232CodeClick() {
  // Chosen anew at each click, so a change of language is followed. Any language but English gets
  // the other document.
  if (parts.Texts.Language() == TLanguage::English)
    fmRs232CodeEnglish->ShowModal();
  else
    fmRs232Code->ShowModal();
}
