#pragma once

#include <vector>

#include "platform/Control.h"

/// A vertical level meter: a column of segments in three zones, the first at the top. Each zone has an unlit colour
/// and a lit one (LFirstColor and so on). Position lights the segments from the bottom, all of them at Max.
class LProgressBar : public TControl {
  Q_OBJECT
  PUBLISHED_THEN(int, FirstNum, Rebuild(), 1)
  PUBLISHED_THEN(int, SecondNum, Rebuild(), 1)
  PUBLISHED_THEN(int, ThirdNum, Rebuild(), 3)
  PUBLISHED_THEN(TColor, FirstColor, UnlightZone(First), clMaroon)
  PUBLISHED_THEN(TColor, SecondColor, UnlightZone(Second), clOlive)
  PUBLISHED_THEN(TColor, ThirdColor, UnlightZone(Third), clGreen)
  PUBLISHED(TColor, LFirstColor, clRed)
  PUBLISHED(TColor, LSecondColor, clYellow)
  PUBLISHED(TColor, LThirdColor, clLime)
  // A new range or zone size lights nothing until the position next changes.
  PUBLISHED_THEN(int, Max, , 100)
  PUBLISHED_THEN(int, Min, , 0)
  PUBLISHED_WITH_SETTER(int, Position, 0)
  DECLARED_DEFAULT(Color, clBlack)

  explicit LProgressBar(QWidget* parent = nullptr);

  // Segments count from 0 at the top.
  int SegmentCount() const { return static_cast<int>(segments.size()); }
  TColor SegmentColor(int index) const;
  /// With the segment's outline, which it shares with its neighbours.
  TRect SegmentRect(int index) const;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  enum Zone { First, Second, Third };
  struct Segment {
    Zone InZone;
    bool Lit = false;
  };

  void Rebuild();
  void UnlightZone(Zone zone);
  int LitCount() const;

  std::vector<Segment> segments;
};
