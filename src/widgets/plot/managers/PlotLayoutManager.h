#pragma once

#include <array>

#include "widgets/plot/objects/PlotLayoutObject.h"

enum TPlotQuadSide { iqsLeft, iqsTop, iqsRight, iqsBottom };
enum TPlotInsertDirection { iidMerge, iidBelow, iidAbove };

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

  TPlotLayoutObject DataViewHorz;
  TPlotLayoutObject DataViewVert;
  /// The two markers, then every layout object in the order of its arrival.
  const TObjects& Objects() const { return objects; }
  /// By row, then by start; visible or not.
  const TObjects& SideList(TPlotQuadSide side) const { return sides[side]; }
  /// The number of rows on a side.
  int UniqueCount(TPlotQuadSide side) const;
  int VisibleCount(TPlotQuadSide side) const;

  void NotificationInsert(TPlotLayoutObject& object);
  void NotificationRemove(TPlotLayoutObject& object);
  /// Puts the object into a row, or into a new row below or above it. Merging opens a new row when spans collide.
  void InsertZOrder(TPlotLayoutObject& object, int desiredZOrder, TPlotInsertDirection direction);
  /// Closes the object's row unless another object shares it.
  void RemoveZOrder(const TPlotLayoutObject& object);
  void Rebuild();

 private:
  TObjects Peers(const TPlotLayoutObject& object) const;
  void Orient(TPlotLayoutObject& object) const;

  TObjects objects;
  std::array<TObjects, 4> sides;
  bool enabled = true;
  bool xyAxesReverse = false;
};
