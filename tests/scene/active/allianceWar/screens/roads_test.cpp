/*
 * Checks how a road between two map places is laid out, how far troops have come along it, and
 * which roads are planned. A road runs from A, the other alliance, to B, the own city, whichever
 * side attacks. The kind decides the marching direction, and with it which marks turn grey and
 * which picture the troops use. The march share is worked out from times and handed to the layout
 * as a plain number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "scene/active/allianceWar/screens/roadLayout.hpp"

namespace allianceWar {
namespace {

using enum RoadKind;

int greyCount(const RoadLayout& road) {
  return static_cast<int>(std::ranges::count(road.marks, true, &RoadMark::isGrey));
}

TEST(RoadLayout, MarksEveryTwentyPointsShortOfTheTarget) {
  const RoadLayout road = layRoad(attack, {0, 0}, {200, 0}, 0);
  EXPECT_EQ(road.length, 100);
  EXPECT_EQ(road.angle, 0);
  // The length is the distance less 100, so 200 gives 100 and 510 gives 410. Marks count from 100
  // in steps of 20 but are placed 10 earlier, hence 90.
  EXPECT_EQ(road.marks, (std::vector<RoadMark>{{90, true}}));

  const RoadLayout close = layRoad(defence, {0, 0}, {150, 0}, 0.5);
  EXPECT_TRUE(close.marks.empty());
  EXPECT_EQ(close.troopsAt, 100);
  EXPECT_EQ(layRoad(attack, {0, 0}, {150, 0}, 0.5).troopsAt, 100);

  const RoadLayout long_ = layRoad(attack, {0, 0}, {0, 510}, 0);
  ASSERT_EQ(long_.marks.size(), 16u);
  EXPECT_EQ(long_.marks.back().distance, 390);
  EXPECT_EQ(long_.arrowAt, 90) << "the attack's arrow points back at the target";
  EXPECT_EQ(long_.arrowTurn, 180);
  EXPECT_EQ(layRoad(defence, {0, 0}, {0, 510}, 0).arrowAt, 420) << "the defence's follows the last mark";
}

TEST(RoadLayout, AnglesTurnClockwiseFromTheRight) {
  // Angles run from -90 up to below 270 rather than to 180 on both sides: up and to the left is
  // 225, not -135. Positive y points down the screen.
  const std::pair<Point, double> cases[] = {{{300, 0}, 0},       {{0, 300}, 90},    {{-300, 0}, 180},
                                            {{0, -300}, -90},    {{300, 300}, 45},  {{-300, 300}, 135},
                                            {{-300, -300}, 225}, {{300, -300}, -45}};
  for (const auto& [b, angle] : cases) EXPECT_NEAR(layRoad(attack, {0, 0}, b, 0).angle, angle, 1e-9) << angle;
}

TEST(RoadLayout, TroopsMarchFromDeclarationToWarStart) {
  // A is the other alliance, B the own main city; D = 410, marks at d = 100 to 400.
  const Point a{0, 0}, b{0, 510};
  struct Case {
    RoadKind kind;
    double share;
    int greys;
    double troopsAt;
  };
  // Troops cover the 320 between 100 and 420, attackers downwards and defenders upwards, so both
  // are at 260 halfway. Attackers leave grey marks from their place up to 400, defenders those
  // below it, eight each.
  const Case cases[] = {
      {attack, 0, 0, 420},     // still at home, beside B
      {attack, 0.5, 8, 260},   // greyed on the own side, d 260 to 400
      {attack, 1, 16, 100},    // at the target
      {defence, 0, 0, 100},    // leaving A
      {defence, 0.5, 8, 260},  // greyed on A's side, d 100 to 240
      {defence, 1, 16, 420},   // at the own city, every mark behind them
  };
  for (const auto& [kind, share, greys, troopsAt] : cases) {
    const RoadLayout road = layRoad(kind, a, b, share);
    EXPECT_EQ(greyCount(road), greys) << static_cast<int>(kind) << " at " << share;
    EXPECT_EQ(road.troopsAt, troopsAt) << static_cast<int>(kind) << " at " << share;
  }
  EXPECT_TRUE(layRoad(attack, a, b, 0.5).marks.back().isGrey);
  EXPECT_TRUE(layRoad(defence, a, b, 0.5).marks.front().isGrey);
}

TEST(RoadLayout, MarchShare) {
  EXPECT_EQ(marchShare(150, 100, 200), 0.5);
  // Equal times would divide by zero, so the march counts as done.
  EXPECT_EQ(marchShare(100, 100, 100), 1) << "no march time";
}

TEST(RoadLayout, TroopsFaceWhereTheyWalk) {
  // The angle points from A to B, so defenders walk along it and attackers against it. Headings to
  // the left use a right-hand picture with the flag set: at angle 0 attackers walk left as
  // {"right", true}.
  const std::tuple<double, TroopsLook, TroopsLook> cases[] = {
      {0, {"right", true}, {"right", false}},
      {90, {"top", false}, {"bottom", false}},
      {180, {"right", false}, {"right", true}},
      {-90, {"bottom", false}, {"top", false}},
      {-45, {"bottomRight", true}, {"topRight", false}},
      {45, {"topRight", true}, {"bottomRight", false}},
      {135, {"topRight", false}, {"bottomRight", true}},
      {225, {"bottomRight", false}, {"topRight", true}}};
  for (const auto& [angle, onAttack, onDefence] : cases) {
    EXPECT_EQ(troopsLook(attack, angle), onAttack) << angle;
    EXPECT_EQ(troopsLook(defence, angle), onDefence) << angle;
  }
}

TEST(RoadPlans, EachRoadTakesTheTimeOfItsOwnList) {
  const AllianceKey mutual{2, 20}, attacked{3, 30}, attacker{4, 40}, quiet{5, 50};
  std::map<int, AllianceInfo> alliances;
  for (const auto& [position, key] : {std::pair{38, mutual}, {63, attacked}, {88, attacker}, {113, quiet}})
    alliances[position] = AllianceInfo{.key = key, .mapPosition = position};
  // The first list holds the attacks and the second the defences. An alliance in both gets two
  // roads, moved 12 apart from the middle each way so that they don't cover each other; one in
  // neither gets no road.
  const Relations relations{{{{mutual, 1000}, {attacked, 1100}}, {{attacker, 1200}, {mutual, 1300}}}};
  const std::map<AllianceKey, int> sums{{mutual, 3}, {attacked, 1}, {attacker, 2}};
  EXPECT_EQ(planRoads(alliances, sums, relations), (std::vector<RoadPlan>{{attack, 38, {-12, -12}, 1000},
                                                                          {defence, 38, {12, 12}, 1300},
                                                                          {attack, 63, {}, 1100},
                                                                          {defence, 88, {}, 1200}}));
}

}  // namespace
}  // namespace allianceWar
