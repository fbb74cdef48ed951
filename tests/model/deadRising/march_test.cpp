/*
 * Checks the march of zombies across the map: its clock, buffs, local changes, pushes, sorting and
 * row parsing. One small config and one fixed clock, 21:00 on a day with the hours 10 to 22, keep
 * the numbers workable by hand. A MapState goes through localHandle or pushHandle, which change
 * its zombies, buffs and counts and return a Diff of added, removed and kept rows. When the speed
 * buff changes, the time left is rescaled so that a zombie keeps its place.
 */
#include "model/deadRising/march.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace deadRising {
namespace {

// Midnight is the end of the current day, so times today are written as midnight minus some hours.
constexpr int64_t midnight = 1'000'000 * 86400LL, hour = 3600;

// Kinds 1 and 2 give nothing, 3 HP +10, 4 speed +10, 5 gate damage +10; the map is 600 long.
Config config(const char* caps = "[100, 100, 100]") {
  // In an npcInfo row the second number is the base of the hit points, the pair is the buff with
  // its amount, and the number after it is the crossing time in minutes. Kind 1 thus covers the
  // map of 600 in 1200 s, or 0.5 a second.
  const std::string json =
      std::string(R"({"otherConfig": [)") + caps + R"(, 500, 99, 1000, 20, 5, 600, 30, 10],
    "npcInfo": [[1, 1000, 500, [0, 0], 20, 1, 2, 3, 4, []], [2, 601, 600, [0, 0], 90, 1, 2, 3, 4, []],
                [3, 701, 700, [1, 10], 30, 1, 2, 3, 4, []], [4, 801, 800, [2, 10], 30, 1, 2, 3, 4, []],
                [5, 901, 900, [3, 10], 30, 1, 2, 3, 4, []]]})";
  return Config::from(Value::fromJson(json), false);
}

// 21:00, with the hours 10 to 22.
const MarchClock nine = MarchClock::at(midnight - 3 * hour, midnight, 10, 22);

Zombie zombie(int64_t id, int kind, int64_t arrival, double hp = 500) { return {id, kind, arrival, hp}; }

// Keeps the order of the rows, so one comparison checks both membership and order.
std::vector<int64_t> ids(const Zombies& zombies) {
  std::vector<int64_t> found;
  for (const Zombie& row : zombies) found.push_back(row.id);
  return found;
}

TEST(DeadRisingMarch, TheClockTakesTodaysEndAndTheNightFromTheHours) {
  EXPECT_EQ(nine.todayEnd, midnight - 2 * hour);
  EXPECT_EQ(nine.nightPause, 12 * hour);  // 22:00 to 10:00
  // Hours at the ends of int are widened before they are counted.
  constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
  const MarchClock wide = MarchClock::at(midnight - 3 * hour, midnight, least, most);
  EXPECT_EQ(wide.todayEnd, midnight - (24 - int64_t{most}) * hour);
  // The widening matters in the expected value too: 24 - most + least does not fit in int.
  EXPECT_EQ(wide.nightPause, (24 - int64_t{most} + least) * hour);
}

TEST(DeadRisingMarch, ASpeedBuffChangesTheTimeLeftButNotThePlace) {
  const Config rules = config();
  const March march(rules, nine);
  const BuffTable none{}, faster{0, 20, 0};
  Zombie row = zombie(1, 1, nine.now + 600);
  const double place = march.distanceFromStart(row, none);
  EXPECT_DOUBLE_EQ(place, 300);
  march.rescale(row, none, faster);
  // The remaining 300 at 0.6 a second take 500 s instead of 600.
  EXPECT_EQ(row.arrival - nine.now, 500);
  EXPECT_DOUBLE_EQ(march.distanceFromStart(row, faster), place);
  march.rescale(row, faster, none);
  EXPECT_EQ(row.arrival - nine.now, 600);
  EXPECT_DOUBLE_EQ(row.hp, 500) << "speed leaves the hit points";
}

TEST(DeadRisingMarch, AnHPBuffAddsItsShareOfTheBaseAndNeverKills) {
  const Config rules = config();
  const March march(rules, nine);
  Zombie row = zombie(1, 1, nine.now + 600, 500);
  // The buff rises from 10 to 30 percent, and the 20 between are taken of the base 1000, not of
  // the current 500: 200 more.
  march.rescale(row, {10, 0, 0}, {30, 0, 0});
  EXPECT_DOUBLE_EQ(row.hp, 700);
  Zombie weak = zombie(2, 1, nine.now + 600, 100);
  // Dropping 30 percent of the base would take 300 from 100; the result is held at 1.
  march.rescale(weak, {30, 0, 0}, {0, 0, 0});
  EXPECT_DOUBLE_EQ(weak.hp, 1);
}

TEST(DeadRisingMarch, TheNightPauseIsTakenOffBeforeRescalingAndPutBackAfter) {
  const Config rules = config();
  const March march(rules, nine);
  // 10:30 tomorrow means 5400 s of walking: an hour until 22:00 and half an hour from 10:00. At
  // +20% that is 4500 s, ending at 10:15. At +100% it is 2700 s, ending at 21:45 today, so no
  // pause is put back.
  const int64_t dueTomorrow = midnight + 10 * hour + 1800;
  EXPECT_EQ(nine.nightPause, 12 * hour);
  struct Case {
    double speed;
    int64_t arrival;
  };
  for (const Case& c :
       {Case{0, dueTomorrow}, {20, midnight + 10 * hour + 900}, {100, midnight - 2 * hour - 900}}) {
    Zombie row = zombie(1, 1, dueTomorrow);
    march.rescale(row, {}, {0, c.speed, 0});
    EXPECT_EQ(row.arrival, c.arrival) << c.speed;
  }
  // The night is no walking time here either. A row due this late stands before the start of the
  // map, at 600 - 2700 = -2100.
  EXPECT_DOUBLE_EQ(march.distanceFromStart(zombie(1, 1, dueTomorrow), {}), 600 - 5400 * 0.5);
}

TEST(DeadRisingMarch, LocalZombiesRaiseTheBuffsUpToTheirCaps) {
  for (const auto& [caps, hpBuff] : {std::pair{"[100, 100, 100]", 40.0}, {"[30, 100, 100]", 30.0}}) {
    const Config rules = config(caps);
    const March march(rules, nine);
    // The three zombies of kind 3 already account for the starting 30, so a fourth raises it to 40
    // unless the cap holds it.
    MapState map{.zombies = {zombie(1, 3, nine.now + 100, 800), zombie(2, 3, nine.now + 200, 800),
                             zombie(3, 3, nine.now + 300, 800), zombie(4, 1, nine.now + 400, 800)},
                 .buffs = {30, 0, 0}};
    const Dispatcher me{"李元芳", "神机营", {7, 3}};
    const Diff diff = march.localHandle(map, {{9, 3}}, {}, me);
    EXPECT_DOUBLE_EQ(map.buffs[0], hpBuff) << caps;
    ASSERT_EQ(diff.added.size(), 1u);
    const Zombie& fresh = diff.added.front();
    // A new zombie starts with the buff that includes its own share. Rows already on the map gain
    // just the difference, 10% of 701, or nothing under the cap of 30.
    EXPECT_DOUBLE_EQ(fresh.hp, 701 * (1 + hpBuff / 100));
    EXPECT_EQ(fresh.arrival, nine.now + 1800);
    EXPECT_EQ(fresh.putName, "李元芳");
    EXPECT_EQ(fresh.putBy, (team::PlayerKey{7, 3}));
    EXPECT_DOUBLE_EQ(map.zombies.front().hp, 800 + (hpBuff - 30) / 100 * 701);
    EXPECT_EQ(ids(map.zombies), (std::vector<int64_t>{1, 2, 3, 4, 9}));
    EXPECT_EQ(ids(diff.kept), (std::vector<int64_t>{1, 2, 3, 4}));
    // The cap limits the buff but not the count: four buff zombies are counted in both cases.
    EXPECT_EQ(map.counts.buffZombies, (std::array<int, 3>{4, 0, 0}));
    EXPECT_EQ(map.counts.kinds, (std::array<int, 5>{1, 0, 4, 0, 0}));
  }
}

TEST(DeadRisingMarch, AConfirmedGateHitTakesItsZombieAndItsBuffAway) {
  const Config rules = config();
  const March march(rules, nine);
  MapState map{
      .zombies = {zombie(1, 4, nine.now + 110), zombie(2, 4, nine.now + 220), zombie(3, 1, nine.now + 5)},
      .buffs = {0, 20, 0}};
  // Copied out first, because localHandle changes map.zombies.
  const Zombies hit = {map.zombies[0]};
  const Diff diff = march.localHandle(map, {}, hit, {});
  EXPECT_DOUBLE_EQ(map.buffs[1], 10);
  EXPECT_EQ(ids(diff.removed), (std::vector<int64_t>{1}));
  EXPECT_EQ(ids(map.zombies), (std::vector<int64_t>{2, 3}));
  // 220 s at 1.2 are 264 s without a buff, and 264 / 1.1 = 240.
  EXPECT_EQ(map.zombies[0].arrival, nine.now + 240) << "220 s at +20 % is 240 s at +10 %";
}

TEST(DeadRisingMarch, PushesAddTakeAwayOrOnlyRewriteHitPoints) {
  const Config rules = config();
  const March march(rules, nine);
  MapState map{.zombies = {zombie(1, 1, nine.now + 600), zombie(2, 4, nine.now + 300)}};
  map.counts = march.count(map.zombies);

  // The keys count buffs from 1, so "2" is the speed in buffs[1]. Row 1 goes from 600 s left to
  // 500 s.
  Diff diff =
      march.pushHandle(map, {zombie(5, 4, nine.now + 900)}, Value::fromJson(R"({"2": 20})"), PushKind::added);
  EXPECT_EQ(ids(diff.added), (std::vector<int64_t>{5}));
  EXPECT_EQ(ids(map.zombies), (std::vector<int64_t>{1, 2, 5}));
  EXPECT_EQ(map.zombies[0].arrival, nine.now + 500);
  EXPECT_EQ(map.counts.kinds, (std::array<int, 5>{1, 0, 0, 2, 0}));

  const Counts before = map.counts;
  diff = march.pushHandle(map, {zombie(2, 4, 0, 42)}, Value::fromJson(R"({"2": 20})"), PushKind::hpChanged);
  EXPECT_EQ(ids(map.zombies), (std::vector<int64_t>{1, 2, 5}));
  EXPECT_DOUBLE_EQ(map.zombies[1].hp, 42);
  EXPECT_EQ(map.zombies[0].arrival, nine.now + 500) << "nothing is rescaled";
  EXPECT_EQ(map.counts, before);

  // The pushed row carries arrival 0 and still removes row 1, because rows are matched by id.
  diff = march.pushHandle(map, {zombie(1, 1, 0)}, Value::fromJson(R"({"2": 10})"), PushKind::gone);
  EXPECT_EQ(ids(diff.removed), (std::vector<int64_t>{1}));
  EXPECT_EQ(ids(diff.kept), (std::vector<int64_t>{2, 5}));
  EXPECT_EQ(map.counts.kinds, (std::array<int, 5>{0, 0, 0, 2, 0}));
  EXPECT_EQ(pushKindOf(5), std::nullopt) << "the gate's own events change no list";
}

// A push may name any arrival and any buff: the march counts without overflow and keeps arrivals within
// millions of years of the clock.
TEST(DeadRisingMarch, AbsurdPushedArrivalsAndBuffsStayWithinTheClock) {
  const Config rules = config();
  const March march(rules, nine);
  constexpr int64_t earliest = std::numeric_limits<int64_t>::min(),
                    latest = std::numeric_limits<int64_t>::max();
  // A held arrival is the clock plus or minus this many seconds. The night pause comes on top when
  // the arrival lies after today's end.
  constexpr int64_t farthest = 1'000'000'000'000'000;
  struct Case {
    int64_t arrival;
    const char* buffs;
    int64_t rescaled;
  };
  // At -100% the speed is 0 and a row with 600 s left would never arrive, so it is held at the far
  // end. With no time left the arrival stays at the clock instead of becoming 0 / 0.
  for (const Case& c : {Case{earliest, R"({"2": 20})", nine.now - farthest},
                        {latest, R"({"2": 20})", nine.now + farthest + nine.nightPause},
                        {nine.now + 600, R"({"2": -100})", nine.now + farthest + nine.nightPause},
                        {nine.now, R"({"2": -100})", nine.now}}) {
    MapState map{.zombies = {zombie(1, 1, c.arrival)}};
    march.pushHandle(map, {zombie(2, 4, latest)}, Value::fromJson(c.buffs), PushKind::added);
    EXPECT_EQ(map.zombies[0].arrival, c.rescaled) << c.arrival << " " << c.buffs;
    const Zombies farthestFirst = march.sorted(map.zombies, March::Order::farthest, 0);
    EXPECT_EQ(farthestFirst[0].id, 2) << c.arrival;
    // An infinite or NaN distance would spoil the comparisons that sorting relies on.
    for (const Zombie& row : map.zombies) EXPECT_TRUE(std::isfinite(march.distanceFromStart(row, map.buffs)));
  }
}

TEST(DeadRisingMarch, TheDiffTellsNewGoneAndKeptRowsInTheirOwnOrder) {
  const Zombies old{zombie(1, 1, 0), zombie(2, 1, 0), zombie(3, 1, 0)};
  const Zombies fresh{zombie(4, 1, 0), zombie(3, 1, 0, 9), zombie(1, 1, 0)};
  const Diff diff = diffOf(old, fresh);
  EXPECT_EQ(ids(diff.added), (std::vector<int64_t>{4}));
  EXPECT_EQ(ids(diff.removed), (std::vector<int64_t>{2}));
  // Kept rows follow the new list, where 3 stands before 1.
  EXPECT_EQ(ids(diff.kept), (std::vector<int64_t>{3, 1}));
  EXPECT_DOUBLE_EQ(diff.kept.front().hp, 9) << "the new version";
}

TEST(DeadRisingMarch, ListsSortByArrivalShareKindAndDistance) {
  const Config rules = config();
  const March march(rules, nine);
  const int64_t t = nine.now;
  // Shares: 1 and 2 at a half, 3 at a tenth, 4 whole.
  const Zombies rows{zombie(1, 1, t + 300, 500), zombie(2, 3, t + 100, 350.5), zombie(3, 1, t + 100, 100),
                     zombie(4, 2, t + 2000, 601)};
  using enum March::Order;
  EXPECT_EQ(ids(march.sorted(rows, arrival, 0)), (std::vector<int64_t>{3, 2, 1, 4}));
  EXPECT_EQ(ids(march.sorted(rows, hpShare, 0)), (std::vector<int64_t>{3, 1, 2, 4}));
  EXPECT_EQ(ids(march.sorted(rows, kind, 0)), (std::vector<int64_t>{2, 4, 3, 1}));
  // The way left is 222 for row 4 (2000 s at 600 / 5400), 150 for row 1, 50 for row 3 and 33 for
  // row 2. Rows 2 and 3 arrive together, but kind 3 needs 1800 s for the map and kind 1 only 1200
  // s.
  EXPECT_EQ(ids(march.sorted(rows, farthest, 0)), (std::vector<int64_t>{4, 1, 3, 2}))
      << "a slow kind is nearer";
  EXPECT_EQ(ids(march.sorted(rows, nearest, 0)).front(), 2);
  EXPECT_DOUBLE_EQ(march.hpShare(zombie(1, 1, 0, 550), 10), 0.5);
  // 1000 raised by 14% is 1140 whole, whatever the error of 1.14 in binary.
  EXPECT_DOUBLE_EQ(march.hpShare(zombie(1, 1, 0, 1140), 14), 1);
}

TEST(DeadRisingMarch, TheCountdownLeadersAreTheFirstRowsUpToTheConfiguredNumber) {
  const Config rules = config();
  const March march(rules, nine);
  // One size lies below the configured 30 and one above it. Ids count up from 1, so the last id
  // equals the number shown when rows are taken from the front.
  for (const size_t size : {size_t(12), size_t(40)}) {
    Zombies rows;
    for (size_t at = 0; at < size; ++at) rows.push_back(zombie(int64_t(at) + 1, 1, 0));
    const std::vector<int64_t> shown = march.leaders(rows);
    EXPECT_EQ(shown.size(), std::min<size_t>(size, 30));
    EXPECT_EQ(shown.back(), int64_t(shown.size()));
  }
}

TEST(DeadRisingMarch, RowsAndPushesReadTheSameZombie) {
  const Zombie row =
      Zombie::from(Value::fromJson(R"([8, 4, 1700000000, 820.5, "狄仁杰", 12, 3001, "大理寺"])"));
  const Zombie pushed = Zombie::fromPush(Value::fromJson(
      R"({"NpcID": 8, "NpcType": 4, "ArrivalTime": 1700000000, "Blood": 820.5, "PutNickName": "狄仁杰",
          "PutAreaType": 12, "PutUserID": 3001})"));
  for (const Zombie& read : {row, pushed}) {
    EXPECT_EQ(read.id, 8);
    EXPECT_EQ(read.kind, 4);
    EXPECT_EQ(read.arrival, 1700000000);
    EXPECT_DOUBLE_EQ(read.hp, 820.5);
    // Both forms give the area before the user, while PlayerKey takes the user first.
    EXPECT_EQ(read.putBy, (team::PlayerKey{3001, 12}));
  }
  EXPECT_EQ(row.putAlliance, "大理寺");
  EXPECT_EQ(pushed.putAlliance, "") << "a missing alliance counts as empty";
}

}  // namespace
}  // namespace deadRising
