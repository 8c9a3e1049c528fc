#pragma once

#include <array>
#include <vector>

#include "widgets/plot/objects/PlotCharUnits.h"

class TCanvas;
class TPlotChannelCustom;
class TPlotLegend;

/// One channel's entry in a legend.
struct TPlotLegendItem {
  TPlotChannelCustom* Channel;
  std::array<QString, 10> Texts = {};  // by TPlotLegendLayout::TColumnKind
  int MaxHeight = 0;                   // of its name, which may take several lines
  // Only from FirstShown to LastShown: where it stands, and its row and stack of items, both counted from 1.
  int ALeft = 0;
  int ATop = 0;
  int ARow = 0;
  int ACol = 0;

  TPoint Position() const { return {ALeft, ATop}; }
};

/// Where a legend's items go, and what they say. It is made for one paint and holds channels no longer than that.
class TPlotLegendLayout {
 public:
  /// The columns of one item, from left to right.
  enum TColumnKind { Line, Marker, Name, XName, YName, XValue, YValue, YMax, YMin, YMean, ColumnCount };

  struct TColumn {
    bool Shown = false;
    QString Caption = {};
    int Start = 0;  // from the item's left
    int Width = 0;
  };

  static_assert(ColumnCount == std::tuple_size_v<decltype(TPlotLegendItem::Texts)>);

  TPlotLegendLayout(const TPlotLegend& legend, TCanvas& canvas);

  /// The part of an item's row that one column takes.
  TRect CellRect(TPoint item, TColumnKind kind, int height) const;

  std::array<TColumn, ColumnCount> Columns;
  std::vector<TPlotLegendItem> Items;
  /// The left edge of each stack of items.
  std::vector<int> StackLefts;
  TRect TitlesRect;
  TRect ItemsRect;
  int FirstShown = 0;
  int LastShown = -1;
  bool Scrolls = false;
  int RequiredWidth = 0;
  int RequiredHeight = 0;

 private:
  int Count() const { return static_cast<int>(Items.size()); }
  void ChooseColumns();
  void AddItem(TPlotChannelCustom& channel);
  QString TextOf(const TPlotChannelCustom& channel, TColumnKind kind) const;
  void MeasureNames(TCanvas& canvas);
  void MeasureColumns();
  int TextRoom(const TPlotLegendItem& item, TColumnKind kind) const;
  void LineUpColumns();
  void ChooseCounts();
  void PlaceItems();

  const TPlotLegend& legend;
  TPlotMargins margins;
  int rowSpacing;
  int wrapSpacing;
  int itemWidth = 0;
  int itemHeight = 0;
  int stacks = 1;
  int rows = 1;
};
