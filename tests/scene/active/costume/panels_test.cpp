/*
 * Checks the arithmetic behind the costume panels with no screen running: the length and pace of
 * the strip's roll, the places of the heads in their grid, the scroll to a drawn row, and the
 * visit record that starts again with a later event.
 */
#include <gtest/gtest.h>

#include "scene/active/costume/roll.hpp"
#include "scene/active/costume/visitRecord.hpp"

namespace costume {
namespace {

// Ids run from 1 to rows and all have kind 2, so on the strip each fashion's number equals its id.
std::vector<FashionRow> stripOf(int rows) {
  std::vector<FashionRow> configured;
  for (int id = 1; id <= rows; ++id) configured.push_back({id, 2});
  return getClothList(configured).rows;
}

TEST(CostumePanels, RollMakesTwoRoundsAndStopsAtTheDrawnFashion) {
  const auto five = stripOf(5);  // centre 8 holds number 1, then 2, 3, 4, 5
  // Two rounds of 5 are 10 steps and bring number 1 back to the centre. Number 4 lies three places
  // further, hence 13.
  EXPECT_EQ(rollSteps(five, 8, 1), 10);
  EXPECT_EQ(rollSteps(five, 8, 4), 13);
  EXPECT_EQ(rollSteps(five, 8, 99), 10);  // not on the strip
  EXPECT_EQ(rollSteps(stripOf(1), 2, 1), 2);
}

TEST(CostumePanels, RollSlowsOverItsLastRound) {
  // The expected values fit a steady 80 and 1 up to the last `rows` steps, which then rise by 420
  // and 499 divided by steps - rows. Ten steps of 5 rows rise by 84, from 164 to 500. Thirteen
  // rise by 52.5, from 132.5 to 80 + 5 * 52.5 = 342.5, so that roll ends before reaching 500.
  struct Case {
    int steps, rows;
    RollStep fifthLast, last;
  } cases[] = {
      {10, 5, {164, 100.8}, {500, 500}},
      {13, 5, {132.5, 63.375}, {342.5, 312.875}},
      {2, 1, {80, 1}, {500, 500}},
  };
  for (const Case& each : cases) {
    const auto timings = rollTimings(each.steps, each.rows);
    ASSERT_EQ(timings.size(), static_cast<size_t>(each.steps));
    EXPECT_EQ(timings.front().time, 80) << each.steps;
    EXPECT_EQ(timings.front().delay, 1) << each.steps;
    // A roll shorter than five steps gives its first step here, which keeps the index from running
    // below zero.
    const RollStep& fifthLast = timings[timings.size() - std::min<size_t>(5, timings.size())];
    EXPECT_DOUBLE_EQ(fifthLast.time, each.fifthLast.time) << each.steps;
    EXPECT_DOUBLE_EQ(fifthLast.delay, each.fifthLast.delay) << each.steps;
    EXPECT_DOUBLE_EQ(timings.back().time, each.last.time) << each.steps;
    EXPECT_DOUBLE_EQ(timings.back().delay, each.last.delay) << each.steps;
  }
}

// The face change's grid as its layout measures it.
const GridPitch pitch{.first = {98, 70},
                      .step = {180, 160},
                      .perRow = 4,
                      .limitedHeader = 50,
                      .afterLimited = 180,
                      .normalHeader = 40,
                      .limitedCentre = 370,
                      .limitedGap = 25,
                      .windowHeight = 440,
                      .lastRowAbove = 90};

TEST(CostumePanels, HeadsFourToARowLimitedFirst) {
  // The last argument acts as a head's width: 100 plus the gap of 25 puts centres 125 apart, and
  // the outer two of four stand one and a half of these from the middle.
  const GridPlaces both = placeHeads(pitch, 5, 6, 100);
  ASSERT_EQ(both.limited.size(), 5u);
  // The first limited row is centred anew on 370, 25 apart.
  EXPECT_DOUBLE_EQ(both.limited[0].x, 370 - 1.5 * 125);
  EXPECT_DOUBLE_EQ(both.limited[3].x, 370 + 1.5 * 125);
  EXPECT_EQ(both.limited[0].y, 120);
  // The second limited row is not centred anew but keeps the grid's own first column.
  EXPECT_EQ(both.limited[4].x, 98);
  EXPECT_EQ(both.limited[4].y, 280);
  // The header of 50 and two rows of 160.
  EXPECT_EQ(both.backingHeight, 370);
  EXPECT_EQ(both.normalHeader, 420);
  // The last limited row at 280, plus 180 and 40; the second normal row follows 160 lower, at 660.
  EXPECT_EQ(both.normal[0].y, 500);
  EXPECT_EQ(both.normal[3].x, 98 + 3 * 180);
  EXPECT_EQ(both.normal[5].y, 660);

  const GridPlaces three = placeHeads(pitch, 3, 2, 100);
  EXPECT_EQ(three.backingHeight, 210);
  EXPECT_DOUBLE_EQ(three.limited[1].x, 370);
  EXPECT_EQ(three.normalHeader, 260);
  EXPECT_EQ(three.normal[0].y, 340);

  // Without limited heads the normal ones start at the grid's own first place. The normal header
  // needs both kinds, so it is missing here and also when there are no normal heads.
  const GridPlaces normalOnly = placeHeads(pitch, 0, 2, 100);
  EXPECT_EQ(normalOnly.backingHeight, 0);
  EXPECT_FALSE(normalOnly.normalHeader);
  EXPECT_EQ(normalOnly.normal[0].x, 98);
  EXPECT_EQ(normalOnly.normal[0].y, 70);
  EXPECT_FALSE(placeHeads(pitch, 3, 0, 100).normalHeader);
}

// The three heights are those of the drawn, the first and the last row. The last row is brought to
// 440 - 90 = 350, so it scrolls by 350 - 660 = -310; a middle row goes to half the window, 220 -
// 500 = -280. If the first row is also the last, nothing moves.
TEST(CostumePanels, ScrollBringsTheDrawnRowIntoSight) {
  EXPECT_EQ(scrollTarget(pitch, 70, 70, 70), 0);        // one row
  EXPECT_EQ(scrollTarget(pitch, 660, 120, 660), -310);  // the last row stands at 350
  EXPECT_EQ(scrollTarget(pitch, 500, 120, 660), -280);  // a middle row at 220
}

// The first cell tells which event the record belongs to. A higher value, 600 after 500, clears
// the other cells, while an equal or lower one leaves the record untouched.
TEST(CostumePanels, ALaterEventStartsTheRecordAgain) {
  const VisitRecord fresh = VisitRecord::from(Value::fromJson("[0, 0, 0, 0]")).forEvent(500);
  EXPECT_EQ(fresh.toValue(), Value::fromJson("[500, 0, 0, 0]"));
  const VisitRecord seen{500, true, 1, 2};
  EXPECT_EQ(seen.forEvent(500).toValue(), Value::fromJson("[500, 1, 1, 2]"));
  EXPECT_EQ(seen.forEvent(400).toValue(), Value::fromJson("[500, 1, 1, 2]"));
  EXPECT_EQ(seen.forEvent(600).toValue(), Value::fromJson("[600, 0, 0, 0]"));
}

}  // namespace
}  // namespace costume
