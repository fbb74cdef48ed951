/*
 * Checks the mission ladder, which turns a few stages into numbered missions with the growth each
 * one needs. Stages are loaded from JSON rows; getDc finds the stage of an id, getMissionIncrease
 * adds up the growth to that id, and the window methods list the missions around it. The state of
 * a listed mission depends on the current mission and the growth reached, which are the last two
 * arguments of those calls.
 */
#include "scene/active/raiseArmy/rules/ladder.hpp"

#include <gtest/gtest.h>

namespace raiseArmy {
namespace {

Ladder ladderOf(const char* rows) {
  Ladder ladder;
  ladder.addStages(Value::fromJson(rows));
  return ladder;
}

// Ids 1 to 10 at 100 each, 11 to 20 at 200.
const char* worked = R"([
  {"missionDC": 1, "missionMinID": 1, "missionBigID": 10, "increase": 100, "rewardScore": 50},
  {"missionDC": 2, "missionMinID": 11, "missionBigID": 20, "increase": 200, "rewardScore": 80}])";

std::vector<int> ids(const std::vector<MissionRow>& rows) {
  std::vector<int> result;
  for (const MissionRow& row : rows) result.push_back(row.id);
  return result;
}

// Each mission adds its stage's increase to all that came before: 12 needs 10 * 100 + 2 * 200 =
// 1400.
TEST(RaiseArmyLadder, GrowthIsCumulativeOverTheStages) {
  const Ladder ladder = ladderOf(worked);
  for (const auto& [id, needed] : {std::pair{4, 400}, {10, 1000}, {11, 1200}, {12, 1400}}) {
    EXPECT_EQ(ladder.getMissionIncrease(*ladder.getDc(id), id), needed) << id;
  }
  // An id past the last closed stage belongs to none. The loops in these tests read getDc's result
  // without a check, so they may use only ids that lie in a stage.
  EXPECT_EQ(ladder.getDc(21), std::nullopt);
  EXPECT_EQ(ladder.rowOf(12, 1, 0)->pay, 80);
}

TEST(RaiseArmyLadder, AGrowthPastTheRangeHoldsAtItsEnd) {
  const Ladder ladder = ladderOf(R"([
    {"missionDC": 1, "missionMinID": 1, "missionBigID": 10, "increase": 4611686018427387904, "rewardScore": 50},
    {"missionDC": 2, "missionMinID": 11, "missionBigID": 20, "increase": 200, "rewardScore": 80}])");
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(ladder.getMissionIncrease(1, 1), int64_t{1} << 62);
  // Each mission adds 2 to the power of 62, so the second already passes the 64-bit maximum. The
  // total must stay there through mission 10 and into the next stage, not wrap to a negative
  // number.
  for (const int id : {2, 10, 11}) EXPECT_EQ(ladder.getMissionIncrease(*ladder.getDc(id), id), most) << id;
}

TEST(RaiseArmyLadder, WindowsCountFromTheGivenIdAndStopAtTheEnds) {
  const Ladder ladder = ladderOf(worked);
  // The second argument counts the missions after the first one listed, so 6 gives seven rows. The
  // flag says whether the given id is that first row: with false and 1 the window is 6 and 7. Both
  // stages are crossed without a gap.
  EXPECT_EQ(ids(ladder.getEndMission(5, 6, true, 1, 0)), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(ids(ladder.getEndMission(5, 1, false, 1, 0)), (std::vector<int>{6, 7}));
  EXPECT_EQ(ids(ladder.getEndMission(18, 6, true, 1, 0)), (std::vector<int>{18, 19, 20}));
  // Earlier missions come nearest first and stop at 1, so asking for more brings no extra rows.
  EXPECT_EQ(ids(ladder.getPreMission(3, 5, 1, 0)), (std::vector<int>{2, 1}));
  EXPECT_EQ(ids(ladder.getPreMission(3, 3, 1, 0)), (std::vector<int>{2, 1}));
  EXPECT_TRUE(ladder.getPreMission(1, 1, 1, 0).empty());

  // Damaged ids at the ends of the range, on an open last stage.
  const Ladder open = ladderOf(R"([{"missionDC": 1, "missionMinID": 1, "missionBigID": -1, "increase": 1}])");
  constexpr int top = std::numeric_limits<int>::max();
  // The stage has no upper end, so the largest int is a valid id, but the id after it doesn't
  // exist. The window has to stop before counting on, which would overflow.
  EXPECT_EQ(ids(open.getEndMission(top, 6, true, 1, 0)), std::vector<int>{top});
  EXPECT_TRUE(open.getEndMission(top, 6, false, 1, 0).empty());
  EXPECT_TRUE(open.getPreMission(std::numeric_limits<int>::min(), 6, 1, 0).empty());
}

// Mission 4 is current and needs 400, so 420 makes it ready and 380 doesn't. Missions before it
// count as claimed. At 600 mission 5 has the 500 it needs but remains not reached until 4 is
// claimed.
TEST(RaiseArmyLadder, OnlyTheCurrentMissionCanBeReady) {
  const Ladder ladder = ladderOf(worked);
  struct Case {
    int64_t increase;
    std::vector<MissionState> states;  // missions 3, 4, 5
  };
  using S = MissionState;
  for (const auto& [increase, states] : std::vector<Case>{{420, {S::claimed, S::ready, S::notReached}},
                                                          {380, {S::claimed, S::inProgress, S::notReached}},
                                                          {600, {S::claimed, S::ready, S::notReached}}}) {
    std::vector<MissionState> got;
    for (const MissionRow& row : ladder.getEndMission(3, 2, true, 4, increase)) got.push_back(row.state);
    EXPECT_EQ(got, states) << increase;
  }
}

// A missionBigID of -1 leaves the stage open. Its sums still start from the closed stage: 2 * 100
// + 300 = 500 for mission 3, and 800 for mission 4.
TEST(RaiseArmyLadder, AnOpenEndedStageHoldsEveryLaterId) {
  const Ladder ladder = ladderOf(R"([
    {"missionDC": 1, "missionMinID": 1, "missionBigID": 2, "increase": 100, "rewardScore": 5},
    {"missionDC": 2, "missionMinID": 3, "missionBigID": -1, "increase": 300, "rewardScore": 9}])");
  EXPECT_EQ(ladder.getDc(5000), 2);
  EXPECT_EQ(ladder.getMissionIncrease(2, 3), 500);
  EXPECT_EQ(ladder.getMissionIncrease(2, 4), 800);
}

}  // namespace
}  // namespace raiseArmy
