// The two pages that also load, save and log: the plot's own, and the channels'.
#pragma once

#include "widgets/plot/editor/ObjectPage.h"

class TPlotChannelCustom;

class TControlPage : public QObject {
 public:
  explicit TControlPage(TPlotEditorForm& form);
  void Refresh();
  /// Copies every value of the page to the plot, then shows the plot as it has become.
  void StoreAll();

 private:
  TPlotEditorForm& form;
  TPropertyBinding general;
  TPropertyBinding title;
};

class TChannelPage : public TObjectPage {
 public:
  TChannelPage(TPlotEditorForm& form, const TObjectPageInfo& info);
  void ResetChannelStats();
  void UpdateChannelStats();

 protected:
  void Refreshed() override;
  void SelectionChanged() override;

 private:
  /// The selected channel. Throws EInvalidCast for an object of another class, which only InsertObject puts into the
  /// channel list.
  TPlotChannelCustom* Channel() const;
};
