#pragma once

#include <memory>

#include "widgets/plot/editor/controls/EditorForm.h"

class TChannelPage;
class TControlPage;
class TLayoutPage;
class TObjectPage;
class TPlotComponent;
class TPlotMasterManager;
class TPlotObject;

/// The property editor of one plot. It works on the live objects, so there is nothing to apply, cancel or undo, and it
/// follows the objects that come and go while it is open.
class TPlotEditorForm : public TCustomEditorForm {
  Q_OBJECT

 public:
  explicit TPlotEditorForm(TPlotComponent& plot);
  /// Raises the plot's OnAfterCloseEditor.
  ~TPlotEditorForm() override;

  TPlotComponent& PlotComponent() const { return plot; }
  TPlotMasterManager& Master() const;
  /// From the moment it is closed, the form no longer follows the plot.
  bool IsClosing() const { return closing; }

  void UpdateAll();
  /// Greys every control of the form whose name begins with the prefix, whatever its page, and empties those that
  /// show a value, without events; EnableControls undoes the greying. Pages, sheets, labels and the boxes that only
  /// lay controls out are left alone.
  void DisableControls(const QString& prefix) { EnableControls(prefix, false); }
  void EnableControls(const QString& prefix, bool enable = true);
  /// The channel page's statistics: "Click Refresh" while a channel is selected, else nothing.
  void ResetChannelStats();
  /// The selected channel's statistics, counted again.
  void UpdateChannelStats();
  TControlPage& ControlPage() const { return *controlPage; }
  /// Shows the page of the object's kind, if there is one, with the object selected.
  void OpenPageOf(const TPlotObject& object);
  bool IsTitle(const TPlotObject& object) const;
  /// Deletes any object but the title from the plot.
  void RemoveObject(const TPlotObject& object);
  /// How the value converters that the form opens are translated.
  void SetFormTranslationMethod(const TFormTranslationMethod& method);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TObjectPage* PageOf(const TPlotObject& object) const;
  TChannelPage& ChannelPage() const;
  void FollowPlot();
  void iCustomEditorFormClose();

  TPlotComponent& plot;
  std::unique_ptr<TControlPage> controlPage;
  std::unique_ptr<TLayoutPage> layoutPage;
  std::vector<std::unique_ptr<TObjectPage>> objectPages;
  bool closing = false;
};
