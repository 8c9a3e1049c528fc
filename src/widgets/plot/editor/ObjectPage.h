// The editor's pages for the objects of one kind: a list, and the selected object's properties.
#pragma once

#include "widgets/plot/editor/EditorPageTable.h"
#include "widgets/plot/editor/PropertyBinding.h"

class TEditorListBox;
class TPlotEditorForm;

/// Every change of a control writes the whole page into the selected object at once.
class TObjectPage : public QObject {
 public:
  TObjectPage(TPlotEditorForm& form, const TObjectPageInfo& info);

  TPlotObjectKind Kind() const { return info.Kind; }
  TPlotObject* Selected() const;
  /// Brings the page to the front, with the object selected.
  void Open(const TPlotObject& object);
  /// Shows the selected object; without one the page is emptied and greyed.
  void Refresh();
  void ObjectInserted(TPlotObject& object);
  void ObjectRemoved(const TPlotObject& object);

 protected:
  QString Prefix() const { return info.Prefix; }
  void Apply();
  /// The end of Refresh, for what a page shows beyond its properties.
  virtual void Refreshed() {}
  /// The page shows another object from now on, or none.
  virtual void SelectionChanged() { Refresh(); }

  TPlotEditorForm& form;

 private:
  void ConnectList();
  void EnableControls(bool enable);

  const TObjectPageInfo& info;
  TEditorListBox& list;
  TPropertyBinding binding;
};

class TAxisPage : public TObjectPage {
 public:
  TAxisPage(TPlotEditorForm& form, const TObjectPageInfo& info);

 private:
  /// Gives the cursor's or the legend's value texts the format of the axis labels.
  void CopyDefault(const QString& subject);
};

class TLabelPage : public TObjectPage {
 public:
  using TObjectPage::TObjectPage;

 protected:
  void Refreshed() override;
};
