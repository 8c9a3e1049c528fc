#pragma once

#include "app/LockDialogs.h"
#include "app/MainLayout.h"
#include "app/MenuCommands.h"
#include "app/PageNavigator.h"
#include "common/Information.h"
#include "common/Process.h"
#include "common/QuestionDialog.h"
#include "editing/PageEditors.h"
#include "link/DeviceConnection.h"
#include "model/UnitSession.h"
#include "platform/Streaming.h"

/// The main window. It owns the texts, the model, the connection and every other window, and joins their signals; the
/// work itself is theirs. It hides only once the user has confirmed the exit.
class TfmMain : public TForm {
  Q_OBJECT

 public:
  /// The scan for a device starts shortly after, from the event loop.
  explicit TfmMain(LinkEnvironment environment);
  ~TfmMain() override;

  LanguageTexts& Texts() { return texts; }
  LUnitControl& Model() { return model; }
  DeviceLink& Link() { return connection.Link(); }
  UnitSession& Session() { return session; }
  PageNavigator& Pages() { return pages; }
  PageEditors& Editors() { return editors; }

 private:
  void ConnectParts();
  void ApplyLanguage();
  void ShowLinkStatus();
  void ShowDeviceId();
  void ShowUsbStatus(const QString& text);
  void ShowCurrentPreset();

  void Paint(TCanvas& canvas) override;
  void ExitClick() { fmExit->ShowModal(); }
  void FormClose(TForm& sender, bool& canClose);

  // The controls come first, because the members below look theirs up and add their handlers as they are built. The
  // form they were read from is let go once the window is on the screen.
  TComponentNode form = ReadFormResource("Main.xml");
  const TEventBindings events = LoadComponent(*this, form);
  THandlers handlers;

  LanguageTexts texts;
  LUnitControl model;
  TfmInformation fmInformation{texts, this};
  TfmProcess fmProcess{texts, this};
  TDeferred<TQuestionDialog> fmExit;
  DeviceConnection connection;
  TfmLockPassWord fmLockPassWord{texts, Link(), this};
  UnitSession session;
  MainLayout layout{*this};
  PageNavigator pages{*this, model, handlers};
  PageEditors editors{*this, model, Link(), texts, handlers};
  MenuCommands menu;
  bool ExitConfirmed = false;
  bool painted = false;
};
