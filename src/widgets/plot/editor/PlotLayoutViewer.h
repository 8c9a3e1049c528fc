#pragma once

#include "widgets/plot/core/InstrumentWindow.h"
#include "widgets/plot/editor/LayoutDiagram.h"

class TPlotMasterManager;
class TPlotTranslationManager;

/// What a press on the viewer has started: nothing, a drag of a block, or the sizing of one of its ends.
enum TPlotLayoutEditMode { ilemNone, ilemDrag, ilemSize };
/// The end of a span: the left or lower one, or the right or upper one.
enum TPlotLayoutSizingSide { ilssStart, ilssStop };

/// Shows a plot's layout as blocks in bands around the data view. The user drags a block to move, swap, merge or turn
/// its object, and drags a block's end to change its span.
class TPlotLayoutViewer : public TCustomInstrument {
  Q_OBJECT
  INHERITED_PUBLISHED(Visible, Enabled, ShowHint, PopupMenu, Anchors, Constraints, OptionSaveAllProperties,
                      AutoFrameRate, UpdateFrameRate)

 public:
  explicit TPlotLayoutViewer(QWidget* parent = nullptr);

  /// Without one, only the background is drawn.
  TPlotLayoutManager* LayoutManager = nullptr;
  /// The plot's master manager, which the viewer only keeps for its holder.
  TPlotMasterManager* Master = nullptr;
  const TPlotTranslationManager* TranslationManager = nullptr;

  /// The object that is being dragged or sized.
  TPlotLayoutObject* SelectedObject() const { return selected && selected->IsInserted() ? selected.data() : nullptr; }
  TPlotLayoutEditMode EditMode() const { return !SelectedObject() ? ilemNone : sizingSide ? ilemSize : ilemDrag; }
  TPlotLayoutObject* GetMouseOverBlock(int x, int y) const;
  /// The band that a drop at this point would go to.
  std::optional<TBlockObject> GetMouseOverBlock2(int x, int y) const;
  void DrawToCanvas(TCanvas& canvas) override;

 signals:
  /// The viewer has changed the layout.
  void OnChange(QObject* sender);

 protected:
  void iMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void iMouseMove(TShiftState shift, int x, int y) override;
  void iMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void CaptureLost() override;

 private:
  /// Also gives every object its LayoutRect.
  TLayoutDiagram Diagram() const { return {*LayoutManager, ViewRect(), CellWidth()}; }
  TRect ViewRect() const { return ClientRect().Inflated(-5, -5); }
  static int CellWidth();
  void DrawBlock(TCanvas& canvas, const TPlotLayoutObject& object) const;

  void Hover(TPoint point);
  void Drag(const TPlotLayoutObject& dragged, TPoint point);
  void Size(TPlotLayoutObject& sized, TPoint point) const;
  /// True when the layout changed.
  bool Drop(TPlotLayoutObject& dragged);

  QPointer<TPlotLayoutObject> selected;
  std::optional<TPlotLayoutSizingSide> sizingSide;  // the end under the pointer; a press then sizes and does not drag
  TPoint pressedAt;
  double pressedPercent = 0;
  QPointer<TPlotLayoutObject> swapTarget;
  std::optional<TBlockObject> targetBand;
  TPlotInsertDirection direction = iidMerge;
};
