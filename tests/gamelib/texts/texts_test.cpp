/*
 * Checks the functions that turn numbers, awards and stages into the texts players read, along
 * with the merging of awards, the check of typed numbers and the return of points over time. They
 * are called directly, with no requests. Where a text depends on a table, the route data or the
 * clock, the test sets that first, and the one that names a wife logs in to have her.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/award.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/utf8.hpp"

namespace {

using namespace gFunc;
using GameTexts = GameTest;

TEST_F(GameTexts, AreasAreGroupedByTheirThresholds) {
  // Up to 5000 the number stands as it is. From 5001 it is split into groups, the first being 2500
  // wide: 7500 - 5000 = 2500 is its last area and 7501 starts the second. From 10001 the plain
  // number returns.
  const std::pair<int, const char*> cases[] = {{120, "120区"},      {5000, "5000区"}, {5001, "1服1区"},
                                               {7500, "1服2500区"}, {7501, "2服1区"}, {9844, "6服1区"},
                                               {10001, "10001区"}};
  for (const auto& [area, label] : cases) EXPECT_EQ(getPlatString(area), label);
  EXPECT_EQ(getPlatQu(5012), "1服12");
}

TEST_F(GameTexts, ALineHasItsOwnBaseAndName) {
  runtimeData::data().routeData = {{"other", {{"basecount", 10000}}}};
  serverData::setTable("linePlatConfig", Value::fromJson(R"([[2, "江南", 20000, 0], [3, "", 30000, 0]])"));
  EXPECT_EQ(getPlatString(10120), "120区");
  EXPECT_EQ(getPlatString(25001, 2), "江南-1服1区");
  EXPECT_EQ(getPlatStringWithoutLine(25001, 2), "1服1区");
  EXPECT_EQ(getPlatString(30007, 3), "7区");
  EXPECT_EQ(getPlatString(10120, 9), "10120区");
}

TEST_F(GameTexts, EqualAwardsMerge) {
  using enum Award::Kind;
  const Awards merged =
      conbineFormat({{player, 2, 5, 10}, {servant, 2, 5, 1}, {player, 2, 7, 5}, {servant, 2, 7, 1}});
  // Player awards merge although their IDs 5 and 7 differ, and the ID becomes 0. Servant awards
  // keep theirs and stay apart.
  EXPECT_EQ(merged, (Awards{{player, 2, 0, 15}, {servant, 2, 5, 1}, {servant, 2, 7, 1}}));
  EXPECT_EQ(getAwardToStr({Award::gold(10), Award::gold(5)}, "x"), "元宝x10、元宝x5");
  // Amounts of an answer merge held at the ends of the range.
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(conbineFormat({Award::gold(most), Award::gold(most)}), Awards{Award::gold(most)});
  // The smallest value is written as `-most - 1`, since its magnitude is one above `most`.
  EXPECT_EQ(conbineFormat({Award::gold(-most), Award::gold(-most)}), Awards{Award::gold(-most - 1)});
}

TEST_F(GameTexts, TheFullAwardTextNamesWhoseValueItIs) {
  walk("login");
  const Awards awards{Award::gold(10), {Award::Kind::wife, 1, 1, 5}};
  EXPECT_EQ(getAwardToStr(awards), "元宝+10、亲密度+5");
  EXPECT_EQ(getAwardToFullStr(awards, "×"), concat("元宝×10、", userModel::wife(1)->name, "亲密度×5"));
}

TEST_F(GameTexts, AStageBeyondTheMapIsTheLastOne) {
  serverData::setTable("map", Value::fromJson(R"([{"name": "清河"}, {"name": "柳林"}])"));
  serverData::setTable(
      "mapStronghold",
      Value::fromJson(R"([{"mapID": 1, "maxProgress": 6}, {"mapID": 2, "maxProgress": 8}])"));
  // The ID is read from the right in pairs of digits: 05, then 03, and 12 is what remains.
  EXPECT_EQ(splitMapDetailID(120305), (MapDetail{12, 3, 5}));
  EXPECT_EQ(getPointName("0010305"), "1.清河(三)");
  // Map 9 is beyond the two in the table, so the last map is named with its `maxProgress` of 8,
  // not with the stage in the ID.
  EXPECT_EQ(getPointName("0090101"), "2.柳林(八)");
}

TEST_F(GameTexts, TypedNumbersMustBeWholeAndPositive) {
  // The largest `int` is refused too, although it is whole and positive.
  for (const char* text : {"12.5", "0", "-3", "abc", "", "2147483647"}) EXPECT_FALSE(isCheck(text)) << text;
  EXPECT_TRUE(isCheck("42"));
  EXPECT_TRUE(isStringMatch("42", "[0-9]+"));
  // The pattern covers the whole text, but its group holds just 42, and that does not count as a
  // match.
  EXPECT_FALSE(isStringMatch("42a", "([0-9]+)a"));
}

TEST_F(GameTexts, PointsComeBackByWholeIntervals) {
  timelib::setCurTime(1250);
  // Of the 250 that have passed, two intervals of 100 are paid out, and the time moves to 1200, so
  // the remaining 50 count towards the next point.
  EXPECT_EQ(calPoint(1, 5, 1000, 100), (Points{3, 1200}));
  EXPECT_EQ(calPoint(1, 5, 1200, 100), (Points{1, 1200}));
  EXPECT_EQ(calPoint(4, 5, 1000, 100).points, 5);
  // Points above the limit are neither cut nor added to, and their time stays.
  EXPECT_EQ(calPoint(7, 5, 1000, 100), (Points{7, 1000}));
  constexpr int64_t least = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(calPoint(least, 5, 1000, 100), (Points{least + 2, 1200}));
  // The time passed would not fit in 64 bits here. The points are simply full and the time is the
  // current one.
  EXPECT_EQ(calPoint(1, 5, least, 100), (Points{5, 1250}));
}

TEST_F(GameTexts, ClientTablesGiveConditionsAndNames) {
  EXPECT_EQ(getSceneUnlockStr(14), "解锁20名门客");
  EXPECT_EQ(getSceneUnlockStr(999), "");
  for (int round = 0; round < 50; ++round) {
    // Characters are counted, not bytes, as a Chinese character takes several bytes in UTF-8.
    // Names are drawn repeatedly because they vary.
    const size_t length = utf8::characters(getName()).size();
    EXPECT_TRUE(length >= 2 && length <= 4);
  }
}

}  // namespace
