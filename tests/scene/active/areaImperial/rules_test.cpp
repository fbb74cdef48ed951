/*
 * Checks the field's arithmetic and the reading of server cells by direct calls, without login or
 * screen. A chosen layer and a layer count make a window, from which the first two tests ask rows,
 * jump target and growth. The rest covers picker, prices, poll pace, ranking, dug blocks and
 * request codes.
 */
#include "scene/active/areaImperial/fieldWindow.hpp"
#include "scene/active/areaImperial/release.hpp"
#include "scene/active/areaImperial/rows.hpp"
#include "support/gameTest.hpp"

namespace areaImperial {
namespace {

struct WindowCase {
  int chosen, layers;
  int firstLayer, lastLayer;  // of the rows a rebuild appends; 0 is the surface
  int topLayer;               // in the row a jump brings to the top
  int pulledTo;
};

// Rows count from 1. Past layer 50 a window begins 49 layers above the chosen one: for 120, row 1
// holds 71 and row 50 holds 120. Up to layer 50 it begins with the surface, so layer n is in row n
// + 1. Near the bottom it is shorter: 431 to 500 is 70 rows.
TEST(AreaImperialRules, TheFieldHoldsAWindowOfAHundredRowsAroundTheChosenLayer) {
  for (const WindowCase& c : std::initializer_list<WindowCase>{
           {1, 500, 0, 99, 0, 1},     // the surface at the top
           {50, 500, 0, 99, 49, 1},   // the last window with the surface
           {51, 500, 2, 101, 50, 2},  // layer 50 on top, 51 beneath it
           {120, 500, 71, 170, 119, 71},
           {71, 500, 22, 121, 70, 22},  // after a pull-down from 120
           {1, 30, 0, 30, 0, 1},        // a shallow field: all of it
           {480, 500, 431, 500, 479, 431},
           {500, 500, 451, 500, 499, 451},
       }) {
    const FieldWindow window{c.chosen, c.layers};
    const int rows = window.firstRows();
    EXPECT_EQ(window.layerOf(1), c.firstLayer) << c.chosen;
    EXPECT_EQ(window.layerOf(rows), c.lastLayer) << c.chosen;
    EXPECT_EQ(window.layerOf(window.jumpTopRow()), c.topLayer) << c.chosen;
    EXPECT_EQ(window.layerOf(window.jumpTopRow() + 1), c.chosen) << "the chosen layer beneath the top";
    EXPECT_LE(window.jumpTopRow(), rows) << "the row to scroll to exists";
    EXPECT_EQ(window.pulledDown(), c.pulledTo) << c.chosen;
    EXPECT_EQ(window.rowOf(c.chosen), window.jumpTopRow() + 1);
  }
}

// The second argument is the number of rows already appended; 0 means that none is to follow. The
// surface and 102 layers make 103 rows.
TEST(AreaImperialRules, TheWindowGrowsOneLayerAtATimeFromRowAHundredToTheDeepest) {
  const FieldWindow window{1, 102};
  EXPECT_EQ(window.grownRow(99, 100), 0) << "above row 100 nothing grows";
  EXPECT_EQ(window.grownRow(100, 100), 101);
  EXPECT_EQ(window.grownRow(100, 101), 0) << "appended already";
  EXPECT_EQ(window.grownRow(102, 102), 103);
  EXPECT_EQ(window.grownRow(103, 103), 0) << "layer 102 is the last";
  EXPECT_EQ(window.layerOf(103), 102);
  const FieldWindow deep{120, 200};
  EXPECT_EQ(deep.grownRow(100, 100), 101);
  EXPECT_EQ(deep.layerOf(130), 200);
  EXPECT_EQ(deep.grownRow(130, 130), 0);
}

// The product is rounded up, then held to the field: 0.501 of 200 is 100.2 and gives 101. Without
// layers the lower bound of 1 wins.
TEST(AreaImperialRules, ThePickerStaysWithinTheField) {
  for (const auto& [share, layers, value] :
       std::initializer_list<std::tuple<double, int, int>>{{0.0, 200, 1},
                                                           {0.5, 200, 100},
                                                           {0.501, 200, 101},
                                                           {1.0, 200, 200},
                                                           {1.7, 200, 200},
                                                           {-0.3, 200, 1},
                                                           {0.9, 1, 1},
                                                           {0.0, 0, 1}})
    EXPECT_EQ(pickedLayer(share, layers), value) << share << " of " << layers;
}

// The first argument counts the digs already bought, so the price is (count + 1) times the base. A
// negative base costs 0, and an overflowing product stays at the largest value.
TEST(AreaImperialRules, ABoughtDigCostsItsPlaceTimesTheBase) {
  EXPECT_EQ(digPrice(0, 50), 50);
  EXPECT_EQ(digPrice(2, 50), 150) << "the third";
  EXPECT_EQ(digPrice(3, 0), 0);
  EXPECT_EQ(digPrice(1, -20), 0);
  EXPECT_EQ(digPrice(9'223'372'036'854'775'807, 50), 9'223'372'036'854'775'807) << "beyond the range";
}

// The cap leaves room for the surface row: 2147483647 + 1 would not fit a 32-bit int.
TEST(AreaImperialRules, AnAbsurdLayerCountStillLeavesRowsToCount) {
  const DigStatus status = DigStatus::from(Value::fromJson("[1, 2, 3, 4, 5, 2147483647, 0, 50]"));
  EXPECT_EQ(status.layers, DigStatus::mostLayers);
  const FieldWindow window{1, status.layers};
  EXPECT_EQ(window.lastRow(), DigStatus::mostLayers + 1);
  EXPECT_EQ(window.firstRows(), 100);
}

// 10 ends the first row and begins the second, so the later one gives 4. Outside every row the
// pace is 5.
TEST(AreaImperialRules, ThePollTakesTheLastRowWithBothEndsIncluded) {
  const std::vector<boss::RefreshRow> rows{{0, 10, 2}, {10, 50, 4}};
  EXPECT_EQ(pollPace(rows, 10), 4);
  EXPECT_EQ(pollPace(rows, 0), 2);
  EXPECT_EQ(pollPace(rows, 50), 4);
  EXPECT_EQ(pollPace(rows, 60), 5);
  EXPECT_EQ(pollPace({}, 30), 5);
}

// At 100 points each, key 3 puts area 2 before area 1 with key 5.
TEST(AreaImperialRules, ServersRankByScoreThenByTheLowerTieBreak) {
  std::vector<ServerScore> rows{{1, 100, 5}, {2, 100, 3}, {3, 300, {}}, {4, 50, 1}};
  sortServers(rows);
  std::vector<int64_t> areas;
  for (const ServerScore& row : rows) areas.push_back(row.area);
  EXPECT_EQ(areas, (std::vector<int64_t>{3, 2, 1, 4}));
  std::vector<ServerScore> missing{{1, 100, 5}, {2, 100, {}}};
  sortServers(missing);
  EXPECT_EQ(missing[0].area, 1) << "without both keys they keep their order";
}

// The first two cells together find a block. markTaken fills in a row that exists and adds none.
TEST(AreaImperialRules, ABlockIsUndugUntilItsRowComesAndTakesItsTaker) {
  std::vector<GridRow> grid{GridRow::from(Value::fromJson(R"([2, 7, 3, 0, "", 0, 0, 0])"))};
  EXPECT_FALSE(isExistOpen(grid, 3, 7));
  ASSERT_TRUE(isExistOpen(grid, 2, 7));
  EXPECT_FALSE(isExistOpen(grid, 2, 7)->isTaken());
  grid.push_back(GridRow::from(Value::fromJson(R"([4, 1, 9, 8801, "林婉儿", 0, 0, 6])")));
  EXPECT_EQ(isExistOpen(grid, 4, 1)->takerArea, 6);
  markTaken(grid, 2, 7, 3, 501, "柳青");
  markTaken(grid, 5, 5, 3, 501, "柳青");
  EXPECT_EQ(isExistOpen(grid, 2, 7)->takerName, "柳青");
  EXPECT_FALSE(isExistOpen(grid, 5, 5)) << "no row, no block";
}

TEST(AreaImperialRules, TheReleasesShareTheLastFourDigitsOfEachCode) {
  EXPECT_EQ(firstRelease.code(mainEntry), "080100_RC");
  EXPECT_EQ(firstRelease.code(restore), "080113_RC");
  EXPECT_EQ(secondRelease.code(dig), "180102_GC");
  EXPECT_EQ(secondRelease.code(buyDig), "180111_GC");
}

}  // namespace
}  // namespace areaImperial
