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

// The managers of the kinds, each of which owns the objects of its class.
class TPlotToolBarManager : public TPlotManager<TPlotToolBar> {
 public:
  explicit TPlotToolBarManager(TPlotMasterManager& master) : TPlotManager(master, "Toolbar") {}
};

class TPlotLegendManager : public TPlotManager<TPlotLegend> {
 public:
  explicit TPlotLegendManager(TPlotMasterManager& master) : TPlotManager(master, "Legend") {}
};

class TPlotXAxisManager : public TPlotManager<TPlotXAxis> {
 public:
  explicit TPlotXAxisManager(TPlotMasterManager& master) : TPlotManager(master, "X-Axis") {}
};

class TPlotYAxisManager : public TPlotManager<TPlotYAxis> {
 public:
  explicit TPlotYAxisManager(TPlotMasterManager& master) : TPlotManager(master, "Y-Axis") {}
};

/// A colour of the channel palette and the number of channels that use it.
struct TPlotColorCountObject {
  TColor Color;
  int Count = 0;
};

/// Takes a channel of any class, and makes those of the class that the plot asks for: XY channels or time channels.
class TPlotChannelManager : public TPlotManager<TPlotChannelCustom> {
 public:
  TPlotChannelManager(TPlotMasterManager& master, TFactory channelClass)
      : TPlotManager(master, "Channel", std::move(channelClass)) {}

  /// The first X and Y axes of these managers are a new channel's axes.
  TPlotXAxisManager* XAxisManager = nullptr;
  TPlotYAxisManager* YAxisManager = nullptr;
  const TFactory& ChannelClass() const { return Factory(); }
  void SetChannelClass(TFactory value) { SetFactory(std::move(value)); }
  /// The first of the least used colours of a fixed palette. The new channel is in the list already, and red.
  TColor GetNextChannelColor() const;
};

class TPlotDataViewManager : public TPlotManager<TPlotDataView> {
 public:
  explicit TPlotDataViewManager(TPlotMasterManager& master) : TPlotManager(master, "Data View") {}

  /// The first X and Y axes of these managers draw a new data view's grid.
  TPlotXAxisManager* XAxisManager = nullptr;
  TPlotYAxisManager* YAxisManager = nullptr;
};

class TPlotDataCursorManager : public TPlotManager<TPlotDataCursor> {
 public:
  explicit TPlotDataCursorManager(TPlotMasterManager& master) : TPlotManager(master, "Cursor") {}

  TPlotChannelManager* ChannelManager = nullptr;
  TPlotDataViewManager* DataViewManager = nullptr;
};

class TPlotLimitManager : public TPlotManager<TPlotLimit> {
 public:
  explicit TPlotLimitManager(TPlotMasterManager& master) : TPlotManager(master, "Limit") {}

  TPlotXAxisManager* XAxisManager = nullptr;
  TPlotYAxisManager* YAxisManager = nullptr;
};

class TPlotLabelManager : public TPlotManager<TPlotLabel> {
 public:
  explicit TPlotLabelManager(TPlotMasterManager& master) : TPlotManager(master, "Label") {}
};

class TPlotTableManager : public TPlotManager<TPlotTable> {
 public:
  explicit TPlotTableManager(TPlotMasterManager& master) : TPlotManager(master, "Table") {}
};

/// Annotations stay unnamed.
class TPlotAnnotationManager : public TPlotManager<TPlotAnnotation> {
 public:
  explicit TPlotAnnotationManager(TPlotMasterManager& master) : TPlotManager(master, {}) {}
};

/// What the open deliveries of one plot share with it. It outlives the plot while one of them is open, so that they
/// learn that the plot has gone; whichever ends later, the plot or the last delivery, frees it.
struct TPlotDeliveryWatch {
  explicit TPlotDeliveryWatch(TPlotMasterManager& master) : Master(&master) {}
  /// Null once the plot goes.
  TPlotMasterManager* Master;
  int Open = 0;
  /// The plot has ended with deliveries open.
  bool Orphaned = false;
  /// What handlers deleted while a delivery is open; freed with the plot at the latest.
  std::vector<std::unique_ptr<TPlotObject>> Retired;
  void LastEnded() {
    if (Master)
      Retired.clear();
    else if (Orphaned)
      delete this;
  }
};

/// TPlotMasterManager::Delivery, which says what it is for.
class TPlotDelivery {
 public:
  explicit TPlotDelivery(TPlotMasterManager& master);
  TPlotDelivery(const TPlotDelivery&) = delete;
  ~TPlotDelivery() {
    if (--watch.Open == 0) watch.LastEnded();
  }
  /// Whether an operation may go on after an event: the plot still lives.
  bool MayGoOn() const { return watch.Master != nullptr; }
  /// Whether an operation on `object` may go on after an event: the plot still lives, and the object is still in it.
  /// The plot is asked first, because deleting the plot frees the object too; only then is the object read, which
  /// this delivery keeps in memory if a handler deleted it alone.
  bool MayGoOn(const TPlotObject& object) const { return MayGoOn() && object.IsInserted(); }

 private:
  TPlotDeliveryWatch& watch;
};

/// The hub of one plot: it owns the managers, listens to every object, and passes each notice on to all the others.
class TPlotMasterManager : public QObject {
  Q_OBJECT

  /// Frees the watch as the last thing the plot does, unless a delivery is still open.
  class WatchOwner {
   public:
    explicit WatchOwner(TPlotMasterManager& master) : watch(new TPlotDeliveryWatch(master)) {}
    WatchOwner(const WatchOwner&) = delete;
    ~WatchOwner() {
      if (watch->Open > 0)
        watch->Orphaned = true;
      else
        delete watch;
    }
    TPlotDeliveryWatch& operator*() const { return *watch; }
    TPlotDeliveryWatch* operator->() const { return watch; }

   private:
    TPlotDeliveryWatch* watch;
  };

 public:
  /// Lets the handlers of the plot's events delete what they like while an operation runs, and tells the operation,
  /// once a handler returns, whether it may go on.
  ///
  /// The rule for handlers: a handler may delete at once any plot object (an axis, a channel, a cursor, an annotation,
  /// any object of the managers), the very object that raised the event included. The plot itself is a widget: a
  /// handler deletes it with `deleteLater`, never with a plain `delete`, because Qt goes on using a widget after its
  /// events. A `deleteLater` still runs in the event loop where it was called, which may be a modal dialog's that a
  /// handler opened, so an operation further down the stack can find the plot gone when the handler returns.
  ///
  /// The rule for operations: hold a delivery across every event that an operation raises (through `Raise` or the
  /// `Do...` operations) and across every call that may raise one, when the operation goes on after it. While any
  /// delivery is open, an object that a handler deletes leaves its lists but stays in memory, until the outermost
  /// delivery ends. After each such call ask `MayGoOn(object)` before touching an object again, or `MayGoOn()` when the
  /// operation goes on with the plot alone; stop when it answers false. A delivery costs a counter, since the plot
  /// tells its open deliveries when it goes; a helper that runs only under its caller's delivery may take that one.
  using Delivery = TPlotDelivery;

  TPlotMasterManager(TPlotComponent& owner, TPlotObjectManagerCustom::TFactory makeChannel);
  TPlotComponent& Owner() const { return owner; }

  /// Tells the open deliveries that the plot goes, and cuts the objects' notices before the managers free them.
  ~TPlotMasterManager() override;

 private:
  /// First, so that it is the last to go.
  WatchOwner watch{*this};
  friend class TPlotDelivery;

 public:
  TPlotLayoutManager LayoutManager;
  TPlotTranslationManager TranslationManager;
  TPlotObjectManager ObjectManager{*this};
  TPlotToolBarManager ToolBarManager{*this};
  TPlotLegendManager LegendManager{*this};
  TPlotTableManager TableManager{*this};
  TPlotXAxisManager XAxisManager{*this};
  TPlotYAxisManager YAxisManager{*this};
  TPlotChannelManager ChannelManager;
  TPlotDataViewManager DataViewManager{*this};
  TPlotDataCursorManager DataCursorManager{*this};
  TPlotLimitManager LimitManager{*this};
  TPlotLabelManager LabelManager{*this};
  TPlotAnnotationManager AnnotationManager{*this};
  /// Null for the kinds that have no manager.
  TPlotObjectOwnedManager* ManagerOf(TPlotObjectKind kind);
  // Each makes one object of its kind, announces it and answers its index.
  int AddChannel() { return ChannelManager.Add(); }
  int AddDataView() { return DataViewManager.Add(); }
  int AddDataCursor() { return DataCursorManager.Add(); }
  int AddLimit() { return LimitManager.Add(); }
  int AddLabel() { return LabelManager.Add(); }
  int AddAnnotation() { return AnnotationManager.Add(); }
  int AddLegend() { return LegendManager.Add(); }
  int AddTable() { return TableManager.Add(); }
  int AddToolBar() { return ToolBarManager.Add(); }
  int AddXAxis() { return XAxisManager.Add(); }
  int AddYAxis() { return YAxisManager.Add(); }
  int AddTranslation(const QString& original, const QString& replacement) {
    return TranslationManager.Add(original, replacement);
  }
  /// The objects of all managers, in the order of their arrival.
  std::vector<TPlotObject*> Objects() const { return ObjectManager.Objects(); }
  /// Hands the keys held at the plot's mouse input to every object.
  void SetShiftState(TShiftState shift) { ObjectManager.SetShiftState(shift); }
  /// What makes the plot's channels.
  const TPlotObjectManagerCustom::TFactory& ChannelClass() const { return ChannelManager.ChannelClass(); }
  void SetChannelClass(TPlotObjectManagerCustom::TFactory value) { ChannelManager.SetChannelClass(std::move(value)); }

  bool UserCanEditObjects() const { return userCanEditObjects; }
  void SetUserCanEditObjects(bool value);
  bool XYAxesReverse() const { return LayoutManager.XYAxesReverse(); }
  void SetXYAxesReverse(bool value);
  void ShowToolBars(bool visible);
  void ClearAllData();
  void DeSelectAll();
  /// Asks for the property editor, at the page of `object` when one is given.
  void EditProperties(TPlotObject* object = nullptr) { emit OnEdit(object); }
  /// A value of the editor's page of the plot itself has changed: while the editor is open, all of that page goes to
  /// the plot.
  void BasicPropertyChanged();
  /// Puts the plot's translations on a form of the plot's, such as its editor.
  void TranslateForm(TForm& form) const;
  /// An object asks to be edited: the editor opens at its page.
  void EditObject(TPlotObject& object) { EditProperties(&object); }
  /// An object has changed: the plot hears of it.
  void ObjectChanged() { emit OnChange(); }

 signals:
  void OnChange();
  void OnInvalidateNow();
  void OnInsert(TPlotObject& object);
  /// The object is still in its manager.
  void OnRemove(TPlotObject& object);
  void OnRename(TPlotObject& object);
  void OnEdit(TPlotObject* object);

 private:
  friend class TPlotObjectOwnedManager;

  /// The managers that own objects, in the order in which they hear of each.
  std::vector<TPlotObjectOwnedManager*> OwnedManagers();
  void ObjectInserted(TPlotObject& object);
  void ObjectRemoved(std::unique_ptr<TPlotObject> object);
  void ObjectRenamed(TPlotObject& object);
  void ObjectFocused(TPlotObject& object);

  TPlotComponent& owner;
  bool userCanEditObjects = true;
};

inline TPlotDelivery::TPlotDelivery(TPlotMasterManager& master) : watch(*master.watch) { ++watch.Open; }
