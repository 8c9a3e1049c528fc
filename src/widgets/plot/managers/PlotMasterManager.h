#pragma once

#include "widgets/plot/axes/PlotAxis.h"
#include "widgets/plot/channels/PlotChannelCustom.h"
#include "widgets/plot/managers/PlotLayoutManager.h"
#include "widgets/plot/managers/PlotManager.h"
#include "widgets/plot/managers/PlotTranslation.h"
#include "widgets/plot/objects/PlotAnnotation.h"
#include "widgets/plot/objects/PlotDataCursor.h"
#include "widgets/plot/objects/PlotDataView.h"
#include "widgets/plot/objects/PlotLabel.h"
#include "widgets/plot/objects/PlotLegend.h"
#include "widgets/plot/objects/PlotLimit.h"
#include "widgets/plot/objects/PlotTable.h"
#include "widgets/plot/objects/PlotToolBar.h"

/// The hub of one plot: it owns the managers, listens to every object, and passes each notice on to all the others.
/// Its objects are of the class that the plot makes: XY channels or time channels.
using TPlotChannelManager = TPlotManager<TPlotChannelCustom>;

class TPlotMasterManager : public QObject {
  Q_OBJECT

 public:
  /// While one lives, deleted objects leave their lists but stay in memory, so that an event handler may delete the
  /// very object that raised the event.
  class Delivery {
   public:
    explicit Delivery(TPlotMasterManager& master) : master(master) { ++master.deliveries; }
    Delivery(const Delivery&) = delete;
    ~Delivery() {
      if (--master.deliveries == 0) master.retired.clear();
    }

   private:
    TPlotMasterManager& master;
  };

  TPlotMasterManager(TPlotComponent& owner, TPlotObjectManagerCustom::TFactory makeChannel);
  TPlotComponent& Owner() const { return owner; }

  TPlotLayoutManager LayoutManager;
  TPlotTranslationManager TranslationManager;
  TPlotManager<TPlotToolBar> ToolBarManager{*this, "Toolbar"};
  TPlotManager<TPlotLegend> LegendManager{*this, "Legend"};
  TPlotManager<TPlotTable> TableManager{*this, "Table"};
  TPlotManager<TPlotXAxis> XAxisManager{*this, "X-Axis"};
  TPlotManager<TPlotYAxis> YAxisManager{*this, "Y-Axis"};
  TPlotChannelManager ChannelManager;
  TPlotManager<TPlotDataView> DataViewManager{*this, "Data View"};
  TPlotManager<TPlotDataCursor> DataCursorManager{*this, "Cursor"};
  TPlotManager<TPlotLimit> LimitManager{*this, "Limit"};
  TPlotManager<TPlotLabel> LabelManager{*this, "Label"};
  TPlotManager<TPlotAnnotation> AnnotationManager{*this, {}};
  /// Null for the kinds that have no manager.
  TPlotObjectManagerCustom* ManagerOf(TPlotObjectKind kind);
  /// The objects of all managers, in the order of their arrival.
  std::vector<TPlotObject*> Objects() const { return objects; }
  /// Hands the keys held at the plot's mouse input to every object.
  void SetShiftState(TShiftState shift) {
    for (TPlotObject* object : objects) object->SetShiftState(shift);
  }

  bool UserCanEditObjects() const { return userCanEditObjects; }
  void SetUserCanEditObjects(bool value);
  void SetXYAxesReverse(bool value);
  void ShowToolBars(bool visible);
  void ClearAllData();
  void DeSelectAll();
  /// Asks for the property editor, at the page of `object` when one is given.
  void EditProperties(TPlotObject* object = nullptr) { emit OnEdit(object); }

 signals:
  void OnChange();
  void OnInvalidateNow();
  void OnInsert(TPlotObject& object);
  /// The object is still in its manager.
  void OnRemove(TPlotObject& object);
  void OnRename(TPlotObject& object);
  void OnEdit(TPlotObject* object);

 private:
  friend class TPlotObjectManagerCustom;

  void ObjectInserted(TPlotObject& object);
  void ObjectRemoved(std::unique_ptr<TPlotObject> object);
  void ObjectRenamed(TPlotObject& object);
  void ObjectFocused(TPlotObject& object);

  TPlotComponent& owner;
  std::vector<TPlotObject*> objects;
  std::vector<std::unique_ptr<TPlotObject>> retired;
  int deliveries = 0;
  bool userCanEditObjects = true;
};
