// The stand-in's white-lotus route: every march from the start reaches the boss, past points of every kind.
#include <set>

#include "server/whiteReligion/campaign.hpp"
#include "support/gameTest.hpp"

namespace server::whiteReligion {
namespace {

using WhiteReligionMap = GameTest;

TEST_F(WhiteReligionMap, EveryRouteLeadsFromItsStartToTheBossThroughEveryKind) {
  EXPECT_EQ(maxLevel(), 19) << "the boss stands on the last plate's third tier";
  for (int route = 1; route <= 8; ++route) {
    std::set<int> kinds;
    std::set<int64_t> seen;
    std::vector<Spot> ahead{startOf(route)};
    int bossLevel = 0;
    // Walks depth first, with ahead as the stack and seen keeping out spots where marches meet
    // again.
    while (!ahead.empty()) {
      const Spot spot = ahead.back();
      ahead.pop_back();
      if (!seen.insert(spot.id()).second) continue;
      // Rebuilding a spot from its id must keep the level; the test below also gets its spots from
      // ids alone.
      ASSERT_EQ(Spot::of(spot.id()).level, spot.level);
      const std::vector<Spot> next = nextSpots(spot);
      const int kind = pointKind(spot);
      kinds.insert(kind);
      // Stays 0 when the boss is never reached, which fails the check after the loop.
      if (kind == boss) bossLevel = spot.level;
      // Only the boss may end a march.
      ASSERT_TRUE(!next.empty() || kind == boss) << spot.id() << " leads nowhere";
      for (const Spot& step : next) {
        EXPECT_GT(step.level, spot.level) << "never backwards: " << spot.id() << " to " << step.id();
        EXPECT_EQ(step.route, route);
        ahead.push_back(step);
      }
    }
    EXPECT_EQ(bossLevel, maxLevel()) << route;
    EXPECT_EQ(kinds.size(), 10u) << "the start and the nine kinds, on route " << route;
  }
}

TEST_F(WhiteReligionMap, ThePointsAheadAreRevealedWithTheirKinds) {
  const Value rows = revealed(startOf(1));
  // With no rows, the loop below would pass without checking anything.
  ASSERT_FALSE(rows.empty());
  for (const Value& row : rows) {
    const Spot spot = Spot::of(row[1].integer());
    EXPECT_LE(spot.plate, 2) << "the own plate and the next";
    // The kind is in the hundreds: the integer division drops the last two digits, so 305 would
    // give 3.
    EXPECT_EQ(row[2].integer() / 100, pointKind(spot));
  }
}

}  // namespace
}  // namespace server::whiteReligion
