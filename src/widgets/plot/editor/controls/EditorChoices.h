// The editors' check box, radio group and combo box.
#pragma once

#include "widgets/plot/editor/controls/EditorForm.h"
#include "widgets/plot/editor/controls/PlotCheckBox.h"
#include "widgets/plot/editor/controls/PlotRadioGroup.h"

class QComboBox;

/// Every change but a silent one ends in OnClick. OnChange is raised even for those.
class TEditorCheckBox : public TPlotCheckBox, public TEditorControl {
  Q_OBJECT

 public:
  using TPlotCheckBox::TPlotCheckBox;
  bool AsBoolean() const { return Checked(); }
  void SetAsBoolean(bool value);
  void Disable() override;
  void Enable() override { SetEnabled(true); }

 protected:
  void DoChange() override;

 private:
  bool silent = false;
};

class TEditorRadioGroup : public TPlotRadioGroup, public TEditorControl {
  Q_OBJECT

 public:
  using TPlotRadioGroup::TPlotRadioGroup;
  int AsInteger() const { return ItemIndex(); }
  void SetAsInteger(int value);
  /// Losing its choice raises OnChange.
  void Disable() override;
  void Enable() override { SetEnabled(true); }
  void Click() override;
};

/// A drop-down list, or an editable text with the items as presets. Only the user raises OnChange.
class TEditorComboBox : public TControl, public TEditorControl {
  Q_OBJECT
  PUBLISHED_ACCESSORS(QStringList, Items)
  PUBLISHED_WITH_SETTER(bool, Editable, false)
  DECLARED_DEFAULT(Color, clWindow)
  DECLARED_DEFAULT(TabStop, true)

  explicit TEditorComboBox(QWidget* parent = nullptr);
  QStringList Items() const;
  /// Keeps the item index, if there is still such an item, and a typed text.
  void SetItems(const QStringList& items);
  /// The item index; -1 is none.
  int AsInteger() const;
  void SetAsInteger(int value);
  QString AsString() const;
  /// A list selects the item with this text in any case, or none.
  void SetAsString(const QString& value);
  void Disable() override;
  void Enable() override { SetEnabled(true); }
  QComboBox& Body() const { return *combo; }

 signals:
  void OnChange(QObject* sender);
  /// Just before the list opens.
  void OnDropDown(QObject* sender);

 protected:
  void EnabledChanged() override { SetColor(FEnabled ? clWindow : clBtnFace); }

 private:
  QComboBox* combo;
};
