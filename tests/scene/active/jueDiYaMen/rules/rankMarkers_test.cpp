/*
 * Checks how markers are woven into a ranking and when a row is shown at risk. Bare rows go
 * through markedRanking, and shapeOf flattens the result to numbers so that a whole list compares
 * in one line. markedState is tested on its own, with one row moved across the limits.
 */
#include "scene/active/jueDiYaMen/rules/rankMarkers.hpp"

#include <gtest/gtest.h>

namespace jueDiYaMen {
namespace {

// Builds rows that carry just a filler name and a rank, in the order given; nothing is sorted
// here.
std::vector<PersonRow> ranked(std::initializer_list<int64_t> ranks) {
  std::vector<PersonRow> rows;
  for (const int64_t rank : ranks) rows.push_back({.name = "p", .rank = rank});
  return rows;
}

// The list as ranks, with the markers by their kind: -1 an upper ellipsis, -2 a lower one, -3 the line, -4
// the final divider.
std::vector<int64_t> shapeOf(const std::vector<RankEntry>& list) {
  // Marker values start at 0 for the upper ellipsis, so -1 minus the value gives -1 to -4: the
  // line, value 2, becomes -3. Ranks in these tests are positive and cannot collide with them.
  std::vector<int64_t> shape;
  for (const RankEntry& entry : list)
    shape.push_back(entry.marker == Marker::none ? entry.row.rank : -1 - int64_t(entry.marker));
  return shape;
}

// The counts split the rows by position: 3 + 3 + 2 covers all eight.
TEST(JueDiYaMenRankMarkers, TheEllipsesStandBetweenTheTopTheOwnWindowAndTheTail) {
  const auto list =
      markedRanking(ranked({1, 2, 3, 40, 41, 42, 99, 100}), {.head = 3, .window = 3, .tail = 2});
  EXPECT_EQ(shapeOf(list), (std::vector<int64_t>{1, 2, 3, -1, 40, 41, 42, -2, 99, 100}));
  EXPECT_EQ(list[3].label, "前省略号");
  EXPECT_EQ(list[7].label, "后省略号");
}

// belowLine spares place 50, so the line follows it; fromLine takes place 50 too, so the line
// precedes it. With none, the number 50 is ignored.
TEST(JueDiYaMenRankMarkers, TheEliminationLineFollowsOrPrecedesItsRankByTheRule) {
  const std::vector<PersonRow> rows = ranked({48, 49, 50, 51, 52});
  const auto below = markedRanking(rows, {.head = 5, .outType = OutRule::belowLine, .line = 50});
  EXPECT_EQ(shapeOf(below), (std::vector<int64_t>{48, 49, 50, -3, 51, 52}));
  EXPECT_EQ(below[3].label, "淘汰线");
  const auto from = markedRanking(rows, {.head = 5, .outType = OutRule::fromLine, .line = 50});
  EXPECT_EQ(shapeOf(from), (std::vector<int64_t>{48, 49, -3, 50, 51, 52}));
  EXPECT_EQ(from[2].label, "淘汰线（包括该名次）");
  EXPECT_EQ(shapeOf(markedRanking(rows, {.head = 5, .outType = OutRule::none, .line = 50})),
            (std::vector<int64_t>{48, 49, 50, 51, 52}));
}

TEST(JueDiYaMenRankMarkers, OnceDecidedTheFinalLineEndsTheTopBeforeItsEllipsis) {
  const auto list = markedRanking(ranked({1, 2, 30, 31}), {.head = 2, .window = 2, .isDecided = true});
  EXPECT_EQ(shapeOf(list), (std::vector<int64_t>{1, 2, -4, -1, 30, 31}));
  EXPECT_EQ(list[2].label, "结束分割线");
}

TEST(JueDiYaMenRankMarkers, FromTheLineDownTheTopIsAtRiskUnlessAWindowOrTheEndIntervenes) {
  const RankParts parts{.head = 60, .outType = OutRule::fromLine, .line = 50};
  PersonRow row{.rank = 50, .state = RowState::safe};
  EXPECT_EQ(markedState(row, parts), RowState::atRisk);
  row.rank = 49;
  EXPECT_EQ(markedState(row, parts), RowState::safe);
  row.rank = 61;
  EXPECT_EQ(markedState(row, parts), RowState::safe);
  // Place 55 lies between the line at 50 and the head's end at 60, so it would be at risk by
  // itself. The window, and then the decision, is what leaves it safe.
  row.rank = 55;
  EXPECT_EQ(markedState(row, {.head = 60, .window = 5, .outType = OutRule::fromLine, .line = 50}),
            RowState::safe);
  EXPECT_EQ(markedState(row, {.head = 60, .outType = OutRule::fromLine, .line = 50, .isDecided = true}),
            RowState::safe);
  row.state = RowState::out;
  EXPECT_EQ(markedState(row, {.isDecided = true}), RowState::out);
}

}  // namespace
}  // namespace jueDiYaMen
