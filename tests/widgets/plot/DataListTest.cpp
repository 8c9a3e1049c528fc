/*
 * Checks the plot's data lists through the calls they share. The typed suite feeds each of four
 * kinds the same whole-number x with y ten times as large, so one set of expectations serves them
 * all. The plain tests then put the kinds side by side, to show which values a point holds itself
 * and which are read from the list's stored defaults.
 */
#include "support/ui/Input.h"
#include "widgets/plot/data/PlotDataLists.h"

namespace {

using Values = std::vector<double>;

/// The same rules hold for every kind of list.
template <class List>
class DataListTest : public testing::Test {
 protected:
  // Steps x by one because the interval list computes x from its first value and a spacing, and
  // could not give back uneven ones. Add returns the newest point's index, which is the last one
  // even when a full ring has just dropped its oldest.
  void Feed(int first, int last) {
    for (int x = first; x <= last; ++x) {
      const int index = list.Add(x, 10 * x);
      EXPECT_EQ(index, list.Count() - 1);
    }
  }
  // Checking y against x here proves that both values of a point moved together through every
  // wrap, deletion and resize.
  Values Held() const {
    Values xs;
    for (int i = 0; i < list.Count(); ++i) {
      xs.push_back(list.GetX(i));
      EXPECT_EQ(list.GetY(i), 10 * xs.back());
    }
    return xs;
  }
  void WrapRingOfThree() {
    list.SetRingBufferSize(3);
    Feed(1, 5);
  }

  List list;
};

using Kinds = testing::Types<TPlotDataNullList, TPlotDataFullList, TPlotDataCompactList, TPlotDataCompactIntervalList>;
TYPED_TEST_SUITE(DataListTest, Kinds);

TYPED_TEST(DataListTest, GrowsAndGivesItsStorageBack) {
  this->list.SetRingBufferSize(0);
  this->Feed(1, 100);
  // Pins the growth steps: 100 points leave room for 18 more.
  EXPECT_EQ(this->list.Capacity(), 118);
  this->list.DeletePoints(98);
  EXPECT_EQ(this->Held(), (Values{99, 100}));
  this->list.Clear();
  EXPECT_EQ(this->list.MemoryUsed(), 0);
}

TYPED_TEST(DataListTest, ARingKeepsTheNewestInOrderThroughDeletingAndResizing) {
  this->WrapRingOfThree();
  EXPECT_EQ(this->Held(), (Values{3, 4, 5}));
  // Deleting takes the oldest, leaving 4 and 5. Then 6 fills the ring and 7 pushes out 4.
  this->list.DeletePoints(1);
  this->Feed(6, 7);
  EXPECT_EQ(this->Held(), (Values{5, 6, 7}));
  // A larger capacity widens the ring without ending it: 8 takes the new fourth place and 9 pushes
  // out 5.
  this->list.SetCapacity(4);
  this->Feed(8, 9);
  EXPECT_EQ(this->Held(), (Values{6, 7, 8, 9}));
  this->list.SetCount(2);
  this->list.SetRingBufferSize(1);
  this->Feed(8, 8);
  EXPECT_EQ(this->Held(), Values{8});
}

TYPED_TEST(DataListTest, EndingARingEmptiesItOnlyIfItWrapped) {
  this->WrapRingOfThree();
  // After a wrap the storage goes too. The ring begun below holds just two of its three points, so
  // ending it keeps them and the list grows on.
  this->list.SetRingBufferSize(0);
  EXPECT_EQ(this->list.Capacity(), 0);
  this->list.SetRingBufferSize(3);
  this->Feed(1, 2);
  this->list.SetRingBufferSize(0);
  this->Feed(3, 4);
  EXPECT_EQ(this->Held(), (Values{1, 2, 3, 4}));
  this->list.SetRingBufferSize(2);
  // Capacity 0 empties the list and ends the ring as well: three points then stay, where a ring of
  // two would hold 2 and 3.
  this->list.SetCapacity(0);
  this->Feed(1, 3);
  EXPECT_EQ(this->Held(), (Values{1, 2, 3}));
}

TYPED_TEST(DataListTest, RefusesBadIndexesAndSizesWithoutAChange) {
  auto& list = this->list;
  this->WrapRingOfThree();
  for (int index : {-1, 3}) EXPECT_EQ(ErrorOf([&] { list.GetY(index); }), "Index out of Bounds");
  for (int size : {-1, list.MaxDataPoints() + 1}) {
    EXPECT_THROW(list.SetCapacity(size), EException);
    EXPECT_THROW(list.SetRingBufferSize(size), EException);
  }
  // A count of 4 exceeds the capacity of 3, and a deletion of 4 exceeds the three points held.
  for (int size : {-1, 4}) {
    EXPECT_THROW(list.SetCount(size), EException);
    EXPECT_THROW(list.DeletePoints(size), EException);
  }
  EXPECT_EQ(this->Held(), (Values{3, 4, 5}));
}

TEST(DataListKinds, KeepWhatTheyHaveRoomFor) {
  TPlotDataNullList standard;
  TPlotDataFullList full;
  TPlotDataCompactList compact;
  for (TPlotDataCustomList* list : std::initializer_list<TPlotDataCustomList*>{&standard, &full, &compact}) {
    list->Stored.MarkerVisible = true;
    list->Add(0.1, 2, true, false);
    list->SetEmpty(0, true);
    list->Set(0, &TPlotPointStyle::MarkerStyle, ipmsCharacter);
    list->Set(0, &TPlotPointStyle::TraceLineColor, clRed);
    list->Set(0, &TPlotHighLow::Open, 4);
    // Changed after Add, to tell copies from defaults: a point with its own marker flag still
    // reads true, while the compact list reads false.
    list->Stored.MarkerVisible = false;
    list->Stored.TraceLineColor = clBlue;
  }
  const auto kept = [](const TPlotDataCustomList& list) {
    const TPlotPointStyle style = list.GetStyle(0);
    return std::tuple(list.DataPointSize(), list.GetPoint(0), style.MarkerVisible, style.MarkerStyle,
                      style.TraceLineColor, list.GetHighLow(0).Open);
  };
  EXPECT_EQ(kept(standard), std::tuple(24, TPlotDataPoint{0.1, 2, true, true}, true, ipmsCharacter, clBlue, 0));
  EXPECT_EQ(kept(full), std::tuple(144, TPlotDataPoint{0.1, 2, true, true}, true, ipmsCharacter, clRed, 4));
  EXPECT_EQ(kept(compact), std::tuple(8, TPlotDataPoint{0.1f, 2}, false, ipmsCircle, clBlue, 0));
  // Each list holds one point, so these two kinds refuse to delete their whole content this way.
  // The interval list below accepts it.
  EXPECT_EQ(ErrorOf([&] { standard.DeletePoints(1); }), "Delete size out of Range");
  EXPECT_EQ(ErrorOf([&] { full.DeletePoints(1); }), "Delete Size Out Of Range");
}

TEST(DataListKinds, EachValueOfAPointHasItsOwnAccessors) {
  TPlotDataNullList standard;
  TPlotDataFullList full;
  for (TPlotDataCustomList* list : std::initializer_list<TPlotDataCustomList*>{&standard, &full}) {
    list->SetStoredBarWidth(1.5);
    list->SetStoredMarkerSize(7);
    list->Add(1, 2, false, true);
    list->SetClose(0, 5);
    list->SetBarWidth(0, 2.5);
    list->SetMarkerStyle(0, ipmsCross);
    list->SetNull(0, true);
    list->SetStoredMarkerSize(9);
  }
  const auto read = [](const TPlotDataCustomList& list) {
    double x, y;
    bool empty, null;
    list.GetXYEmptyNull(0, x, y, empty, null);
    return std::tuple(x, y, empty, null, list.GetClose(0), list.GetBarWidth(0), list.GetMarkerStyle(0),
                      list.GetMarkerSize(0), list.StoredMarkerSize());
  };
  // The standard list has no place for close, bar width or marker size, so it gives 0 and the
  // stored 1.5 and 9. The full list copied size 7 at Add and keeps it when the default becomes 9.
  EXPECT_EQ(read(standard), std::tuple(1, 2, true, true, 0, 1.5, ipmsCross, 9, 9));
  EXPECT_EQ(read(full), std::tuple(1, 2, true, true, 5, 2.5, ipmsCross, 7, 9));
  EXPECT_EQ(ErrorOf([&] { standard.GetMarkerStyle(1); }), "Index out of Bounds");
}

TEST(DataListKinds, TheIntervalListComputesX) {
  TPlotDataCompactIntervalList list;
  // The first two points set the interval, 12 - 10 = 2. The 99 is not kept: the third x is 10 + 2
  // * 2 = 14, and moving the first to 20 makes it 24.
  for (double x : {10, 12, 99}) list.Add(x, 0);
  EXPECT_EQ(list.GetX(2), 14);
  list.SetX(0, 20);
  EXPECT_EQ(list.GetX(2), 24);
  EXPECT_THROW(list.SetX(1, 0), EException);
  list.DeletePoints(3);
  EXPECT_EQ(list.Count(), 0);
  list.Clear();
  EXPECT_EQ(list.Interval(), -1);
}

}  // namespace
