/*
 * Checks the siege's data from the server's answer to what the player reads: configuration rows
 * become seconds and speeds, pushes update a fight, and lists of camps, messages and offline
 * losses are filtered, ordered or grouped. A player is known by user ID and server together, and
 * several cases reuse an ID or a name on another server to prove it. Numbers from the server are
 * held within bounds, so absurd input neither overflows nor divides by zero. The kill cases follow
 * the chain from the count held to the awards and the line shown.
 */
#include "scene/active/deadRising/rules/fight.hpp"
#include "scene/active/deadRising/rules/rows.hpp"

#include <gtest/gtest.h>

#include "util/text.hpp"

namespace deadRising {
namespace {

TEST(DeadRisingRules, TheConfigurationTurnsWalkMinutesIntoSecondsAndSpeeds) {
  const Value answer = Value::fromJson(R"({
    "otherConfig": [[30, 50, 70], 500, 99, 1000, -1, 5, 600, 30, 10],
    "npcInfo": [[1, 501, 501, [0, 0], 20, 100, 100, 100, 100, [[[2, 71, 0, 1]]]],
                [3, 701, 700, [1, 10], 120, 300, 300, 300, 300, []],
                [4, 801, 800, [1, 15], 150, 400, 400, 400, 400, []]],
    "groupReward": [[1, 1, 1, [[1, 2, 0, 500]]], [1, 1, 4, [[1, 2, 0, 300]]], [2, 20, 1, [[1, 2, 0, 100]]]]})");
  // The same answer is read for both camp types, as the flag changes names and the way reward rows
  // are taken.
  const Config alliances = Config::from(answer, false), servers = Config::from(answer, true);
  const ZombieKind& first = alliances.kind(1);
  EXPECT_EQ(first.walkSeconds, 1200);
  // 20 minutes are 1200 seconds, and 600 map units over 1200 seconds make 0.5 a second.
  EXPECT_DOUBLE_EQ(first.speed, 0.5);
  EXPECT_EQ(first.speedWord, "快");
  EXPECT_EQ(first.chanceAwards.size(), 1u);
  EXPECT_EQ(first.name, "小僵尸");
  EXPECT_EQ(servers.kind(3).name, "怒 ·僵尸长老");
  EXPECT_EQ(servers.kind(3).speedWord, "中");
  // Kinds 3 and 4 both carry buff 1, with 10 and 15. Buff 1 sits at index 0 and the values replace
  // each other instead of adding up.
  EXPECT_DOUBLE_EQ(alliances.buffAdd[0], 15) << "a later kind of the same buff wins";
  EXPECT_TRUE(alliances.other.isPushMode());
  EXPECT_DOUBLE_EQ(alliances.pointsPerDistance(), 5.75);
  EXPECT_EQ(alliances.groupReward[1].listCode, 4);
  EXPECT_EQ(alliances.lowestRewarded(true), 20);
  EXPECT_EQ(servers.groupReward[1].listCode, 1) << "server camps' tiers are flat";
  // An unknown kind gives a blank entry whose `kind` is 0, so a caller can test for that.
  EXPECT_EQ(alliances.kind(9).kind, 0);
}

TEST(DeadRisingRules, AnAbsurdWalkTimeStandsTheKindStillInsteadOfOverflowing) {
  const Config read =
      Config::from(Value::fromJson(R"({"otherConfig": [[30, 50, 70], 500, 99, 1000, -1, 5, 600, 30, 10],
                          "npcInfo": [[1, 501, 501, [0, 0], 609007199254740993, 100, 100, 100, 100, []]]})"),
                   false);
  // This many minutes times 60 no longer fits in 64 bits, so the time is held at 2^36 seconds. 600
  // units over that long come to about 8.7e-9 a second.
  EXPECT_EQ(read.kind(1).walkSeconds, int64_t{1} << 36) << "as long as the activity's times hold";
  EXPECT_LT(read.kind(1).speed, 1e-8);
}

TEST(DeadRisingRules, AWalkTimeKeepsItsFractionOfAMinute) {
  // The minutes are spliced in as raw JSON text, so the same helper can pass a fraction, a quoted
  // number or a huge exponent.
  const auto walkOf = [](const char* minutes) {
    return Config::from(
               Value::fromJson(concat(R"({"otherConfig": [[30, 50, 70], 500, 99, 1000, -1, 5, 600, 30, 10],
                          "npcInfo": [[1, 501, 501, [0, 0], )",
                                      minutes, "]]}")),
               false)
        .kind(1);
  };
  // 600 map units: half a minute walks them in 30 seconds, 20 a second.
  EXPECT_EQ(walkOf("0.5").walkSeconds, 30);
  EXPECT_DOUBLE_EQ(walkOf("0.5").speed, 20);
  EXPECT_EQ(walkOf("\"2.5\"").walkSeconds, 150);
  // 1e308 times 60 is beyond a double's range, and the result is still held at 2^36.
  EXPECT_EQ(walkOf("1e308").walkSeconds, int64_t{1} << 36);
  EXPECT_EQ(walkOf("-1e308").walkSeconds, 0);
  // Zero seconds must not be used as a divisor, so the speed is set to 0 as well.
  EXPECT_EQ(walkOf("-1e308").speed, 0) << "a walk of no length stands the kind still";
  // 0.001 minutes are 0.06 seconds, which leaves no whole second.
  EXPECT_EQ(walkOf("0.001").walkSeconds, 0);
}

TEST(DeadRisingRules, DispatchPropsNameTheirKindForBothCampTypes) {
  for (int kind = 1; kind <= kindCount; ++kind) {
    EXPECT_EQ(isZombieProp(dispatchPropID(kind, false)), kind);
    EXPECT_EQ(isZombieProp(dispatchPropID(kind, true)), kind);
  }
  EXPECT_EQ(dispatchPropID(1, false), 3370);
  EXPECT_EQ(dispatchPropID(5, true), 3395);
  // Despite its name the function returns the kind, with 0 for any other prop. 3369 and 3396 lie
  // just outside the lowest and highest IDs above, 3375 and 3390 between the two camp types.
  for (const int other : {3369, 3375, 3390, 3396, 71}) EXPECT_EQ(isZombieProp(other), 0) << other;
}

TEST(DeadRisingRules, AKillFillsTheFreeDispatchesUpToTheCap) {
  struct Case {
    int64_t held;
    DispatchGain gain;
    int64_t after;
  };
  for (const Case& c : {Case{97, DispatchGain::gained, 98},
                        {98, DispatchGain::capReached, 99},
                        {99, DispatchGain::atCap, 99}}) {
    // The call raises the count in place, so it needs a copy that can change. 98 becomes 99 and
    // reports the cap reached; 99 stays as it is and reports that nothing fitted.
    int64_t held = c.held;
    EXPECT_EQ(dispatchGain(held, 99), c.gain) << c.held;
    EXPECT_EQ(held, c.after);
  }
}

TEST(DeadRisingRules, AKillShowsTheFreeDispatchFirstAndTheCapLineByTheGain) {
  ZombieFight fight;
  fight.killAward = {Award::prop(3370, 2)};
  struct Case {
    bool grants;
    DispatchGain gain;
    bool dispatchFirst, capLine;
  };
  // Reaching the cap still brings the dispatch, so both the award and the line show. At the cap
  // the award is left out and only the line remains. A kill that grants nothing shows neither,
  // whatever the gain says.
  for (const Case& c : {Case{true, DispatchGain::gained, true, false},
                        {true, DispatchGain::capReached, true, true},
                        {true, DispatchGain::atCap, false, true},
                        {true, DispatchGain::none, false, false},
                        {false, DispatchGain::capReached, false, false}}) {
    fight.grantsDispatch = c.grants;
    const KillShown shown = killShown(fight, 3, "僵尸长老", 429, c.gain);
    const int gain = int(c.gain);
    // Stops the test here if the size is wrong, because the checks below index into the list.
    ASSERT_EQ(shown.awards.size(), c.dispatchFirst ? 2u : 1u) << gain;
    if (c.dispatchFirst) {
      EXPECT_EQ(shown.awards[0].kind, Award::Kind::zombie);
      EXPECT_EQ(shown.awards[0].id, 3);
      EXPECT_EQ(shown.awards[0].subID, 429);
      EXPECT_EQ(shown.awards[0].amount, 1);
    }
    EXPECT_EQ(shown.awards.back().id, 3370) << gain;
    EXPECT_EQ(shown.capLine, c.capLine ? "僵尸长老持有数量已达上限！" : "") << gain;
  }
}

// The kill popup is the same whoever killed: the free dispatch stands first whenever the kill grants one,
// whatever the player's own count.
TEST(DeadRisingRules, TheKillPopupShowsTheFreeDispatchFirstWheneverTheKillGrantsOne) {
  ZombieFight fight;
  fight.killAward = {Award::prop(3370, 2), Award::prop(71, 1)};
  const Awards plain = killBoardAwards(fight, 4, 428);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].id, 3370);
  // Only the flag changes; the free dispatch is put in front of the unchanged awards, once. No
  // gain is passed in, so unlike killShown this list can't depend on the cap.
  fight.grantsDispatch = true;
  const Awards granted = killBoardAwards(fight, 4, 428);
  ASSERT_EQ(granted.size(), 3u);
  EXPECT_EQ(granted[0].kind, Award::Kind::zombie);
  EXPECT_EQ(granted[0].id, 4);
  EXPECT_EQ(granted[0].subID, 428);
  EXPECT_EQ(granted[0].amount, 1);
  EXPECT_EQ(granted[1].id, 3370);
  EXPECT_EQ(granted[2].id, 71);
}

TEST(DeadRisingRules, OneFightMarkedOneMayBeRestoredTwoMarkedTwoAreDone) {
  // Each row is an ID and two numbers. Equal numbers mean restorable at 1 and used up at 2; where
  // the second is smaller, as in 2 and 1 or 1 and 0, the servant is free, and so is one with two
  // zeros.
  const auto days =
      servantDaysFrom(Value::fromJson("[[1, 1, 1], [2, 2, 2], [3, 2, 1], [4, 1, 0], [5, 0, 0]]"));
  using enum boss::ServantState;
  const std::pair<int, boss::ServantState> expected[] = {
      {1, restorable}, {2, usedUp}, {3, free}, {4, free}, {5, free}};
  for (const auto& [id, state] : expected) EXPECT_EQ(boss::stateOf(days, id), state) << id;
}

TEST(DeadRisingRules, AFightPushNamesTheKillerAndKeepsTheDamageRanked) {
  ZombieFight fight;
  fight.damageRank = {{"狄仁杰", {11, 2}, 0, 900}, {"李元芳", {12, 3}, 0, 500}};
  // The push matches user 12 on server 3, so that entry is updated and moves past the 900 to the
  // front, and the list stays at two.
  fight.takePush(Value::fromJson(R"({"NpcStatus": 3, "Blood": 300, "MaxBlood": 2000, "AttackUserID": 12,
    "GroupAreaType": 3, "AttackNickName": "李元芳", "HonorID": 4, "AttackBlood": 1200})"));
  EXPECT_DOUBLE_EQ(fight.hpLeft, 300);
  EXPECT_EQ(fight.killer.userID, 0) << "alive: no killer yet";
  EXPECT_EQ(fight.damageRank.front().name, "李元芳");
  EXPECT_EQ(fight.damageRank.front().honorID, 4);
  EXPECT_EQ(fight.damageRank.size(), 2u);

  // Status 4 marks the death, and only now is the killer set. User 11 stands in the list for
  // server 2, so the push from server 5 adds a third entry, last with its 50. The reward arrives
  // as JSON inside a string and has to be parsed a second time.
  fight.takePush(Value::fromJson(R"({"NpcStatus": 4, "Blood": 0, "MaxBlood": 2000, "AttackUserID": 11,
    "GroupAreaType": 5, "AttackNickName": "狄仁杰", "AttackBlood": 50, "IsGetPutTimes": true,
    "KillReward": "[[2, 3370, 0, 1]]"})"));
  EXPECT_TRUE(fight.isDead());
  EXPECT_EQ(fight.killer, (PlayerKey{11, 5}));
  EXPECT_TRUE(fight.grantsDispatch);
  ASSERT_EQ(fight.killAward.size(), 1u);
  EXPECT_EQ(fight.killAward.front().id, 3370);
  EXPECT_EQ(fight.damageRank.size(), 3u) << "the same name on another server is another player";
  EXPECT_EQ(fight.damageRank.back().damage, 50);
}

CampRow camp(int64_t alliance, int64_t area, int64_t gateHP) {
  return {.camp = {alliance, area}, .gateHP = gateHP};
}

// The gate HP differs in every row of a list, so it serves as a name for the camp and shows the
// order too.
std::vector<int64_t> gates(const std::vector<CampRow>& rows) {
  std::vector<int64_t> found;
  for (const CampRow& row : rows) found.push_back(row.gateHP);
  return found;
}

TEST(DeadRisingRules, TheCampListLeavesOutTheOwnCampAndFiltersAllianceCampsByServer) {
  const std::vector<CampRow> camps{camp(7, 1, 500), camp(8, 1, 900), camp(7, 2, 700), camp(9, 2, 100)};
  struct Case {
    bool isArea;
    std::optional<int64_t> area;
    std::vector<int64_t> gates;
  };
  const Case cases[] = {
      {false, std::nullopt, {900, 700, 100}},  // the other alliance 7 is on server 2
      {false, 2, {700, 100}},
      {true, 3, {700, 100}},  // server camps ignore the filter; all of server 1 is the own camp
  };
  for (const Case& c : cases) EXPECT_EQ(gates(otherCamps(camps, {7, 1}, c.isArea, c.area)), c.gates);
  // The filter asks for server 2, yet server 3 stays in the list, since server camps ignore it.
  EXPECT_EQ(gates(otherCamps({camp(0, 1, 5), camp(0, 2, 9), camp(0, 3, 7)}, {0, 1}, true, 2)),
            (std::vector<int64_t>{9, 7}));
  // The result does not follow the order of the keys, and the key {3, 3}, which has no row, is
  // passed over.
  EXPECT_EQ(gates(enemyCamps(camps, {{9, 2}, {7, 2}, {3, 3}}, false)), (std::vector<int64_t>{700, 100}));
}

TEST(DeadRisingRules, DispatchMessagesPutOwnOnesFirstThenByStatusThenNewest) {
  const PlayerKey me{5, 1};
  const auto message = [](int status, int64_t putAt, PlayerKey by) {
    return DeployMsg{.status = DeployStatus(status), .putBy = by, .putAt = putAt};
  };
  // The statuses rank 1, 3, 4, 2, not by number, and within one status the later time comes first.
  // The own message leads although its status ranks last. The one from {5, 2} has the same user ID
  // on another server, so it counts as someone else's.
  const std::vector<DeployMsg> rows{message(2, 1, {6, 1}), message(1, 2, {6, 1}), message(4, 3, {6, 1}),
                                    message(3, 4, {6, 1}), message(1, 5, {6, 1}), message(2, 6, {5, 2}),
                                    message(2, 7, me)};
  std::vector<std::pair<int, int64_t>> order;
  for (const DeployMsg& row : deployOrder(rows, me)) order.emplace_back(int(row.status), row.putAt);
  EXPECT_EQ(order,
            (std::vector<std::pair<int, int64_t>>{{2, 7}, {1, 5}, {1, 2}, {3, 4}, {4, 3}, {2, 6}, {2, 1}}));
}

TEST(DeadRisingRules, TheOfflineSummaryGroupsByDispatcherAndServer) {
  const auto rows = Value::fromJson(R"([[3, 1, "狄仁杰", "大理寺", 2], [1, 1, "狄仁杰", "大理寺", 4],
    [2, 2, "狄仁杰", "", 1], [5, 1, "李元芳", "神机营", 3]])")
                        .rows<OfflineRow>();
  const auto groups = offlineGroups(rows);
  ASSERT_EQ(groups.size(), 3u);
  // Two rows of one dispatcher join in one group, and kind 1 stands before kind 3 although it was
  // stored after it. The same name on server 2 gets a group of its own.
  EXPECT_EQ(groups[0].kinds, (std::vector<std::pair<int, int64_t>>{{1, 4}, {3, 2}}));
  EXPECT_EQ(groups[1].area, 2);
  EXPECT_EQ(groups[2].alliance, "神机营");
}

}  // namespace
}  // namespace deadRising
