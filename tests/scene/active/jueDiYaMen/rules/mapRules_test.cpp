#include "scene/active/jueDiYaMen/rules/mapRules.hpp"

#include <gtest/gtest.h>

#include "scene/active/jueDiYaMen/rules/rows.hpp"

namespace jueDiYaMen::allianceMap {
namespace {

TEST(JueDiYaMenMap, TenAlliancesToAPageAndTheSlotCountsOnFromEachPage) {
  EXPECT_EQ(pageCount(0), 0);
  EXPECT_EQ(pageCount(10), 1);
  EXPECT_EQ(pageCount(11), 2);
  EXPECT_EQ(slotOf(1), 1);
  EXPECT_EQ(slotOf(10), 10);
  EXPECT_EQ(slotOf(11), 1);
  EXPECT_EQ(slotOf(28), 8);
}

TEST(JueDiYaMenMap, TheBuildingGrowsWithStrengthAndLiesInRuinsWithoutSurvivors) {
  struct Case {
    Value strength;
    int64_t survivors;
    int building;
  };
  for (const Case& c : std::initializer_list<Case>{
           {5000000000, 1, 1},
           {5000000001, 1, 2},
           {5000000000.5, 1, 2},  // read as a number, a fraction above the bound counts
           {"5000000000.5", 1, 2},
           {10000000000, 1, 2},
           {10000000000.25, 1, 3},
           {10000000001, 1, 3},
           {"强", 3, 1},  // a strength that is no number reads as 0
           {20000000000, 0, 0},
       }) {
    // Field 6 carries the strength in the first release.
    const AllianceRow row = AllianceRow::from(Value::list({1, "青云盟", 0, 40, 77, c.strength, "3_6"}), 6);
    EXPECT_EQ(buildingClass(row.strength, c.survivors), c.building)
        << c.strength.toJson() << " with " << c.survivors;
  }
}

TEST(JueDiYaMenMap, TheMapCentresTheOwnBuildingWithinItsEnds) {
  struct Case {
    int index, alliances;
    double centring, target;
  };
  for (const Case& c : std::initializer_list<Case>{
           {8, 10, 250, 0},        // slot 8 of the first page: within half a screen of the left end
           {4, 10, 0, 0},          // the middle of the first page
           {11, 11, 500, -500},    // slot 1 of page 2
           {21, 30, 1250, -1250},  // slot 1 of page 3
           {30, 30, 1750, -1500},  // slot 10 of the last page clamps to the right end
       }) {
    EXPECT_EQ(centringOffset(c.index), c.centring) << c.index;
    EXPECT_EQ(targetOffset(c.index, c.alliances), c.target) << c.index << " of " << c.alliances;
  }
}

// A list without the own alliance: the first release goes back to the first seat, the second keeps the last.
TEST(JueDiYaMenMap, OnlyTheSecondReleaseKeepsTheOwnIndexWhenNoRowIsTheOwn) {
  struct Case {
    std::optional<int> found;
    int before;
    bool keepsLast;
    int index;
  };
  for (const Case& c : std::initializer_list<Case>{
           {12, 3, true, 12},
           {12, 3, false, 12},
           {std::nullopt, 14, true, 14},
           {std::nullopt, 14, false, 1},
           {std::nullopt, 1, true, 1},
       }) {
    EXPECT_EQ(ownIndexAfter(c.found, c.before, c.keepsLast), c.index)
        << c.found.value_or(0) << " before " << c.before << " keeps " << c.keepsLast;
  }
  // Kept at 14 of 20, the map still scrolls to the second page.
  EXPECT_EQ(targetOffset(ownIndexAfter(std::nullopt, 14, true), 20), -750);
}

}  // namespace
}  // namespace jueDiYaMen::allianceMap
