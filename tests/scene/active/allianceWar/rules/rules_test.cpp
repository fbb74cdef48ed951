/*
 * Checks the alliance war's rules as functions of given times and rows: the phases of the event,
 * the times of a battle, the life of relations, the sorting of alliances and the wording of the
 * rules. The current second and the day's bounds are passed in, so no clock is needed and a
 * boundary can be tested to the second. Several tests add values from damaged answers, which have
 * to be held within a range before any sum is made with them.
 */
#include <gtest/gtest.h>

#include "scene/active/allianceWar/rules/rules.hpp"
#include "util/value.hpp"

namespace allianceWar {
namespace {

constexpr int64_t midnight = 1'000'000 * 86400LL / 86400;  // any day's end

// By default the war ends one hour after midnight, is settled for ten minutes and leaves claiming
// open until a day after midnight. Tests of a plain war day move aEnd further out first.
ActivityTime eventTime() {
  ActivityTime time;
  time.iStart = midnight - 10 * 86400, time.aStart = midnight - 8 * 86400, time.aEnd = midnight + 3600;
  time.computeTime = 600, time.iEnd = midnight + 86400, time.pStart = 10, time.pEnd = 22;
  return time;
}

TEST(AllianceWarRules, PhaseClockChangesAtEachBoundaryAndTheSecondAfter) {
  ActivityTime time = eventTime();
  // Hours are counted from the day's start, 24 hours before midnight: 10:00 lies 14 hours before
  // it and 22:00 two hours before it.
  const int64_t opens = midnight - 14 * 3600, closes = midnight - 2 * 3600;
  // A war day in the middle of the run.
  time.aEnd = midnight + 5 * 86400;
  const struct {
    int64_t now;
    int phase;
    int64_t next;
  } cases[] = {
      {time.iStart, -1, time.iStart}, {time.iStart + 1, 0, time.aStart},
      {time.aStart, 0, time.aStart},  {opens, 1, opens},
      {opens + 1, 2, closes},         {closes, 2, closes},
      {closes + 1, 3, midnight},
  };
  for (const auto& c : cases) {
    const PhaseClock clock = activeState(time, c.now, midnight);
    EXPECT_EQ(clock.phase, c.phase) << c.now - midnight;
    EXPECT_EQ(clock.next, c.next) << c.now - midnight;
  }
  time = eventTime();
  // The settlement ends 3600 + 600 = 4200 seconds after midnight. These cases fall on the next
  // day, so the clock is given that day's end instead.
  const int64_t settled = time.aEnd + time.computeTime;
  const int64_t tomorrow = midnight + 86400;
  const struct {
    int64_t now;
    int phase;
    int64_t next;
  } late[] = {{settled, 4, settled},
              {settled + 1, 5, time.iEnd},
              {time.iEnd, 5, time.iEnd},
              {time.iEnd + 1, 6, time.iEnd}};
  for (const auto& c : late) {
    const PhaseClock clock = activeState(time, c.now, tomorrow);
    EXPECT_EQ(clock.phase, c.phase) << c.now - midnight;
    EXPECT_EQ(clock.next, c.next) << c.now - midnight;
  }
  // Hours at the ends of int: the day is open from long before until long after, with nothing overflowed.
  time = eventTime();
  time.aEnd = midnight + 5 * 86400;
  time.pStart = std::numeric_limits<int>::min(), time.pEnd = std::numeric_limits<int>::max();
  // At 23:00 the day is still open, since its last hour is the greatest int. The 24 is taken off
  // because hours count from the day's start, and the product needs 64 bits.
  const PhaseClock wide = activeState(time, midnight - 3600, midnight);
  EXPECT_EQ(wide.phase, 2);
  EXPECT_EQ(wide.next, midnight + (int64_t{std::numeric_limits<int>::max()} - 24) * 3600);
}

// A settlement that outlasts the end of claiming still runs to its own end, and no claiming follows it.
TEST(AllianceWarRules, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  // The settlement runs to 300 + 500 = 800, well past the end of claiming at 400. Phase 4
  // therefore holds from 301 to 800, and 801 goes straight to phase 6, whose next is the 400
  // already passed.
  const ActivityTime time{
      .iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400, .pStart = 10, .pEnd = 22};
  const struct {
    int64_t now;
    int phase;
    int64_t next;
  } cases[] = {{301, 4, 800}, {399, 4, 800}, {400, 4, 800}, {401, 4, 800},
               {799, 4, 800}, {800, 4, 800}, {801, 6, 400}};
  for (const auto& c : cases) {
    const PhaseClock clock = activeState(time, c.now, midnight);
    EXPECT_EQ(clock.phase, c.phase) << c.now;
    EXPECT_EQ(clock.next, c.next) << c.now;
  }
}

TEST(AllianceWarRules, BattleTimesFollowTheKindOfTheDeclaration) {
  const BaseConfig base;
  // The side changes only the dispatch: 180 minutes for an attack and 240 for a defence. The war
  // starts after 240 minutes for both, with the result five seconds later.
  const BattleTimes attack = battleTimes(base, 1000, WarSide::attack),
                    defence = battleTimes(base, 1000, WarSide::defence);
  EXPECT_EQ(attack.dispatchEnd, 1000 + 180 * 60);
  EXPECT_EQ(defence.dispatchEnd, 1000 + 240 * 60);
  EXPECT_EQ(attack.warStart, 1000 + 240 * 60);
  EXPECT_EQ(attack.resultAt, 1000 + 240 * 60 + 5);
}

TEST(AllianceWarRules, BattleTimesOfAnAbsurdDeclarationHoldAtTheEndsOfTime) {
  constexpr int64_t never = INT64_MAX, always = INT64_MIN;
  // Adding to the greatest 64-bit second stays there instead of wrapping round. At the least one
  // the sum is ordinary and simply moves forward.
  const BattleTimes late = battleTimes(BaseConfig{}, never, WarSide::attack);
  EXPECT_EQ(late.dispatchEnd, never);
  EXPECT_EQ(late.resultAt, never);
  const BattleTimes early = battleTimes(BaseConfig{}, always, WarSide::defence);
  EXPECT_EQ(early.warStart, always + 240 * 60);
  BaseConfig slow;
  // Only the span that is out of range is cut down to latestSecond; the dispatch minutes of the
  // same configuration keep their value.
  slow.warStartMinutes = 1e300;
  EXPECT_EQ(battleTimes(slow, 1000, WarSide::attack).warStart, 1000 + ActivityTime::latestSecond)
      << "held within the activity's times";
  EXPECT_EQ(battleTimes(slow, 1000, WarSide::attack).dispatchEnd, 1000 + 180 * 60);
}

TEST(AllianceWarRules, TheBaseListsMinutesKeepTheirFractionAndHoldAtTheEnds) {
  // A minute and a half of dispatch is 90 seconds: a declaration at 1000 with 1.5, 3 and 4.5 minutes.
  const BaseConfig base = BaseConfig::from(Value::fromJson("[1.5, 3, 4.5, 5]"));
  // The list begins with the attack dispatch, the defence dispatch and the war start in minutes,
  // followed by the result delay in seconds: 90, 180 and 270 seconds, then 5 more.
  EXPECT_EQ(battleTimes(base, 1000, WarSide::attack).dispatchEnd, 1090);
  EXPECT_EQ(battleTimes(base, 1000, WarSide::defence).dispatchEnd, 1180);
  EXPECT_EQ(battleTimes(base, 1000, WarSide::attack).warStart, 1270);
  EXPECT_EQ(battleTimes(base, 1000, WarSide::attack).resultAt, 1275);
  // Declaring closes 4.5 minutes before the day's end hour, to the second.
  const int64_t day = 1'000'000, last = day + 22 * 3600 - 270;
  EXPECT_TRUE(isInDeclareWindow(day, last, 10, 22, base));
  EXPECT_FALSE(isInDeclareWindow(day, last + 1, 10, 22, base));
  const auto lines = ruleLines({.base = base, .pStart = 10, .pEnd = 22});
  // The text gives the minutes as hours: 4.5 / 60 = 0.075, 1.5 / 60 = 0.025 and 3 / 60 = 0.05.
  EXPECT_EQ(
      lines[3].second,
      "联盟每场战斗持续0.075小时，进攻派遣时间为0.025小时，防御派遣时间为0.05小时，同时可发起5个宣战；");
  // Declaring really closes at 21:55:30, but the text names the full hour before it, 21:00.
  EXPECT_EQ(lines[6].second, "活动期间，每日10：00-22：00为活动开放时间，每日10：00-21：00联盟可发起宣战。");
  // Damaged minutes hold within the activity's times, as its other spans do.
  for (const char* cell : {"1e308", "9223372036854775808", "2147483648"}) {
    // The cells are a huge floating-point number, one more than the greatest 64-bit int and one
    // more than the greatest 32-bit int.
    const BaseConfig read = BaseConfig::from(Value::fromJson(std::string("[") + cell + "]"));
    EXPECT_EQ(battleTimes(read, 1000, WarSide::attack).dispatchEnd, 1000 + ActivityTime::latestSecond)
        << cell;
  }
  for (const char* cell : {"-1e308", "-9223372036854775809", "-0.5"}) {
    // A negative span counts as none, so the dispatch ends in the very second of the declaration.
    const BaseConfig read = BaseConfig::from(Value::fromJson(std::string("[") + cell + "]"));
    EXPECT_EQ(battleTimes(read, 1000, WarSide::attack).dispatchEnd, 1000) << cell;
  }
}

TEST(AllianceWarRules, ADeclarationTimeHoldsWithinTheActivitysTimes) {
  // So that the march of a road (now less the declaration) cannot overflow.
  for (const char* cell : {"-9223372036854775808", "-1e308", "-1"})
    EXPECT_EQ(Relation::from(Value::fromJson(std::string("[1, 2, ") + cell + "]")).declaredAt, 0) << cell;
  EXPECT_EQ(Relation::from(Value::fromJson("[1, 2, 9223372036854775807]")).declaredAt,
            ActivityTime::latestSecond);
}

TEST(AllianceWarRules, RelationsLiveUntilTheirResultTime) {
  const BaseConfig base;
  const int64_t now = 100'000, life = 240 * 60 + 5;
  const AllianceKey a{1, 7}, b{2, 7}, c{3, 9};
  // A relation lives 14405 seconds. The own list has a at its last second, b with one second left
  // and c quite new; in the list of the other side b is new and c is three seconds overdue.
  Relations relations{
      {{{a, now - life}, {b, now - life + 1}, {c, now - 10}}, {{b, now - 20}, {c, now - life - 3}}}};
  // What lapsed is left out of the sums as well: b keeps 1 + 2 = 3, c only the own 1, and a has no
  // entry at all.
  const LiveRelations live = pruneRelations(relations, base, now);
  ASSERT_EQ(live.relations[0].size(), 2u) << "the one whose result time is now goes";
  EXPECT_EQ(live.relations[0][0].other, b);
  EXPECT_EQ(live.relations[1].size(), 1u);
  // The war starts run from the last relation to the first.
  EXPECT_EQ(live.warStarts[0], (std::vector<int64_t>{now - 10 + 240 * 60, now - life + 1 + 240 * 60}));
  EXPECT_EQ(live.sums.at(b), 3) << "declared on each other";
  EXPECT_EQ(live.sums.at(c), 1);
  EXPECT_FALSE(live.sums.contains(a));

  const AllianceKey own{1, 1};
  EXPECT_EQ(declareState(own, own, live.sums), DeclareState::own);
  EXPECT_EQ(declareState(b, own, live.sums), DeclareState::declared);
  EXPECT_EQ(declareState(c, own, live.sums), DeclareState::declared);
  // A sum of 2 lacks the own declaration, so the alliance can still be declared on.
  EXPECT_EQ(declareState(AllianceKey{3, 7}, own, {{AllianceKey{3, 7}, 2}}), DeclareState::open)
      << "only declared against the own";
}

TEST(AllianceWarRules, DeclareListGroupsOpenDeclaredAndClosedEachInItsOrder) {
  const AllianceKey own{1, 1};
  const auto row = [](int64_t area, int64_t id, int regions, bool attackable, int64_t power) {
    DeclareRow read{.key = {area, id}, .regions = regions, .isAttackable = attackable};
    read.info.power = power;
    return read;
  };
  // Alliance 5 has the most regions after the own but is already declared on, so it follows the
  // open 4 and 2; alliance 3 cannot be attacked and comes last. Sort 0 puts 4 with power 8 before
  // 2 with power 5, and sort 1 turns these two round without moving the groups.
  std::vector<DeclareRow> rows{row(1, 1, 50, true, 9), row(2, 2, 10, true, 5), row(2, 3, 30, false, 5),
                               row(3, 4, 10, true, 8), row(3, 5, 40, true, 1)};
  const std::set<AllianceKey> declared{{3, 5}};
  const auto keys = [](const std::vector<DeclareRow>& sorted) {
    std::vector<int64_t> ids;
    for (const DeclareRow& read : sorted) ids.push_back(read.key.allianceID);
    return ids;
  };
  EXPECT_EQ(keys(sortDeclareList(rows, 0, own, declared)), (std::vector<int64_t>{4, 2, 5, 3}));
  // The own row is missing from the sorted list, but its state is written back to the rows passed
  // in.
  EXPECT_EQ(rows.front().state, DeclareState::own);
  EXPECT_EQ(keys(sortDeclareList(rows, 1, own, declared)), (std::vector<int64_t>{2, 4, 5, 3}));
}

TEST(AllianceWarRules, RegionsWonAreThoseNoLaterReportTookBack) {
  const AllianceKey own{1, 1}, enemy{2, 2};
  const auto report = [](int64_t id, AllianceKey attacker, ResultCode result, int position) {
    return FightReport{.fightID = id, .attacker = attacker, .result = result, .wonPosition = position};
  };
  // Newest first.
  const std::vector<FightReport> reports{
      report(5, own, ResultCode::attackerWon, 40), report(4, enemy, ResultCode::attackerWon, 13),
      report(3, own, ResultCode::defenderWon, 60), report(2, own, ResultCode::attackerWon, 13),
      report(1, own, ResultCode::attackerWon, 0)};
  EXPECT_EQ(wonPositions(reports, own), (std::vector<int>{40}));
  EXPECT_EQ(wonPositions(reports, AllianceKey{3, 1}), (std::vector<int>{})) << "(server, id) pairs";
}

TEST(AllianceWarRules, RuleLinesFollowTheBaseList) {
  BaseConfig base;
  // Ninety minutes show up in two lines: as 1.5 hours of battle, and as the end of declaring,
  // 20:30, given as the full hour 20:00.
  base.warStartMinutes = 90;
  const auto lines = ruleLines({.voucherName = "联盟令", .base = base, .pStart = 10, .pEnd = 22});
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].first, "1.");
  EXPECT_EQ(lines[0].second, "跨服联盟活动，拥有【联盟令】的玩家方可参与活动；");
  EXPECT_EQ(lines[2].second, "每个联盟初始拥有5个地区，0座城池，每拥有25个地区将会生成1座城池；");
  EXPECT_EQ(lines[3].second,
            "联盟每场战斗持续1.5小时，进攻派遣时间为3小时，防御派遣时间为4小时，同时可发起5个宣战；");
  EXPECT_EQ(lines[5].second, "战斗结束后，参赛成员可查看本盟的进攻/防御战事回放；");
  EXPECT_EQ(lines[6].second, "活动期间，每日10：00-22：00为活动开放时间，每日10：00-20：00联盟可发起宣战。");
  // The added line moves the one on the opening hours to the eighth place, and its number follows.
  // With the default 240 minutes declaring ends at 18:00.
  const auto withReturns = ruleLines({.base = BaseConfig{}, .pStart = 10, .pEnd = 22, .reBack = true});
  ASSERT_EQ(withReturns.size(), 8u);
  EXPECT_EQ(withReturns[7].first, "8.");
  EXPECT_EQ(withReturns[7].second,
            "活动期间，每日10：00-22：00为活动开放时间，每日10：00-18：00联盟可发起宣战。");
}

TEST(AllianceWarRules, DeclaringWindowIncludesBothEnds) {
  const BaseConfig base;
  const int64_t day = 1'000'000;
  // The end is drawn back from 22:00 by the 240 minutes to the war start, so that a war declared
  // in the last second begins at 22:00.
  const int64_t first = day + 10 * 3600, last = day + 22 * 3600 - 240 * 60;
  EXPECT_FALSE(isInDeclareWindow(day, first - 1, 10, 22, base));
  EXPECT_TRUE(isInDeclareWindow(day, first, 10, 22, base));
  EXPECT_TRUE(isInDeclareWindow(day, last, 10, 22, base));
  EXPECT_FALSE(isInDeclareWindow(day, last + 1, 10, 22, base));
  // Hours and a delay from a damaged answer, at the ends of their types.
  constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
  // The hours are the least and the greatest int, which must be widened before they are turned
  // into seconds.
  EXPECT_TRUE(isInDeclareWindow(day, day, least, most, base));
  // A negative delay counts as none and leaves the window open until 22:00. The huge one moves its
  // end far before the day, so even the earliest opening hour lets nothing in.
  EXPECT_TRUE(isInDeclareWindow(day, day, least, 22, {.warStartMinutes = -1e308}));
  EXPECT_FALSE(isInDeclareWindow(day, day, least, 22, {.warStartMinutes = 1e308}));
  // The closing second itself is not yet past, in keeping with the phases above.
  EXPECT_FALSE(isPastDailyEnd(day, day + 22 * 3600, 22));
  EXPECT_TRUE(isPastDailyEnd(day, day + 22 * 3600 + 1, 22));
}

TEST(AllianceWarRules, ResultCodesTellTheOwnSide) {
  EXPECT_TRUE(isOwnWin(WarSide::attack, ResultCode::attackerWon));
  // An eliminated attacker has lost without a fight, so the same code is a win for the defence.
  EXPECT_FALSE(isOwnWin(WarSide::attack, ResultCode::attackerEliminated));
  EXPECT_TRUE(isOwnWin(WarSide::defence, ResultCode::defenderWon));
  EXPECT_TRUE(isOwnWin(WarSide::defence, ResultCode::attackerEliminated));
  EXPECT_FALSE(isOwnWin(WarSide::defence, ResultCode::attackerWon));
  // A code outside the known ones is read as pending, so a review with it is shown neither as a
  // win nor as a loss.
  EXPECT_EQ(ReviewRow::from(Value::fromJson("[1, 2, 7]")).result, ResultCode::pending) << "an unknown code";
}

}  // namespace
}  // namespace allianceWar
