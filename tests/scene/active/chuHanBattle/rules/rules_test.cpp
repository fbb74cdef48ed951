/*
 * Checks the battle's rules as plain functions: the main list with its elimination line, the phase
 * and its countdown, the round number, the entry's red dot and the right to join. Time is passed
 * in as an argument, so every case fixes its own second and needs no running game. Most tests walk
 * a table of cases, chosen at the seconds or places where the result changes.
 */
#include <gtest/gtest.h>

#include "scene/active/chuHanBattle/rules/rules.hpp"

namespace chuHanBattle {
namespace {

constexpr int64_t now = 10'000;

// Makes one row per elimination time, in ranking order. The size is read before the row is added,
// so the ids run 100, 101, 102.
std::vector<GeneralRow> generals(std::vector<int64_t> failTimes) {
  std::vector<GeneralRow> rows;
  for (const int64_t failTime : failTimes)
    rows.push_back({.userID = 100 + std::ssize(rows), .failTime = failTime});
  return rows;
}

// Reduces the entries to their kinds: 1 is a general above the line, 2 one below it who still
// stands, 3 a fallen one and 4 the line itself.
std::vector<int> kindsOf(const std::vector<MainEntry>& entries) {
  std::vector<int> kinds;
  for (const MainEntry& entry : entries) kinds.push_back(static_cast<int>(entry.kind));
  return kinds;
}

TEST(ChuHanRules, TheLineStandsBelowTheSafePlacesByEliminationKind) {
  const std::vector<GeneralRow> living = generals({now + 1, now + 1, now + 1, now + 1, now + 1});
  struct Case {
    OutKind kind;
    int outNum;
    std::vector<int> expected;
  };
  // With belowLine, place 3 is still safe and the line follows three generals; with atRank, place
  // 3 itself falls, so 3 - 1 = 2 stand above it. For atRank 1 that leaves none and the line comes
  // first. A number beyond the five generals puts the line last.
  for (const Case& c :
       {Case{OutKind::belowLine, 3, {1, 1, 1, 4, 2, 2}}, Case{OutKind::atRank, 3, {1, 1, 4, 2, 2, 2}},
        Case{OutKind::belowLine, 9, {1, 1, 1, 1, 1, 4}}, Case{OutKind::atRank, 1, {4, 2, 2, 2, 2, 2}},
        // The last place of the range: every general is safe and the line comes last.
        Case{OutKind::belowLine, std::numeric_limits<int>::max(), {1, 1, 1, 1, 1, 4}},
        Case{OutKind::atRank, std::numeric_limits<int>::max(), {1, 1, 1, 1, 1, 4}}}) {
    const std::vector<MainEntry> entries = mainList(living, {.outNum = c.outNum, .kind = c.kind}, false, now);
    EXPECT_EQ(kindsOf(entries), c.expected) << c.outNum;
  }
  const std::vector<MainEntry> entries =
      mainList(living, {.outNum = 3, .kind = OutKind::belowLine}, false, now);
  EXPECT_EQ(entries[3].lineText, "3名淘汰线");
}

TEST(ChuHanRules, AGeneralFallsAtHisEliminationSecondOnlyBelowTheLine) {
  // The second stands above the line and is not asked; the fourth falls exactly now.
  const std::vector<GeneralRow> rows = generals({now + 5, now - 5, now + 5, now, now + 1});
  // A general below the line has fallen once his failTime is at or before `now`: the fourth, at
  // exactly `now`, gives 3, and the fifth, one second later, still gives 2.
  EXPECT_EQ(kindsOf(mainList(rows, {.outNum = 3, .kind = OutKind::belowLine}, false, now)),
            (std::vector<int>{1, 1, 1, 4, 3, 2}));
  // After a win there is no line.
  EXPECT_EQ(kindsOf(mainList(rows, {.outNum = 3, .kind = OutKind::belowLine}, true, now)),
            (std::vector<int>{1, 3, 1, 3, 1}));
}

// A round's end from a damaged answer holds within the clock's range, so that its count-down cannot overflow.
TEST(ChuHanRules, ARoundsEndHoldsWithinTheClock) {
  // The second element is the round's end. The smallest 64-bit number is raised to 0 and the
  // largest lowered to latestSecond.
  EXPECT_EQ(RoundRow::from(Value::fromJson("[1, -9223372036854775808, 16, 1]")).outTime, 0);
  EXPECT_EQ(RoundRow::from(Value::fromJson("[1, 9223372036854775807, 16, 1]")).outTime,
            ActivityTime::latestSecond);
}

class ChuHanPhases : public testing::Test {
 protected:
  // Rounds end at 2000, 3000 and 4000; settlement lasts 500; claims end at 6000.
  ActivityTime run{.iStart = 500, .aStart = 1000, .aEnd = 4000, .computeTime = 500, .iEnd = 6000};
  std::vector<RoundRow> rounds{
      {1, 2000, 16, OutKind::belowLine}, {2, 3000, 8, OutKind::belowLine}, {3, 4000, 1, OutKind::atRank}};

  // The defaults describe a battle without a win, whose fighting ends with the last round at 4000.
  // `run` stays changeable so that a test can shorten the claims or drop the settlement first.
  std::optional<PhaseResult> at(int64_t time, int64_t fightingEnd = 4000, bool isOver = false) const {
    return phaseAt(time, {.run = run, .fightingEnd = fightingEnd, .isActiveOver = isOver, .rounds = rounds});
  }
};

TEST_F(ChuHanPhases, EachBoundarySecondBelongsToWhatFollowsIt) {
  struct Case {
    int64_t time;
    int64_t fightingEnd;
    bool isOver;
    Phase phase;
    int64_t left;
    int outNum;
    int endKind;
  };
  // The count runs to the next boundary: at 4000 the settlement has 4000 + 500 - 4000 = 500 left,
  // and at 4500 the claims have 6000 - 4500 = 1500. After a win, endKind 1 counts to the fighting
  // end (3000 - 700 = 2300) and 2 to the end of claiming (6000 - 3600 = 2400).
  for (const Case& c :
       {Case{500, 4000, false, Phase::preview, 500, 0, 0}, Case{999, 4000, false, Phase::preview, 1, 0, 0},
        Case{1000, 4000, false, Phase::running, 1000, 16, 0},
        Case{2000, 4000, false, Phase::running, 1000, 8, 0}, Case{3999, 4000, false, Phase::running, 1, 1, 0},
        Case{4000, 4000, false, Phase::settling, 500, 0, 0},
        Case{4499, 4000, false, Phase::settling, 1, 0, 0},
        Case{4500, 4000, false, Phase::claiming, 1500, 0, 0},
        // A win before play: the count runs to the fighting end.
        Case{700, 3000, true, Phase::claiming, 2300, 0, 1},
        // A win in round 2 ends the fighting at 3000.
        Case{2500, 3000, true, Phase::claiming, 500, 0, 1},
        Case{3000, 3000, true, Phase::settling, 500, 0, 0},
        Case{3600, 3000, true, Phase::claiming, 2400, 0, 2}}) {
    const std::optional<PhaseResult> result = at(c.time, c.fightingEnd, c.isOver);
    ASSERT_TRUE(result) << c.time;
    EXPECT_EQ(result->phase, c.phase) << c.time;
    EXPECT_EQ(result->left, c.left) << c.time;
    EXPECT_EQ(result->outNum, c.outNum) << c.time;
    EXPECT_EQ(result->endKind, c.endKind) << c.time;
  }
  EXPECT_EQ(at(600)->outKind, 3);
  EXPECT_EQ(at(2000)->outTime, 3000);
  EXPECT_FALSE(at(499)) << "before the preview";
}

// A settlement that outlasts the end of claiming still counts down to its own end.
TEST_F(ChuHanPhases, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  run.iEnd = 4200;
  // The settlement ends at 4000 + 500 = 4500 although claiming ends at 4200, so 4201 leaves 299
  // and not a negative number.
  for (const auto& [time, left] : {std::pair{4199, 301}, {4200, 300}, {4201, 299}, {4499, 1}}) {
    const std::optional<PhaseResult> result = at(time);
    ASSERT_TRUE(result) << time;
    EXPECT_EQ(result->phase, Phase::settling) << time;
    EXPECT_EQ(result->left, left) << time;
  }
  EXPECT_NE(at(4500)->phase, Phase::settling);
}

TEST_F(ChuHanPhases, WithoutASettlementAWinCountsToItsFightingEndThroughItsLastSecond) {
  run.computeTime = 0;
  struct Case {
    int64_t time;
    int64_t fightingEnd;
    bool isOver;
    int64_t left;
    int endKind;
  };
  // A win in round 2 ends the fighting at 3000; without one the last round ends it.
  for (const Case& c :
       {Case{3000, 3000, true, 0, 1}, Case{3001, 3000, true, 2999, 2}, Case{4000, 4000, false, 2000, 0}}) {
    const std::optional<PhaseResult> result = at(c.time, c.fightingEnd, c.isOver);
    ASSERT_TRUE(result) << c.time;
    EXPECT_EQ(result->phase, Phase::claiming) << c.time;
    EXPECT_EQ(result->left, c.left) << c.time;
    EXPECT_EQ(result->endKind, c.endKind) << c.time;
  }
}

// 0 stands for the time before play, 1 and up for the running round, and -1 for the time after the
// last round's end.
TEST_F(ChuHanPhases, TheRoundStateCountsTheStartAndTheEndApart) {
  EXPECT_EQ(roundStateAt(700, rounds, run), 0);
  EXPECT_EQ(roundStateAt(1000, rounds, run), 1);
  EXPECT_EQ(roundStateAt(2000, rounds, run), 2);
  EXPECT_EQ(roundStateAt(4000, rounds, run), -1);
}

TEST_F(ChuHanPhases, TheEntryDotFollowsTheStoredRecord) {
  const StoredRecord seen{.iStart = 500, .iEndTime = 4000, .tRoundConfig = rounds, .isCanJoin = true};
  struct Case {
    StoredRecord record;
    int64_t time;
    bool expected;
    const char* why;
  };
  StoredRecord withExit = seen, unopened = seen, claimable = seen, noRight = seen;
  withExit.iExitTime = 1500;
  unopened.iStart = 1;
  unopened.isCanJoin = false;
  claimable.iCanGetAward = true;
  noRight.isCanJoin = false;
  noRight.iExitTime = 1500;
  // Closing at 1500 falls in round 1, which ends at 2000: at 1900 nothing is new, at 2100 a round
  // has ended. Without an exit time the dot waits for the claims, at 4000 + 500 = 4500. The lack
  // of a right hides a round's dot but not a new edition's.
  for (const Case& c :
       {Case{unopened, 1500, true, "a new edition, even without a right"},
        Case{claimable, 1500, true, "an award waits"}, Case{noRight, 2500, false, "no right"},
        Case{seen, 2500, false, "never closed, before the claims"},
        Case{seen, 4499, false, "never closed, the settlement's last second"},
        Case{seen, 4500, true, "never closed, in the claims"}, Case{withExit, 1900, false, "the same round"},
        Case{withExit, 2100, true, "a round ended since"}}) {
    EXPECT_EQ(isRedDot(c.record, run, c.time), c.expected) << c.why;
  }
}

TEST(ChuHanRules, ARightNeedsTheServersWordARankAndThePropThatGoesWithIt) {
  const Rank ranked(3), outside = Rank::outside();
  struct Case {
    JoinFacts facts;
    JoinState expected;
  };
  // The general's right needs the second and fourth facts, the participant's the third and fifth,
  // and both need the first. Losing the general's prop still leaves a ranked player with a voucher
  // as a participant.
  for (const Case& c : {Case{{true, ranked, ranked, 1, 1}, JoinState::general},
                        Case{{true, outside, ranked, 1, 1}, JoinState::participant},
                        Case{{true, ranked, ranked, 0, 1}, JoinState::participant},
                        Case{{true, ranked, outside, 0, 1}, JoinState::none},
                        Case{{true, outside, ranked, 1, 0}, JoinState::none},
                        Case{{false, ranked, ranked, 1, 1}, JoinState::none}}) {
    EXPECT_EQ(joinStateOf(c.facts), c.expected);
  }
}

}  // namespace
}  // namespace chuHanBattle
