/*
 * Moves one circle past a fixed one and counts the reports of contact.
 */
#include "platform/physics/world.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Physics, BeganIsReportedOncePerMeeting) {
  physics::World world;
  const auto still = world.addCircle({160, 920}, 45, false);
  const auto rolling = world.addCircle({900, 1000}, 45, true);
  int began = 0;
  world.onBegan([&](physics::World::Body a, physics::World::Body b) {
    EXPECT_EQ(std::min(a, b), std::min(still, rolling));
    ++began;
  });
  // The centres are 80 apart in height and touch within 90, so within about 41 sideways of 160:
  // 210 misses, 190 meets, 60 parts them and 180 meets again.
  const std::pair<double, int> path[] = {{300, 0}, {210, 0}, {190, 1}, {160, 1}, {130, 1}, {60, 1}, {180, 2}};
  for (const auto& [x, expected] : path) {
    world.moveTo(rolling, {x, 1000});
    world.step();
    EXPECT_EQ(began, expected) << x;
  }
  world.remove(rolling);
  world.step();
  EXPECT_EQ(began, 2);
}

}  // namespace
