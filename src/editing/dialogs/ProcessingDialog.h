#pragma once

#include "common/Dialog.h"
#include "editing/EditContext.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/panels/UiBmpButton.h"

/// A dialog that shows a part of the model and keeps no copy of it. It is filled each time it opens; Esc closes it.
class TProcessingDialog : public TDialog {
  Q_OBJECT

 public:
  /// Fills the controls from the model. Sends nothing.
  void Refresh();

 protected:
  TProcessingDialog(const EditContext& context, CaptionKeys captions);

  /// While this is true, a change event is no edit.
  bool Filling() const { return model.GetSuppressSend(); }
  /// Selects an item of a combo box; an index beyond its list selects that end.
  void SelectNearest(const QString& list, int index);

  const EditContext& context;
  LUnitControl& model;

 private:
  virtual void Fill() = 0;
};
