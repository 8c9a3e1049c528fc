/*
 * Ties the layout viewer and its pop-up menu to the plot. A mouse press stores the block under it,
 * the opening menu sets its items by that object, and a clicked item acts on it, so the press has
 * to be handled before the menu. Changes of the plot invalidate the viewer, and changes made in
 * the viewer refresh the form's pages.
 */
#include "widgets/plot/editor/LayoutPage.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/editor/PlotEditor.h"
#include "widgets/plot/editor/PlotLayoutViewer.h"

TLayoutPage::TLayoutPage(TPlotEditorForm& form) : form(form) {
  auto& viewer = form.Find<TPlotLayoutViewer>("PlotLayoutViewer");
  viewer.LayoutManager = &form.Master().LayoutManager;
  viewer.Master = &form.Master();
  viewer.TranslationManager = &form.Master().TranslationManager;
  connect(&form.Master(), &TPlotMasterManager::OnChange, &viewer, &TInstrument::InvalidateChange);
  connect(&viewer, &TPlotLayoutViewer::OnChange, &form, &TPlotEditorForm::UpdateAll);
  // The button is not examined, so a right press picks the object as well.
  connect(&viewer, &TControl::OnMouseDown, this, [this, &viewer](QObject*, TMouseButton, TShiftState, int x, int y) {
    pressed = viewer.GetMouseOverBlock(x, y);
  });
  connect(viewer.PopupMenu(), &TPopupMenu::OnPopup, this, &TLayoutPage::LayoutPopupMenuPopup);

  TPlotComponent& plot = form.PlotComponent();
  const auto onClick = [this](const QString& item, auto action) {
    connect(&Item(item), &TMenuItem::OnClick, this, action);
  };
  onClick("XYAxesReverse", [&plot] { plot.SetXYAxesReverse(!plot.XYAxesReverse()); });
  onClick("AddXAxis", [&plot] { plot.AddXAxis(); });
  onClick("AddYAxis", [&plot] { plot.AddYAxis(); });
  onClick("AddLabel", [&plot] { plot.AddLabel(); });
  onClick("Delete", [this, &form] {
    if (Pressed()) form.RemoveObject(*Pressed());
  });
  onClick("Visible", [this, &form] {
    if (Pressed()) Pressed()->SetVisible(!Pressed()->Visible());
    // SetVisible is followed by an explicit refresh; Delete needs none, as RemoveObject does its
    // own.
    form.UpdateAll();
  });
  onClick("Edit", [this, &form] {
    if (Pressed() && Pressed()->Kind() != TPlotObjectKind::Table) form.OpenPageOf(*Pressed());
  });
}

TMenuItem& TLayoutPage::Item(const QString& name) const { return form.Find<TMenuItem>(name + "MenuItem"); }

void TLayoutPage::LayoutPopupMenuPopup() const {
  const TPlotLayoutObject* const object = Pressed();
  const auto is = [object](TPlotObjectKind kind) { return object && object->Kind() == kind; };
  const bool canHide = object && !is(TPlotObjectKind::DataView);
  Item("XYAxesReverse").SetChecked(form.PlotComponent().XYAxesReverse());
  // Axes, tables and labels can be deleted, except the title, which RemoveObject would refuse
  // anyway.
  Item("Delete").SetEnabled((object && object->IsAxis()) || is(TPlotObjectKind::Table) ||
                            (is(TPlotObjectKind::Label) && !form.IsTitle(*object)));
  Item("Visible").SetEnabled(canHide);
  // For the data view, or with nothing pressed, the item is both disabled and unchecked.
  Item("Visible").SetChecked(canHide && object->Visible());
  Item("Edit").SetEnabled(object != nullptr);
}
