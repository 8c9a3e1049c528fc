// Pages behind a line of tabs.
#pragma once

#include "widgets/plot/editor/controls/EditorLayout.h"

/// One page, which lays its children out as a row. Its Caption stands on its tab.
class TEditorTabSheet : public TEditorRow {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(bool, TabVisible, true)
  DECLARED_DEFAULT(Margin, 6)

  explicit TEditorTabSheet(QWidget* parent = nullptr);
};

class TEditorPageControl : public TControl {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(int, TabIndex, 0)  // among all its sheets; one without a tab gives way to the first with one
  DECLARED_DEFAULT(TabStop, true)

  explicit TEditorPageControl(QWidget* parent = nullptr);
  std::vector<TEditorTabSheet*> Pages() const;
  TEditorTabSheet* ActivePage() const;
  void SetActivePage(const TEditorTabSheet& page);
  /// Empty for a sheet without a tab.
  TRect TabRect(const TEditorTabSheet& page) const;

 protected:
  void Loaded() override { SetTabIndex(FTabIndex); }
  void Resized() override;
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(int& key, TShiftState shift) override;

 private:
  std::vector<TEditorTabSheet*> Tabs() const;
};

/// Shows page `index` when the control has that many pages; otherwise nothing changes.
void iSetActivePageIndex(TEditorPageControl& pageControl, int index);
/// -1 when no page is shown.
int iGetActivePageIndex(const TEditorPageControl& pageControl);
