#pragma once

#include "widgets/plot/objects/PlotLayoutObject.h"

class TPlotEditorForm;

/// The editor's page with the layout viewer, and its pop-up menu for the object that was last pressed.
class TLayoutPage : public QObject {
 public:
  explicit TLayoutPage(TPlotEditorForm& form);

 private:
  /// Null once the object has left the plot.
  TPlotLayoutObject* Pressed() const { return pressed && pressed->IsInserted() ? pressed.data() : nullptr; }
  TMenuItem& Item(const QString& name) const;
  void LayoutPopupMenuPopup() const;

  TPlotEditorForm& form;
  QPointer<TPlotLayoutObject> pressed;
};
