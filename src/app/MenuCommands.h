#pragma once

#include "app/About.h"
#include "app/LockDialogs.h"
#include "app/Memo.h"
#include "app/Rs232Code.h"
#include "common/QuestionDialog.h"
#include "platform/Deferred.h"

class DeviceConnection;
class LUnitControl;
class UnitSession;

/// The commands of the menu bar, the preset bar and the link button, with the small windows that only they open. The
/// items that open a processing dialog belong to the editing classes.
class MenuCommands {
 public:
  struct Parts {
    TForm& Window;
    LanguageTexts& Texts;
    LUnitControl& Model;
    DeviceConnection& Connection;
    UnitSession& Session;
    TfmInformation& Information;
  };

  MenuCommands(const Parts& parts, THandlers& handlers);

  /// Checks the item of the model's working status, or none for an unknown one.
  void ShowWorkingStatus();

 private:
  void FactoryDefaultClick();
  void LockClick() { fmLockSetup->ShowModal(); }
  void MemorizeClick(TMenuItem& item);
  void ChineseSimplifiedClick(TMenuItem& item);
  void EnglishClick(TMenuItem& item) { ChineseSimplifiedClick(item); }
  void Rs232CodeClick();
  void MemoShowClick() { fmMemo->Show(); }
  void AboutClick() { fmAbout->ShowModal(); }

  /// Says so to the user when there is no connection.
  bool RequireConnection();

  Parts parts;
  DeviceLink& link;
  TDeferred<TQuestionDialog> fmFactory;
  TDeferred<TfmLockSetup> fmLockSetup;
  TDeferred<TfmRs232Code> fmRs232Code;
  TDeferred<TfmRs232CodeEnglish> fmRs232CodeEnglish;
  TDeferred<TfmMemo> fmMemo;
  TDeferred<TfmAbout> fmAbout;
};
