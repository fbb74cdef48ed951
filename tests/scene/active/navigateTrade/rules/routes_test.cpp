/*
 * Checks how a route line's shape is laid out as a row of dashes and that the lines join into one
 * ring of 35 cities. A shape pins its first, bend and last dash to charted points, and the other
 * dashes are spread between them. The tests use both the real table and small straight shapes
 * whose answers can be worked out by hand.
 */
#include <cmath>
#include <set>

#include "scene/active/navigateTrade/rules/routeTable.hpp"
#include "support/gameTest.hpp"

namespace navigateTrade {
namespace {

double distance(::Point a, ::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

class Routes : public GameTest {};

TEST_F(Routes, DashesLieOnTheThreeChartedPointsAndSpreadEvenly) {
  for (const RouteLine& line : routeLines()) {
    const RouteShape& shape = line.shape;
    const std::vector<Dash> dashes = layDashes(shape);
    ASSERT_EQ(static_cast<int>(dashes.size()), shape.dashCount) << line.cityID;
    EXPECT_EQ(dashes.front().at, shape.first) << line.cityID;
    // bendDash counts from 1 and the vector from 0.
    EXPECT_EQ(dashes[shape.bendDash - 1].at, shape.bend) << line.cityID;
    EXPECT_EQ(dashes.back().at, shape.last) << line.cityID;
    for (size_t i = 1; i < dashes.size(); ++i) {
      const double gap = distance(dashes[i - 1].at, dashes[i].at);
      // A wrong bendDash shows up here: one side of the bend gets crowded and the other stretched.
      EXPECT_GE(gap, 22) << line.cityID << " d" << i;
      EXPECT_LE(gap, 74) << line.cityID << " d" << i;
    }
  }
}

TEST_F(Routes, DashesPointAlongTheRoute) {
  // Due east, then bending down: a y-down frame turns clockwise with positive degrees.
  const std::vector<Dash> dashes = layDashes({{0, 0}, 2, {50, 0}, {100, 0}, 3});
  for (const Dash& dash : dashes) EXPECT_NEAR(dash.rotation, 0, 1e-9);
  EXPECT_NEAR(dashes[1].at.x, 50, 1e-9);
  const std::vector<Dash> west = layDashes({{100, 0}, 2, {50, 0}, {0, 0}, 3});
  // Due west may come out as 180 or -180, which are the same direction.
  EXPECT_NEAR(std::abs(west[1].rotation), 180, 1e-9);
  const std::vector<Dash> down = layDashes({{0, 0}, 3, {0, 60}, {0, 90}, 4});
  EXPECT_NEAR(down[1].rotation, 90, 1e-9);
  EXPECT_NEAR(down[1].at.y, 30, 1e-6) << "evenly spaced before the bend";
}

TEST_F(Routes, EveryCityHasOneLineAndTheLinesCloseTheRing) {
  const std::vector<RouteLine> lines = routeLines();
  ASSERT_EQ(lines.size(), 35u);
  std::set<int> from;
  int dashes = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    from.insert(lines[i].cityID);
    dashes += lines[i].shape.dashCount;
    // The modulo joins the last line to the first. Together with the 35 distinct cities below,
    // this proves a single ring rather than several smaller loops.
    EXPECT_EQ(lines[i].toCityID, lines[(i + 1) % lines.size()].cityID) << lines[i].cityID;
    EXPECT_GE(lines[i].shape.dashCount, 3);
  }
  EXPECT_EQ(from.size(), 35u);
  EXPECT_EQ(*from.begin(), 1);
  EXPECT_EQ(*from.rbegin(), 35);
  EXPECT_EQ(dashes, 266);
  EXPECT_EQ(lines.front().cityID, 9);
  EXPECT_EQ(lines.back().toCityID, 9) << "city 7 sails on to city 9";
  EXPECT_EQ(dashCounts().at(33), 3);
  EXPECT_EQ(dashCounts().at(35), 12);
}

}  // namespace
}  // namespace navigateTrade
