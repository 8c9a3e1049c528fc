// The containers that lay an editor's pages out, so that a form only lists its controls in reading order.
#pragma once

#include "platform/Control.h"

/// The label of the control that follows it in a box. The box hands the caption on to that control and drops this
/// element: a form labels its edits and colour pickers so, since those publish no caption of their own.
class TEditorCaption : public TControl {
  Q_OBJECT
  INHERITED_PUBLISHED(Caption)

 public:
  using TControl::TControl;
};

/// A container that places its visible children itself, whenever it is shown or resized.
class TEditorBox : public TControl {
  Q_OBJECT
  PUBLISHED_THEN(int, Weight, , 10)  // its share of the width of a row; any other control's is the default

  using TControl::TControl;
  virtual int NeededHeight() const = 0;

 protected:
  void Loaded() override;
  virtual void Arrange() = 0;
  std::vector<TControl*> VisibleControls() const;
  void Resized() override;
  void showEvent(QShowEvent*) override { Arrange(); }
};

/// Sets its children side by side. Boxes among them get its whole height.
class TEditorRow : public TEditorBox {
  Q_OBJECT
  PUBLISHED_THEN(int, Margin, , 0)

  using TEditorBox::TEditorBox;
  int NeededHeight() const override;

 protected:
  void Arrange() override;
};

/// Stacks its children. Edits, combo boxes and colour pickers get their Caption as a label at their left; an up-down
/// or a "..." button shares the line of the edit before it, and is associated with that edit when it can be. A list,
/// a memo or a page control takes the height that is left.
class TEditorColumn : public TEditorBox {
  Q_OBJECT

 public:
  using TEditorBox::TEditorBox;
  int NeededHeight() const override;

 protected:
  void Arrange() override;
  void Paint(TCanvas& canvas) override;
  void Loaded() override;
  /// The room between the control's edges and its children.
  virtual QMargins Padding() const { return {}; }

 private:
  int LabelWidth(int room) const;
};

/// A column in a frame, under its caption.
class TEditorGroupBox : public TEditorColumn {
  Q_OBJECT

 public:
  using TEditorColumn::TEditorColumn;

 protected:
  void Paint(TCanvas& canvas) override;
  QMargins Padding() const override { return {7, 17, 7, 5}; }
};
