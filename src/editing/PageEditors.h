#pragma once

#include "editing/Meters.h"
#include "editing/dialogs/Copy.h"
#include "editing/dialogs/LinkSel.h"
#include "editing/dialogs/PhantomPotent.h"
#include "editing/dialogs/SubCtrl.h"
#include "editing/dialogs/TestTone.h"
#include "editing/equalizer/Equalizer.h"
#include "editing/pages/ChannelStrips.h"
#include "editing/pages/CompressorPage.h"
#include "editing/pages/DelayPage.h"
#include "editing/pages/EffectPage.h"
#include "editing/pages/GatePage.h"
#include "editing/pages/MatrixPage.h"
#include "platform/Deferred.h"

/// Owns the editing code of every page and every processing dialog, and keeps them in step with the model.
///
/// Every edit takes the same way: the handler gives the control's value to the model, which stores it for the link
/// group and sends it, and then the controls of that group are filled from the model under a SuppressSendScope.
class PageEditors : public QObject {
  Q_OBJECT

 public:
  /// The window's controls are loaded; the pages' handlers are added to `handlers`.
  PageEditors(TForm& window, LUnitControl& model, DeviceLink& link, const LanguageTexts& texts, THandlers& handlers);

  /// Makes every control show the model's values. Sends nothing.
  void RefreshFromModel();
  /// Gives a page its values before it appears. Sends nothing.
  void LoadPage(PageIndex page, ChannelIndex graphChannel);
  /// The window has laid its controls out anew.
  void FollowLayout(int extraHeight);
  void ResetPeqSelection() { equalizer.ResetPeqSelection(); }

 private:
  void AddMenuHandlers(THandlers& handlers);
  void ConnectMeters();

  void LinkClick() { fmLinkSel->ShowModal(); }
  void CopyClick() { fmCopy->ShowModal(); }
  void TestToneClick() { fmTest->ShowModal(); }
  void SubCtrlClick() { fmSubCtrl->ShowModal(); }
  void PhantomPotentClick() { fmPhantomPotent->Show(); }

  EditContext context;
  ChannelStrips strips;
  Equalizer equalizer;
  GatePage gates;
  CompressorPage compressors;
  DelayPage delays;
  MatrixPage matrix;
  EffectPage effects;
  Meters meters{context};
  LinkGroups linkGroups{context};
  // The dialogs fill themselves each time they open.
  TDeferred<TfmLinkSel> fmLinkSel{[this] { return std::make_unique<TfmLinkSel>(context, linkGroups); }};
  TDeferred<TfmCopy> fmCopy{[this] { return std::make_unique<TfmCopy>(context, linkGroups); }};
  TDeferred<TfmTest> fmTest{[this] { return std::make_unique<TfmTest>(context); }};
  TDeferred<TfmSubCtrl> fmSubCtrl{[this] { return std::make_unique<TfmSubCtrl>(context); }};
  TDeferred<TfmPhantomPotent> fmPhantomPotent{[this] { return std::make_unique<TfmPhantomPotent>(context); }};
};
