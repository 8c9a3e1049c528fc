#pragma once

#include "widgets/plot/core/InstrumentWindow.h"

/// A framed group of choices, in columns that fill from top to bottom. It tells the user's changes from the program's.
class TPlotRadioGroup : public TCustomInstrument {
  Q_OBJECT
  PUBLISHED_EVENTS(OnChange, OnChangeUser)
  INHERITED_PUBLISHED(Caption, Font, BackGroundColor, TabOrder, TabStop)
  PUBLISHED_THEN(QStringList, Items, ItemsChanged(), {})
  PUBLISHED_WITH_SETTER(int, ItemIndex, -1)  // clamped; -1 is none
  PUBLISHED_WITH_SETTER(int, Columns, 1)     // a value below 1 is ignored
  DECLARED_DEFAULT(TabStop, true)
  DECLARED_DEFAULT(Transparent, true)

  explicit TPlotRadioGroup(QWidget* parent = nullptr);
  int RowCount() const { return (Count() + FColumns - 1) / FColumns; }
  TPoint ItemCenter(int index) const;
  /// The item that is nearest to the point; it may lie outside the list.
  int ItemAtPoint(int x, int y) const;
  void DrawToCanvas(TCanvas& canvas) override;

 signals:
  void OnChange(QObject* sender);
  /// Only for a change by mouse.
  void OnChangeUser(QObject* sender);

 protected:
  virtual void DoChange();

  void iDoKillFocus() override;
  /// The arrow keys, which move the selection.
  void iWantSpecialKey(int& key, bool& wanted) override { wanted = IsArrowKey(key); }
  void iKeyDown(int& key, TShiftState shift) override;
  void iKeyUp(int& key, TShiftState shift) override;
  void iMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void iMouseMove(TShiftState shift, int x, int y) override;
  void iMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  struct Grid {
    int RowStart;
    int RowSpacing;
    int ColumnSpacing;
  };

  int Count() const { return static_cast<int>(FItems.size()); }
  Grid ItemGrid() const;
  void ItemsChanged();
  void DrawFrame(TCanvas& canvas);
  void DrawItem(TCanvas& canvas, int index);

  int pressedIndex = -1;
  bool mouseDown = false;
  bool keyDown = false;
  bool changedByUser = false;
};
