/*
 * Declares a check box whose value changes through SetChecked, called directly by the program or
 * by ToggleAsUser for the user, with DoChange raising the events. Changes of caption, font or
 * AutoSize lead to AdjustSize.
 */
#pragma once

#include "widgets/plot/core/InstrumentWindow.h"

/// A check box that tells the user's changes from the program's.
class TPlotCheckBox : public TCustomInstrument {
  Q_OBJECT
  PUBLISHED_EVENTS(OnChange, OnChangeUser)
  INHERITED_PUBLISHED(Caption, Font, BackGroundColor, TabOrder, TabStop)
  PUBLISHED_WITH_SETTER(bool, Checked, false)
  PUBLISHED(TAlignment, Alignment, taRightJustify)  // of the caption: taLeftJustify puts the box at the right
  PUBLISHED_THEN(bool, AutoSize, AdjustSize(), true)
  DECLARED_DEFAULT(TabStop, true)
  DECLARED_DEFAULT(Transparent, true)

  explicit TPlotCheckBox(QWidget* parent = nullptr);
  void DrawToCanvas(TCanvas& canvas) override;

 signals:
  void OnChange(QObject* sender);
  void OnChangeUser(QObject* sender);

 protected:
  virtual void DoChange();

  void TextChanged() override { AdjustSize(); }
  void FontChanged() override { AdjustSize(); }
  void Loaded() override;
  void iDoKillFocus() override;
  void iKeyDown(int& key, TShiftState shift) override;
  void iKeyUp(int& key, TShiftState shift) override;
  void iMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void iMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void AdjustSize();
  void ToggleAsUser();

  // Set while a press is held; the box is then filled with the background colour, and the release
  // decides about the toggle.
  bool mouseDown = false;
  bool keyDown = false;
  // Set only while ToggleAsUser runs; DoChange reads it.
  bool changedByUser = false;
};
