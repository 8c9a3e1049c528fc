#pragma once

#include <array>

#include "widgets/plot/objects/PlotLayoutObject.h"

enum TPlotQuadSide { iqsLeft, iqsTop, iqsRight, iqsBottom };
enum TPlotInsertDirection { iidMerge, iidBelow, iidAbove };

/// The data view's place among the layout objects of one direction: it stands for the data view in the rows.
class TPlotDataViewLayout : public TPlotLayoutObject {
  Q_OBJECT

 public:
  explicit TPlotDataViewLayout(TPlotComponent& plot) : TPlotLayoutObject(plot, TPlotObjectKind::DataViewMarker) {}
};

/// The data view among the horizontal objects.
class TPlotDataViewHorz : public TPlotDataViewLayout {
  Q_OBJECT

 public:
  using TPlotDataViewLayout::TPlotDataViewLayout;
};

/// The data view among the vertical objects.
class TPlotDataViewVert : public TPlotDataViewLayout {
  Q_OBJECT

 public:
  using TPlotDataViewLayout::TPlotDataViewLayout;
};

/// Keeps the plot's layout objects sorted onto the four sides of the data view. Along each direction, rows are
/// numbered from the bottom or left edge, and a marker holds the data view's own row.
class TPlotLayoutManager {
 public:
  using TObjects = std::vector<TPlotLayoutObject*>;

  /// Disables the manager for as long as it lives.
  class Suspension {
   public:
    explicit Suspension(TPlotLayoutManager& manager)
        : manager(manager), wasEnabled(std::exchange(manager.enabled, false)) {}
    Suspension(const Suspension&) = delete;
    ~Suspension() { manager.SetEnabled(wasEnabled); }

   private:
    TPlotLayoutManager& manager;
    bool wasEnabled;
  };

  explicit TPlotLayoutManager(TPlotComponent& plot);

  /// While it is off, objects come and go without moving each other's rows, and the sides are not sorted anew.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool XYAxesReverse() const { return xyAxesReverse; }
  void SetXYAxesReverse(bool value);

  TPlotDataViewHorz DataViewHorz;
  TPlotDataViewVert DataViewVert;
  /// The two markers, then every layout object in the order of its arrival.
  const TObjects& Objects() const { return objects; }
  /// By row, then by start; visible or not.
  const TObjects& SideList(TPlotQuadSide side) const { return sides[side]; }
  const TObjects& TopList() const { return SideList(iqsTop); }
  const TObjects& BottomList() const { return SideList(iqsBottom); }
  const TObjects& LeftList() const { return SideList(iqsLeft); }
  const TObjects& RightList() const { return SideList(iqsRight); }
  /// The number of rows on a side.
  int UniqueCount(TPlotQuadSide side) const;
  int TopUniqueCount() const { return UniqueCount(iqsTop); }
  int BottomUniqueCount() const { return UniqueCount(iqsBottom); }
  int LeftUniqueCount() const { return UniqueCount(iqsLeft); }
  int RightUniqueCount() const { return UniqueCount(iqsRight); }
  int VisibleCount(TPlotQuadSide side) const;
  /// The visible objects of a side list.
  static int VisibleCount(const TObjects& list);

  void NotificationInsert(TPlotLayoutObject& object);
  /// An object leaves the plot; one that the manager holds leaves its row too (ObjectRemoved).
  void NotificationRemove(TPlotLayoutObject& object);
  void ObjectRemoved(TPlotLayoutObject& object);
  QString GetBaseName() const { return QStringLiteral("Layout Object"); }
  /// Puts the object into a row, or into a new row below or above it. Merging opens a new row when spans collide.
  void InsertZOrder(TPlotLayoutObject& object, int desiredZOrder, TPlotInsertDirection direction);
  /// Closes the object's row unless another object shares it.
  void RemoveZOrder(const TPlotLayoutObject& object);
  void Rebuild();

 private:
  TObjects Peers(const TPlotLayoutObject& object) const;
  /// Turns every axis to the new direction and gives it a row there.
  void ReorientAxes();
  void Orient(TPlotLayoutObject& object) const;

  TObjects objects;
  std::array<TObjects, 4> sides;
  bool enabled = true;
  bool xyAxesReverse = false;
};
