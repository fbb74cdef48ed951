/*
 * Checks how a war schedule turns a table of races and the activity's times into phases,
 * countdowns, claim windows and labels. The fixture builds one schedule, and the tests ask it for
 * readings at chosen seconds, mostly the last second of one state and the first of the next, since
 * whether a bound is inclusive differs from method to method. Tests that need another lock, table
 * or settlement build their own schedule from the same parts. Times are plain seconds counted from
 * iStart at 0, so no clock has to be moved.
 */
#include <limits>

#include "support/gameTest.hpp"

#include "scene/active/war/model/ruleText.hpp"
#include "scene/active/war/rules/clock.hpp"

namespace war {
namespace {

constexpr int64_t hour = 3600, minute = 60;

// Seven promotion races two hours apart from 10:00, then 16, 8, 4 and the final; six knockout rows in the
// table, of which N = 16 keeps the first four. Lock 30 minutes, computeTime two hours.
class Clock : public GameTest {
 protected:
  // The points are ten times the id, so a row of the schedule can be traced back to its race.
  static Race race(int id, RaceType type, int64_t at) { return {id, type, at, 10 * id}; }

  // Can use `day`, declared further down, because member function bodies are compiled as if the
  // whole class were already known.
  static std::vector<Race> table() {
    std::vector<Race> rows;
    for (int i = 1; i <= 7; ++i)
      rows.push_back(race(i, RaceType::promotion, day + 10 * hour + (i - 1) * 2 * hour));
    // Out of order in the table on purpose; the last two are later than the kept four.
    const int64_t knockouts[] = {3 * day, 2 * day + 20 * hour, 3 * day + 8 * hour, 3 * day + 16 * hour,
                                 4 * day, 4 * day + 4 * hour};
    for (int i = 0; i < 6; ++i) rows.push_back(race(8 + i, RaceType::knockout, knockouts[i]));
    return rows;
  }

  static constexpr int64_t day = 24 * hour;
  // Members are initialised in the order they are declared: the schedule reads this record, and t1
  // and L read the schedule. Moving one above what it reads would use it before it is set.
  const ActivityTime time{
      .iStart = 0, .aStart = day, .aEnd = 5 * day, .computeTime = 2 * hour, .iEnd = 6 * day};
  const Schedule schedule =
      Schedule::build(time, {.admireGold = 200, .lockMinutes = 30, .finalists = 16}, table());
  // With the table above, t1 is day + 10 hours and L is day + 22 hours, the start of the seventh
  // race.
  const int64_t t1 = schedule.getFightTime(1), L = schedule.lastPromotionStart();
};

TEST_F(Clock, KeepsLog2NKnockoutRacesInTimeOrder) {
  EXPECT_EQ(schedule.auditionNum, 7);
  EXPECT_EQ(schedule.finalRound, 4);
  ASSERT_EQ(schedule.size(), 11);
  // The index into races starts at 0 and follows time, not id: id 9 starts at 2 days 20 hours and
  // so comes before id 8 at 3 days.
  EXPECT_EQ(schedule.races[7].warID, 9) << "the earliest knockout race first";
  EXPECT_EQ(schedule.races[8].warID, 8);
  EXPECT_EQ(schedule.races[10].warID, 11);
  // getFightTime takes a position from 1 to 11 in time order, not a warID. Outside that range it
  // answers 0.
  EXPECT_EQ(schedule.getFightTime(0), 0);
  EXPECT_EQ(schedule.getFightTime(12), 0);
}

TEST_F(Clock, ScheduleRowsNameEachRaceAndTheRest) {
  const auto& rows = schedule.timeTip;
  // Seven promotion races, one rest row and four knockout races make twelve rows. From the rest
  // row on, a row's index equals its race's position, while before it the index is one less.
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_TRUE(rows[0].label.starts_with("第一场 "));
  EXPECT_TRUE(rows[6].label.starts_with("第七场 "));
  EXPECT_EQ(rows[7].kind, allianceFight::RoundKind::rest);
  EXPECT_EQ(rows[7].position, 0);
  EXPECT_NE(rows[7].label.find(" - "), std::string::npos);
  EXPECT_TRUE(rows[8].label.starts_with("十六强赛 "));
  EXPECT_EQ(rows[8].depth, 0);
  EXPECT_TRUE(rows[9].label.starts_with("八强赛 "));
  EXPECT_TRUE(rows[10].label.starts_with("四强赛 "));
  EXPECT_TRUE(rows[11].label.starts_with("决赛 "));
  EXPECT_EQ(rows[11].depth, 3);
  EXPECT_EQ(rows[11].position, 11);
  EXPECT_EQ(rows[0].warIntegral, 10);
}

TEST_F(Clock, RaceTimesAndTheLockFromTheTableHoldWithinTheActivitysTimes) {
  // Values at the edge of 64 bits are clamped on reading, so that later sums with lock and
  // settlement times cannot overflow: too late becomes latestSecond, negative becomes 0.
  const Race late =
      Race::from(Value::fromJson(R"({"warID": 8, "raceType": 2, "raceTime": 9223372036854775807})"));
  EXPECT_EQ(late.raceTime, ActivityTime::latestSecond);
  EXPECT_EQ(Race::from(Value::fromJson(R"({"raceTime": -9223372036854775807})")).raceTime, 0);
  const BaseConfig base = BaseConfig::from(Value::fromJson("[200, -9223372036854775807, 16]"));
  EXPECT_EQ(base.lockMinutes, 0);
  // The huge lead is limited when it is turned into seconds, as multiplying it by 60 would
  // overflow.
  EXPECT_EQ(secondsOfMinutes(BaseConfig::from(Value::fromJson("[200, 9223372036854775807, 16]")).lockMinutes),
            ActivityTime::latestSecond);
  // The lead is in minutes and keeps its fraction: half a minute locks a round 30 seconds before it.
  const Schedule halfMinute =
      Schedule::build(time, BaseConfig::from(Value::fromJson("[200, 0.5, 16]")), table());
  EXPECT_EQ(halfMinute.lockSeconds(), 30);
  EXPECT_EQ(halfMinute.roundTimes(1).lock, t1 - 30);
  EXPECT_EQ(halfMinute.setCurWarID(t1 - 31).second, 0);
  EXPECT_EQ(halfMinute.setCurWarID(t1 - 30).second, 1);
}

TEST_F(Clock, AnAdvancingTipPointsAtTheIdBeforeItsRaceWhateverTheId) {
  // The eight's race is the table's first knockout row; its tip points at that race's id less one.
  for (const int64_t first : {int64_t{8}, int64_t{std::numeric_limits<int>::min()}}) {
    std::vector<Race> rows = table();
    // Shifts the knockout ids so that id 8 becomes `first` and the others keep their distance. The
    // sum is made in 64 bits, and its results, up to first + 5, fit an int again.
    for (Race& row : rows)
      if (row.raceType == RaceType::knockout) row.warID = static_cast<int>(first + row.warID - 8);
    const Schedule named =
        Schedule::build(time, {.admireGold = 200, .lockMinutes = 30, .finalists = 16}, rows);
    // One second before the race at 3 days, which is second in time order. Rank 3 has come through
    // the round of sixteen, so the tip speaks of the last eight.
    const RankTip tip = getRankTip(named, {.warPhase = 2, .rank = 3}, 3 * day - 1);
    EXPECT_EQ(tip.text, "恭喜大人所在的联盟成功晋级8强！");
    EXPECT_EQ(tip.focus, first - 1) << first;
  }
}

TEST_F(Clock, AScheduleEndingInAPromotionRaceHasNoRestRow) {
  // The rest row stands between the promotion and the knockout races, so a table with one
  // promotion race gives one row.
  const Schedule promotions =
      Schedule::build(time, {.lockMinutes = 30, .finalists = 16}, {race(1, RaceType::promotion, day)});
  EXPECT_EQ(promotions.timeTip.size(), 1u);
}

TEST_F(Clock, TournamentPhase) {
  const int64_t ct = 2 * hour;
  // Positions in time order: k1 is 2 days 20 hours, k2 is 3 days and the last race is 3 days 16
  // hours.
  const int64_t k1 = schedule.getFightTime(8), k2 = schedule.getFightTime(9),
                last = schedule.getFightTime(11);
  struct Case {
    int64_t now;
    int status, index;
    bool isStarted;
    int64_t count;
    const char* tip;
  };
  // A race counts as started from the second after its start, so t1 still reads 0 and t1 + 1 reads
  // 1. It stops counting when computeTime has passed, and from that second the index names the
  // next race. The count of alliances left halves with each settled knockout race, 16 to 8 after
  // the first, down to 1 after the last.
  const Case cases[] = {
      {-1, 6, 999, false, 999, "活动未开始"},
      {t1, 0, 0, false, 16, "本轮将选出16强联盟晋级下一轮比赛"},
      {t1 + 1, 1, 1, true, 16, "本轮将选出16强联盟晋级下一轮比赛"},
      {L + ct - 1, 1, 7, true, 16, "本轮将选出16强联盟晋级下一轮比赛"},
      {L + ct, 3, 8, false, 16, "本轮将选出8强联盟晋级下一轮比赛"},
      {k1 + ct, 2, 9, false, 8, "本轮将选出4强联盟晋级下一轮比赛"},
      {k2 + 1, 2, 9, true, 8, "本轮将选出4强联盟晋级下一轮比赛"},
      {last + 1, 2, 11, true, 2, "本轮将选出冠军"},
      {last + ct, 4, 11, false, 1, "活动结束"},
      {5 * day, 5, -1, false, 1, "活动已结束"},
  };
  for (const Case& c : cases) {
    const TimeStatus status = schedule.getTimeStatus(c.now);
    EXPECT_EQ(status.status, c.status) << c.now;
    EXPECT_EQ(status.index, c.index) << c.now;
    EXPECT_EQ(status.isStarted, c.isStarted) << c.now;
    EXPECT_EQ(status.count, c.count) << c.now;
    EXPECT_EQ(status.tip, c.tip) << c.now;
  }
}

TEST_F(Clock, WarPhaseGovernsDispatch) {
  const int64_t lock = 30 * minute, k1 = schedule.getFightTime(8);
  // The second at which the lock falls has a value of its own: 0 before the first promotion race
  // and -2 before a knockout race. One second later the phase is 1 or 2. Promotion gives way to 3
  // once countingTime has passed since L.
  const std::pair<int64_t, int> cases[] = {
      {t1 - lock, 0},     {t1 - lock + 1, 1}, {L + countingTime - 1, 1}, {L + countingTime, 3},
      {k1 - lock - 1, 3}, {k1 - lock, -2},    {k1 - lock + 1, 2},        {5 * day, -1},
  };
  for (const auto& [now, phase] : cases) EXPECT_EQ(schedule.getWarPhase(now), phase) << now;
  EXPECT_EQ(schedule.getWarPhase(-5), 1) << "before iStart the first promotion race still answers";
  EXPECT_EQ(schedule.getWarType(L), allianceFight::WarStage::promotion);
  EXPECT_EQ(schedule.getWarType(L + countingTime), allianceFight::WarStage::knockout);
}

TEST_F(Clock, RaceCounters) {
  // The first number counts races whose countingTime is over, the second those already locked. The
  // lock of race 2 falls 30 minutes before t1 + 2 hours, which makes the pair 1 and 2.
  EXPECT_EQ(schedule.setCurWarID(t1 - 30 * minute - 1), (std::pair{0, 0}));
  EXPECT_EQ(schedule.setCurWarID(t1 - 30 * minute), (std::pair{0, 1}));
  EXPECT_EQ(schedule.setCurWarID(t1 + countingTime), (std::pair{1, 1}));
  EXPECT_EQ(schedule.setCurWarID(t1 + 2 * hour - 30 * minute), (std::pair{1, 2}));
  EXPECT_EQ(schedule.nextRaceAfter(t1 - 1), 1);
  // A race starting at this very second no longer counts as next. After the last race the answer
  // is one past the schedule, 11 + 1 = 12.
  EXPECT_EQ(schedule.nextRaceAfter(t1), 2);
  EXPECT_EQ(schedule.nextRaceAfter(6 * day), 12);
}

TEST_F(Clock, BracketTabStates) {
  const int64_t ct = 2 * hour, k1 = schedule.getFightTime(8), k2 = schedule.getFightTime(9);
  // The second value depends on the state: 0 and 5 carry the race's start as a point in time, 1
  // and 2 carry seconds left. A caller has to look at the state before counting down.
  EXPECT_EQ(schedule.getSaiShiXQTime(9, day), (RaceState{0, k2})) << "aStart itself is outside";
  // Position 12 lies past the eleven races and reads 4, while position 1 is a promotion race and
  // has no bracket state.
  EXPECT_EQ(schedule.getSaiShiXQTime(12, day + 1), (RaceState{4, 0}));
  EXPECT_EQ(schedule.getSaiShiXQTime(1, day + 1), (RaceState{0, 0}));
  EXPECT_EQ(schedule.getSaiShiXQTime(9, L - 1), (RaceState{5, k2}));
  EXPECT_EQ(schedule.getSaiShiXQTime(9, k1), (RaceState{5, k2})) << "the previous race not yet begun";
  // k2 - k1 is 4 hours, so one second after k1 the countdown shows 14399.
  EXPECT_EQ(schedule.getSaiShiXQTime(9, k1 + 1), (RaceState{1, k2 - k1 - 1}));
  EXPECT_EQ(schedule.getSaiShiXQTime(9, k2), (RaceState{2, ct}));
  EXPECT_EQ(schedule.getSaiShiXQTime(9, k2 + ct), (RaceState{3, 0}));
}

TEST_F(Clock, FinalFourWhenTheLastTableRowsAreDropped) {
  // Knockout ids 8 to 13 in the table; the kept four are 9, 8, 10, 11, so only q (id 11) is a kept race.
  const int64_t ct = 2 * hour, q = schedule.getFightTime(11);
  EXPECT_EQ(schedule.getFourCtrlTime(L - 1), (RaceState{7, 0}));
  EXPECT_EQ(schedule.getFourCtrlTime(q - 1), (RaceState{7, 0}));
  EXPECT_EQ(schedule.getFourCtrlTime(q), (RaceState{6, ct})) << "s and f are 0, z is q";
  EXPECT_EQ(schedule.getFourCtrlTime(q + ct), (RaceState{8, 0}));
}

TEST_F(Clock, FinalFourWithTheUsualTable) {
  std::vector<Race> rows = table();
  rows.resize(11);  // exactly four knockout rows: ids 8 to 11
  // Time order is ids 9, 8, 10, 11, so q, s and f are the starts of ids 9, 10 and 11.
  const Schedule usual = Schedule::build(time, {.lockMinutes = 30, .finalists = 16}, rows);
  const int64_t ct = 2 * hour, q = usual.getFightTime(8), s = usual.getFightTime(10),
                f = usual.getFightTime(11);
  EXPECT_EQ(usual.getFourCtrlTime(day), (RaceState{0, s}));
  // State 7 carries the semi-final's start as a point in time; the states 1 to 4 below carry
  // seconds left.
  EXPECT_EQ(usual.getFourCtrlTime(q - 1), (RaceState{7, s}));
  // The state changes at q itself, unlike getSaiShiXQTime, where the second of the previous race's
  // start still belongs to the state before. The countdown is 12 hours.
  EXPECT_EQ(usual.getFourCtrlTime(q), (RaceState{1, s - q}));
  EXPECT_EQ(usual.getFourCtrlTime(s), (RaceState{2, ct}));
  // The semi-final is settled, and the wait for the final is 8 hours less the 2 of settlement,
  // 21600 seconds.
  EXPECT_EQ(usual.getFourCtrlTime(s + ct), (RaceState{3, f - s - ct}));
  EXPECT_EQ(usual.getFourCtrlTime(f), (RaceState{4, ct}));
  EXPECT_EQ(usual.getFourCtrlTime(f + ct), (RaceState{8, 0}));
  // Two knockout rows: no third-last race, which counts as started; the semi-final is id 8.
  rows.resize(9);
  const Schedule two = Schedule::build(time, {.lockMinutes = 30, .finalists = 4}, rows);
  // Position 9 holds id 8 at 3 days and position 8 holds id 9, four hours earlier. One second
  // before that, the countdown is 14401.
  const int64_t semi = two.getFightTime(9), before = two.getFightTime(8) - 1;
  EXPECT_EQ(two.getFourCtrlTime(before), (RaceState{1, semi - before}));
}

TEST_F(Clock, ClaimWindows) {
  const int64_t ct = 2 * hour;
  // The pair is knockout first, then promotion. 2 means still in play, 1 open for claims, and 0
  // settling or closed.
  EXPECT_EQ(schedule.getGameTimeType(L - 1), (std::pair{2, 2}));
  EXPECT_EQ(schedule.getGameTimeType(L + ct), (std::pair{0, 0})) << "both bounds strict";
  EXPECT_EQ(schedule.getGameTimeType(L + ct + 1), (std::pair{0, 1}));
  EXPECT_EQ(schedule.getGameTimeType(5 * day + ct + 1), (std::pair{1, 1}));
  EXPECT_EQ(schedule.getGameTimeType(6 * day), (std::pair{0, 0}));
  // The first argument picks the stage, 1 for promotion and 2 for knockout. State 3 is running, 2
  // settling, 1 claiming; any other stage, such as 3 below, gives the empty state.
  EXPECT_EQ(schedule.getTimeStatusType(1, L), (RaceState{3, 0}));
  EXPECT_EQ(schedule.getTimeStatusType(1, L + 1), (RaceState{2, ct - 1}));
  EXPECT_EQ(schedule.getTimeStatusType(2, 6 * day), (RaceState{1, 0}));
  EXPECT_EQ(schedule.getTimeStatusType(3, L), (RaceState{}));
  const auto strips = schedule.setTimeConfig();
  EXPECT_EQ(strips[0].aEnd, L) << "the promotion strip settles from L";
  EXPECT_EQ(strips[1].aStart, L + ct);
  EXPECT_EQ(strips[1].aEnd, 5 * day);
}

// The seconds at which the tournament's record turns each reading: `iStart` 0, `aStart` one day, `aEnd` five,
// `iEnd` six.
TEST_F(Clock, TheRecordsEdgesFallOnTheirSeconds) {
  const int64_t ct = 2 * hour, k2 = schedule.getFightTime(9), aEnd = 5 * day, iEnd = 6 * day;
  struct Case {
    int64_t now;
    int status, warPhase;
    RaceState bracket, finalFour;
  };
  const Case cases[] = {
      {-1, 6, 1, {0, k2}, {0, 0}},  // before `iStart`: not begun, yet the first promotion race answers
      {0, 0, 0, {0, k2}, {0, 0}},         {day, 0, 0, {0, k2}, {0, 0}},  // the bracket opens after `aStart`
      {day + 1, 0, 0, {5, k2}, {7, 0}},   {aEnd - 1, 4, 2, {3, 0}, {8, 0}},
      {aEnd, 5, -1, {3, 0}, {8, 0}},      {iEnd, 5, -1, {3, 0}, {8, 0}},  // the bracket keeps `iEnd` itself
      {iEnd + 1, 5, -1, {0, k2}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(schedule.getTimeStatus(c.now).status, c.status) << c.now;
    EXPECT_EQ(schedule.getWarPhase(c.now), c.warPhase) << c.now;
    EXPECT_EQ(schedule.getSaiShiXQTime(9, c.now), c.bracket) << c.now;
    EXPECT_EQ(schedule.getFourCtrlTime(c.now), c.finalFour) << c.now;
  }

  // Each stage: running to its end, settling to the end plus ct, claiming to `iEnd`, each with its last
  // second and not its first; the claim window without either bound.
  struct Stage {
    int kind;
    int64_t end;
  };
  for (const Stage stage : {Stage{1, L}, Stage{2, aEnd}}) {
    const auto window = [&](int64_t now) {
      // The pair comes in the opposite order to the stage numbers, so stage 1 reads its second
      // half.
      const auto [knockout, promotion] = schedule.getGameTimeType(now);
      return stage.kind == 1 ? promotion : knockout;
    };
    // For the promotion stage, end is L = 165600: second 1 shows 165599 left. For the knockout
    // stage, claiming starts with 86400 - 7200 - 1 = 79199 seconds left. Second 0 and the second
    // after iEnd give the empty state.
    const std::pair<int64_t, RaceState> states[] = {
        {0, {}},
        {1, {3, stage.end - 1}},
        {stage.end, {3, 0}},
        {stage.end + 1, {2, ct - 1}},
        {stage.end + ct, {2, 0}},
        {stage.end + ct + 1, {1, iEnd - stage.end - ct - 1}},
        {iEnd, {1, 0}},
        {iEnd + 1, {}},
    };
    for (const auto& [now, state] : states)
      EXPECT_EQ(schedule.getTimeStatusType(stage.kind, now), state) << stage.kind << " " << now;
    EXPECT_EQ(window(stage.end + ct), 0) << stage.kind;
    EXPECT_EQ(window(stage.end + ct + 1), 1) << stage.kind;
    EXPECT_EQ(window(iEnd - 1), 1) << stage.kind;
    EXPECT_EQ(window(iEnd), 0) << stage.kind;
    // The rewards' tab dot waits for the claim from the end of the settlement on.
    const ActivityTime strip = schedule.setTimeConfig()[stage.kind - 1];
    EXPECT_EQ(strip.phaseAt(stage.end + ct - 1), ActivityTime::Phase::settling) << stage.kind;
    EXPECT_EQ(strip.phaseAt(stage.end + ct), ActivityTime::Phase::claiming) << stage.kind;
  }
}

// A settlement of two days after the end of play outlasts the end of claiming by one: the knockout rewards
// still count it down to its own end, and no claim window follows.
TEST_F(Clock, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  // Works on a copy, as the fixture's own record is const and its schedule was built from it.
  ActivityTime outlasting = time;
  outlasting.computeTime = 2 * day;
  const Schedule late =
      Schedule::build(outlasting, {.admireGold = 200, .lockMinutes = 30, .finalists = 16}, table());
  const int64_t iEnd = 6 * day, settled = 7 * day;
  // Play ends at 5 days and settling at 7, so at iEnd, 6 days, one full day is still left. State 1
  // does not appear, because the claim window would have closed before it could open.
  const std::pair<int64_t, RaceState> states[] = {
      {iEnd - 1, {2, day + 1}}, {iEnd, {2, day}},  {iEnd + 1, {2, day - 1}},
      {settled - 1, {2, 1}},    {settled, {2, 0}}, {settled + 1, {}},
  };
  for (const auto& [now, state] : states) EXPECT_EQ(late.getTimeStatusType(2, now), state) << now;
}

TEST_F(Clock, RuleTextsWithAndWithoutTheVote) {
  const RuleTexts plain = txtRule("群雄令", 16, false, false);
  ASSERT_EQ(plain.size(), 12u);
  EXPECT_EQ(plain[0].label, "玩法规则： ");
  EXPECT_NE(plain[0].text.find("【群雄令】"), std::string::npos);
  EXPECT_NE(plain[0].text.find("胜场数前16强联盟"), std::string::npos);
  EXPECT_EQ(plain[3].label, "备  战  日：");
  EXPECT_EQ(plain[9].label, "决\u3000\u3000赛：");
  const RuleTexts voted = txtRule("凭证", 16, true, false);
  // The vote adds two rows ahead of the preparation day, which moves from index 3 to 5 and takes
  // the total from 12 to 14.
  ASSERT_EQ(voted.size(), 14u);
  EXPECT_EQ(voted[5].label, "备  战  日：");
  EXPECT_TRUE(voted[3].text.starts_with("4."));
  // The fourth argument rewords the vote's rule at index 3.
  EXPECT_NE(txtRule("凭证", 16, true, true)[3].text, voted[3].text);
}

}  // namespace
}  // namespace war
