#include <gtest/gtest.h>

#include "scene/active/whiteReligion/model/routePlates.hpp"

namespace whiteReligion {
namespace {

// Three tiers a plate, as every plate above the first has: two points a tier.
Plate threeTiers() {
  Plate plate;
  for (const int tier : {1, 2, 3}) {
    for (const int place : {1, 2}) {
      plate.points.push_back({tier * 10 + place, place * 250.0, (3 - tier) * 200.0 + 100, {}});
    }
  }
  return plate;
}

Plate fourTiers() {
  Plate plate;
  for (const int tier : {1, 2, 3, 4})
    plate.points.push_back({tier * 10 + 1, 375, (4 - tier) * 200.0 + 100, {}});
  return plate;
}

std::vector<int> levelsOf(const PlateBuild& build) {
  std::vector<int> levels;
  for (const BuiltPoint& point : build.points) levels.push_back(point.level);
  return levels;
}

TEST(WhiteReligionRoutePlates, TheWindowReachesThreeLevelsEachWay) {
  const Plate upper = threeTiers(), lower = fourTiers();
  const Window atStart{.route = 1, .level = 1, .maxLevel = 22};
  // Plate 2 holds levels 5 to 7, all beyond level 4: nothing of it is built.
  const PlateBuild above = buildPlate(upper, 2, true, false, nullptr, atStart);
  EXPECT_TRUE(above.points.empty());
  EXPECT_EQ(above.height, 0);
  const PlateBuild start = buildPlate(lower, 1, false, false, nullptr, atStart);
  EXPECT_EQ(levelsOf(start), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_TRUE(start.points[0].isMarkHidden);  // level 4 keeps its place unseen
  EXPECT_FALSE(start.points[1].isMarkHidden);
  EXPECT_EQ(start.height, 800);
  EXPECT_EQ(start.points.back().id, 100100111);

  // On level 2, plate 2 keeps level 5 hidden and leaves 6 and 7 out: it closes up by two tiers.
  const PlateBuild closed = buildPlate(upper, 2, true, false, nullptr, {1, 2, 22});
  EXPECT_EQ(levelsOf(closed), (std::vector<int>{5, 5}));
  EXPECT_EQ(closed.height, 200);
  EXPECT_EQ(closed.points[0].at.y, 500 - 400);
  EXPECT_EQ(closed.points[0].labelY, 100);
  EXPECT_TRUE(closed.points[0].isMarkHidden);

  // Plates wholly below the window come out empty.
  EXPECT_TRUE(buildPlate(lower, 1, false, false, nullptr, {1, 9, 22}).points.empty());
}

TEST(WhiteReligionRoutePlates, TheLastPlateStandsSixHundredHighButFourBeforeTheBoss) {
  // Plate 7 of 7: levels 20 to 22, the boss at 22.
  const Plate plate = threeTiers();
  const PlateBuild near = buildPlate(plate, 7, true, true, nullptr, {1, 20, 22});
  EXPECT_EQ(near.height, 600);
  EXPECT_EQ(near.points.front().labelY, near.points.front().row->y);
  const PlateBuild fourBefore = buildPlate(plate, 7, true, true, nullptr, {1, 18, 22});
  // Level 22 lies beyond 21 and is left out: the plate closes up one tier, and a further 400.
  EXPECT_EQ(levelsOf(fourBefore), (std::vector<int>{21, 21, 20, 20}));
  EXPECT_EQ(fourBefore.height, 400);
  EXPECT_EQ(fourBefore.points.front().at.y, 300 - 200 - 400);
}

TEST(WhiteReligionRoutePlates, TopTierPointsTakeTheirTargetsByTheirPlace) {
  const std::map<int, std::vector<int>> links{{1, {11}}, {2, {11, 12}}};
  const Plate plate = threeTiers();
  const PlateBuild build = buildPlate(plate, 2, false, false, &links, {1, 6, 22});
  ASSERT_EQ(build.points.size(), 6u);
  // The walk runs from the last row: 32 first.
  EXPECT_EQ(build.points[0].row->pointNo, 32);
  EXPECT_EQ(build.points[0].nextPlate, (std::vector<int>{11, 12}));
  EXPECT_EQ(build.points[1].nextPlate, (std::vector<int>{11}));
  EXPECT_TRUE(build.points[2].nextPlate.empty());
}

TEST(WhiteReligionRoutePlates, DashesRunOneEveryTwelvePoints) {
  // Upper point right of the lower: from the upper point, one step short of the lower.
  const std::vector<Point> right = inPlateDashes({100, 300}, {148, 100});
  ASSERT_EQ(right.size(), 18u);  // ceil(205.7 / 12)
  EXPECT_EQ(right.front(), (Point{148, 100}));
  EXPECT_NEAR(right.back().x, 148 - 48.0 / 18 * 17, 1e-9);
  EXPECT_NEAR(right.back().y, 100 + 200.0 / 18 * 17, 1e-9);
  const std::vector<Point> left = inPlateDashes({300, 300}, {300 - 48, 100});
  EXPECT_EQ(left.front(), (Point{252, 100}));
  EXPECT_NEAR(left[1].x, 252 + 48.0 / 18, 1e-9);
  EXPECT_NEAR(angleOf({148, 100}, {100, 300}), -76.504, 1e-3);

  // Straight up to the plate above: (200 - 15) / 12 rounds up to 16 dashes of 185 / 16.
  const std::vector<Point> up = crossPlateDashes({250, 100}, {250, -100});
  ASSERT_EQ(up.size(), 16u);
  EXPECT_EQ(up.front(), (Point{250, 100}));
  EXPECT_NEAR(up[1].y, 100 - 185.0 / 16, 1e-9);
  EXPECT_NEAR(up[1].x, 250, 1e-9);
}

}  // namespace
}  // namespace whiteReligion
