#pragma once

#include "common/Channels.h"
#include "platform/Form.h"

class LUnitControl;
class TUiBmpButton;

/// Shows one page of the main window at a time, as the page buttons and the block diagram's shortcuts ask. Every other
/// page is hidden, so it costs no painting and takes no keys.
class PageNavigator : public QObject {
  Q_OBJECT

 public:
  /// Begins on the Gain page.
  PageNavigator(TForm& window, const LUnitControl& model, THandlers& handlers);

  PageIndex CurrentPage() const { return currentPage; }
  /// The channel whose graph the last channel or effect page showed: its own, or its link group's head.
  ChannelIndex ShownGraphChannel() const { return shownGraphChannel; }

  /// As a click on the page's button: does nothing for the current page.
  void OpenPage(PageIndex page);
  /// Opens the current page again if a change of the link groups has given it another graph.
  void FollowLinkGroups();

  static QString PageButtonName(PageIndex page);

 signals:
  /// A page is about to appear and needs its values. `graphChannel` is ShownGraphChannel().
  void PageOpening(PageIndex page, ChannelIndex graphChannel);

 private:
  void btnMenuInAClick(TControl& button);
  void lbMatrixHpLpInAClick(TControl& label) { OpenPage(label.Tag()); }
  void lbMatrixDelayInAClick();
  void lbMatrixCompOut1Click() { OpenPage(pgComp); }
  void lbMatrixGateInAClick() { OpenPage(pgGate); }
  void lbMatrixCompEffClick() { OpenPage(pgEffect); }
  void btnDelaySelInClick(TControl& button) { ShowHalf("Delay", button.Tag() != 0); }
  void btnGainSelInClick(TControl& button) { ShowHalf("Gain", button.Tag() != 0); }

  void ShowPage(PageIndex page);
  ChannelIndex GraphChannelOf(PageIndex page) const;
  void TitleChannelPage(ChannelIndex channel);
  void ShowHalf(const QString& page, bool outputs);
  TUiBmpButton& PageButton(PageIndex page) const;

  TForm& window;
  const LUnitControl& model;
  PageIndex currentPage = pgGain;
  ChannelIndex shownGraphChannel = kFirstInput;
  std::vector<TControl*> shownBoxes;
};
