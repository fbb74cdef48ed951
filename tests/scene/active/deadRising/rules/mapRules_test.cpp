/*
 * Checks the siege map's rules without drawing a map: where a zombie stands, what the markers
 * read, when to sync, whether a dispatch may go, and how a drag scrolls. Position runs in two
 * steps, from time left to map distance and from distance to screen points, with the side deciding
 * the direction. Calls that keep state, the sync countdown and the drag, are fed ticks or touches
 * in order, since each answer depends on those before it.
 */
#include "scene/active/deadRising/rules/mapRules.hpp"

#include <gtest/gtest.h>

#include "scene/active/deadRising/model/deadRisingViewModel.hpp"

namespace deadRising {
namespace {

// A whole number of days, so hours can be added or taken off without a remainder. Noon below is
// this midnight less 12 hours, inside the open hours 10 to 22.
constexpr int64_t midnight = 1'000'000 * 86400LL, hour = 3600;

// Kind 1 walks a 600-long map in 10 minutes: one unit a second. Kinds 3 to 5 raise HP, speed and damage.
Config config() {
  return Config::from(Value::fromJson(R"({"otherConfig": [[100, 100, 100], 300, 99, 1000, 20, 5, 600, 30, 10],
    "npcInfo": [[1, 1000, 500, [0, 0], 10, 1, 2, 3, 4, []], [2, 601, 600, [0, 0], 90, 1, 2, 3, 4, []],
                [3, 701, 700, [1, 10], 30, 1, 2, 3, 4, []], [4, 801, 800, [2, 10], 30, 1, 2, 3, 4, []],
                [5, 901, 900, [3, 10], 30, 1, 2, 3, 4, []]]})"),
                      false);
}

TEST(DeadRisingMapRules, AZombieStandsByItsTimeLeft) {
  const Config rules = config();
  const MarchClock noon = MarchClock::at(midnight - 12 * hour, midnight, 10, 22);
  const March march(rules, noon);
  const Zombie soon{1, 1, noon.now + 100, 500};
  // With 100 seconds left at one unit a second, the zombie has walked 600 - 100 = 500 units. At
  // 5.75 points a unit that makes 2875, with the sign flipped for the attacker.
  const double walked = march.distanceFromStart(soon, {});
  EXPECT_DOUBLE_EQ(trackY(walked, rules.pointsPerDistance(), Side::defend), 2875);
  EXPECT_DOUBLE_EQ(trackY(walked, rules.pointsPerDistance(), Side::attack), -2875);
  EXPECT_DOUBLE_EQ(trackY(rules.kind(1).speed, rules.pointsPerDistance(), Side::defend), 5.75)
      << "a second's step";
}

TEST(DeadRisingMapRules, MarkersReadTheDistanceToTheGate) {
  // Heights rise from front to back on both sides, but the li grow for the defender and shrink for
  // the attacker. Either way 90 li cover 3105 points, 34.5 a li.
  const auto defend = distanceMarkers(Side::defend), attack = distanceMarkers(Side::attack);
  EXPECT_DOUBLE_EQ(defend.front().height, 746);
  EXPECT_EQ(defend.front().li, 10);
  EXPECT_DOUBLE_EQ(defend.back().height, 3851);
  EXPECT_EQ(defend.back().li, 100);
  EXPECT_DOUBLE_EQ(attack.front().height, 404);
  EXPECT_EQ(attack.front().li, 100);
  EXPECT_DOUBLE_EQ(attack.back().height, 3509);
  EXPECT_EQ(attack.back().li, 10);
  EXPECT_DOUBLE_EQ(offsetRange(Side::defend).high, 4302);
  EXPECT_DOUBLE_EQ(offsetRange(Side::attack).high, 4350);
}

TEST(DeadRisingMapRules, PollModeSyncsEveryEntryPlusOneTicks) {
  const auto syncTicks = [](int64_t entry, int ticks) {
    // One countdown must live through all the ticks, as it carries the count from one sync to the
    // next.
    SyncCountdown countdown(entry);
    std::vector<int> synced;
    for (int tick = 1; tick <= ticks; ++tick)
      if (countdown.tick()) synced.push_back(tick);
    return synced;
  };
  EXPECT_EQ(syncTicks(20, 63), (std::vector<int>{21, 42, 63}));
  EXPECT_EQ(syncTicks(0, 3), (std::vector<int>{1, 2, 3}));
  // Entries below zero act like 0 and sync on every tick. INT64_MIN is the case where counting
  // further down would overflow.
  EXPECT_EQ(syncTicks(-3, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(syncTicks(INT64_MIN, 2), (std::vector<int>{1, 2}));
}

TEST(DeadRisingMapRules, ADispatchMeetsItsChecksInOrder) {
  using enum DispatchCheck;
  // The first rows fail several checks at once to fix which answer wins: a fallen gate, then a
  // closed day, then the cap. A cap of 0 blocks even an empty map, while -1 means no cap. The low
  // gate warning includes 1000 itself and is passed over once it has been given.
  const struct {
    int64_t gate;
    bool isOpen;
    int64_t cap, onMap;
    bool isWarned;
    DispatchCheck check;
  } cases[] = {
      {0, false, 0, 9, false, eliminated},       {5000, false, 0, 9, false, dayOver},
      {5000, true, 500, 500, false, capReached}, {5000, true, 0, 0, false, capReached},
      {5000, true, -1, 9999, false, dispatch},   {1000, true, 500, 10, false, warnLowGate},
      {1000, true, 500, 10, true, dispatch},     {1001, true, 500, 10, false, dispatch},
  };
  for (const auto& [gate, isOpen, cap, onMap, isWarned, check] : cases)
    EXPECT_EQ(dispatchCheck(gate, isOpen, cap, onMap, isWarned), check) << gate << " " << cap << " " << onMap;
  // The smaller of the room left and the number held: 300 - 298 leaves 2 of the 5, while 300 - 10
  // leaves room for all 5.
  EXPECT_EQ(dispatchMax(300, 298, 5), 2);
  EXPECT_EQ(dispatchMax(300, 10, 5), 5);
  EXPECT_EQ(dispatchMax(-1, 9999, 5), 5) << "no cap: all that is held";
  // A damaged cap or count holds at the ends instead of wrapping.
  EXPECT_EQ(dispatchMax(INT64_MIN, 1, 5), INT64_MIN);
  // INT64_MAX less -1 would overflow, so the room stays at the maximum and the 5 held decide.
  EXPECT_EQ(dispatchMax(INT64_MAX, -1, 5), 5);
  EXPECT_EQ(dispatchCheck(5000, true, INT64_MIN, 1, false), DispatchCheck::capReached);
  EXPECT_EQ(dispatchCheck(5000, true, INT64_MAX, INT64_MIN, false), DispatchCheck::dispatch);
}

TEST(DeadRisingMapRules, CountAndBuffLinesTurnRedAtTheirOwnThresholds) {
  // A count turns red only above its cap, so 500 of 500 is still green; a buff turns red on
  // reaching its limit, 100 of 100. A cap of 0 or less drops the second number here, although for
  // a dispatch 0 is a real cap.
  EXPECT_EQ(zombieCountLine(500, 500), "僵尸数量：<text color = '6CFF00'>500/500</text>");
  EXPECT_EQ(zombieCountLine(501, 500), "僵尸数量：<text color = 'DF320A'>501/500</text>");
  EXPECT_EQ(zombieCountLine(7, 0), "僵尸数量：<text color = '6CFF00'>7</text>");
  EXPECT_EQ(zombieCountLine(7, -1), "僵尸数量：<text color = '6CFF00'>7</text>");
  EXPECT_EQ(buffLine(Buff::speed, 100, 100), "全体速度<text color = 'DF320A'>+100%</text>");
  EXPECT_EQ(buffLine(Buff::hp, 99.5, 100), "全体血量<text color = '6CFF00'>+99.5%</text>");
  EXPECT_DOUBLE_EQ(buffStripX(1), 682);
  EXPECT_DOUBLE_EQ(buffStripX(2), 618);
  EXPECT_DOUBLE_EQ(buffStripX(3), 536);
}

TEST(DeadRisingMapRules, ABuffCounterLeadsToTheKindThatGivesTheBuff) {
  const Config rules = config();
  EXPECT_EQ(buffKind(rules, Buff::hp), 3);
  EXPECT_EQ(buffKind(rules, Buff::speed), 4);
  EXPECT_EQ(buffKind(rules, Buff::damage), 5);
  // An empty configuration gives 5 for HP where the configured one gives 3, so the two sources
  // can't be mistaken for each other.
  EXPECT_EQ(buffKind(Config{}, Buff::hp), 5) << "without a configuration, the layout's kinds";
}

TEST(DeadRisingMapRules, AQuickTouchFlingsAndTheMapStopsAtItsEnds) {
  const OffsetRange range{1334, 4302};
  MapDrag drag;
  drag.began(100, 0);
  drag.moved(300);
  EXPECT_DOUBLE_EQ(drag.frame(2000, range), 2100) << "half the finger's way";
  drag.ended(400, 100);
  EXPECT_DOUBLE_EQ(drag.speed(), 60);
  // The first frame after the release has lost 2% of the speed, 60 to 58.8, and moves the map by
  // half of that. The finger's last stretch from 300 to 400 adds nothing more. From 4300 the next
  // step would pass the end, so it stops at 4302.
  EXPECT_DOUBLE_EQ(drag.frame(2000, range), 2000 + 58.8 / 2);
  EXPECT_DOUBLE_EQ(drag.frame(4300, range), 4302);

  MapDrag slow;
  // The same 300 points of travel as above, so only the longer touch makes the difference.
  slow.began(100, 0);
  slow.ended(400, 300);
  EXPECT_DOUBLE_EQ(slow.speed(), 0) << "300 ms is no fling";
}

}  // namespace
}  // namespace deadRising
