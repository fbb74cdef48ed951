/*
 * Checks the contest's rules on plain values, without a screen or a server: the phase of a given
 * second, the countdown line, tile names, the hand, and the shared desk. Answers to a play are
 * weighed by version. If the player's own play is the very next version, the desk is patched in
 * place; otherwise a newer version replaces the rows it brings. The hand loses a tile only when
 * the play was accepted.
 */
#include <gtest/gtest.h>

#include <limits>

#include "scene/active/mahjong/desk.hpp"

namespace {

using namespace mahjong;

TEST(MahjongPhase, EachBoundaryStartsItsPhase) {
  ActivityTime time;
  time.iStart = 100, time.aStart = 200, time.aEnd = 300, time.computeTime = 50, time.iEnd = 400;
  // A boundary second belongs to the phase it opens. Settling runs for `computeTime` from `aEnd`,
  // so 300 + 50 = 350 is the first ended second.
  const std::tuple<int64_t, Phase, const char*> cases[] = {
      {99, Phase::running, "进行中"},    {100, Phase::teaming, "组队中"},
      {200, Phase::running, "进行中"},   {300, Phase::settling, "活动结算中"},
      {350, Phase::ended, "活动已结束"}, {400, Phase::past, "活动已结束"}};
  for (const auto& [now, code, label] : cases) {
    const PhaseState state = phaseAt(time, now);
    EXPECT_EQ(state.code, code) << now;
    EXPECT_EQ(state.label, label) << now;
  }
  // Without a settlement the settling phase is skipped and `aEnd` itself is already ended.
  time.computeTime = 0;
  EXPECT_EQ(phaseAt(time, 300).code, Phase::ended);
  // A settlement that outlasts the claiming: the table is past at `iEnd` all the same.
  time.computeTime = 200;
  EXPECT_EQ(phaseAt(time, 399).code, Phase::settling);
  EXPECT_EQ(phaseAt(time, 400).code, Phase::past);
}

// The line counts down to the start of play, then to its end; `iEnd` itself still settles where the
// settlement outlasts the claiming.
TEST(MahjongPhase, TheLineCountsToEachEdgeAndEndsAfterIEnd) {
  const auto green = [](const char* head, const char* left) {
    return std::string(head) + "<text color = '6CFF00' isFull = 1>" + left + "</text>";
  };
  const std::string settling = "活动时间：<text color = 'DF320A' isFull = 1>结算中</text>";
  const std::string ended = "活动时间：<text color = 'DF320A' isFull = 1>活动已结束</text>";
  ActivityTime time;
  time.iStart = 100, time.aStart = 200, time.aEnd = 300, time.computeTime = 50, time.iEnd = 400;
  // Before `aStart` the line counts towards it, also ahead of `iStart`: at 99 there are 200 - 99 =
  // 101 seconds left, shown as 00:01:41. From 200 on it counts to `aEnd`.
  const std::pair<int64_t, std::string> cases[] = {{99, green("组队倒计时：", "00:01:41")},
                                                   {100, green("组队倒计时：", "00:01:40")},
                                                   {199, green("组队倒计时：", "00:00:01")},
                                                   {200, green("活动倒计时：", "00:01:40")},
                                                   {299, green("活动倒计时：", "00:00:01")},
                                                   {300, settling},
                                                   {349, settling},
                                                   {350, ended},
                                                   {400, ended},
                                                   {401, ended}};
  for (const auto& [now, line] : cases) EXPECT_EQ(phaseLine(time, now), line) << now;

  time.computeTime = 200;
  // At this same second `phaseAt` already answers past; the line keeps `iEnd` as its last second
  // and ends one later.
  EXPECT_EQ(phaseLine(time, 400), settling);
  EXPECT_EQ(linePhaseAt(time, 400), ActivityTime::Phase::settling);
  EXPECT_EQ(phaseLine(time, 401), ended);
  EXPECT_EQ(linePhaseAt(time, 401), ActivityTime::Phase::over);
}

TEST(MahjongNames, CountsEachKindAndSkipsNone) {
  EXPECT_EQ(getMahjongName({1, 1, 3}), "发×2、白板×1");
  // Entries of 0 and -1 name no tile and leave no separator behind.
  EXPECT_EQ(getMahjongName({0, -1, 8}), "花×1");
  EXPECT_EQ(getMahjongName({}), "");
}

TEST(MahjongHand, AddsOnePerEntryAndTakesOne) {
  Hand hand{{2, 1}};
  // The repeated 4 adds two tiles, and the 0 adds neither a tile nor an entry to the hand.
  handleMahjongs(hand, {4, 4, 2, 0}, true);
  EXPECT_EQ(hand, (Hand{{2, 2}, {4, 2}}));
  handleMahjongs(hand, {4}, false);
  EXPECT_EQ(hand[4], 1);
  // A count at the top of what an answer may hold stays there, as tiles gained do.
  hand[5] = std::numeric_limits<int>::max();
  handleMahjongs(hand, {5}, true);
  EXPECT_EQ(hand[5], std::numeric_limits<int>::max());
}

class MahjongDesk : public testing::Test {
 protected:
  MahjongDesk() {
    state.deskVer = 5;
    state.mySeatID = 2;
    state.hand = {{1, 2}, {3, 1}};
    // Removed so that a play of kind 3 meets a desk without a row for it.
    state.desk.erase(3);
    // Seats 1, 3 and 4 have played, so the player's seat 2 is the one that completes the set.
    state.desk[1] = {1, 4, 0, {1, 3, 4}};
  }
  DeskState state;
};

TEST_F(MahjongDesk, TheNextVersionPatchesTheOwnRow) {
  state.applyPlay(1, {.played = true, .version = 6, .addScore = 30});
  // The own seat goes to the end, keeping the order of play. Four seats make a set, so `unclaimed`
  // rises from 0 to 1, while `oldNum` keeps the count from before and `playIndex` gives the new
  // seat's position, counted from 1.
  EXPECT_EQ(state.desk[1].seats, (std::vector<int>{1, 3, 4, 2}));
  EXPECT_EQ(state.desk[1].unclaimed, 1);
  EXPECT_EQ(state.show.playIndex, 4);
  EXPECT_EQ(state.show.oldNum, 0);
  EXPECT_EQ(state.show.addScore, 30);
  EXPECT_EQ(state.hand[1], 1);
  EXPECT_EQ(state.deskVer, 6);
}

TEST_F(MahjongDesk, ASetCompletedOnTheMostUnclaimedCountsOneMore) {
  state.desk[1] = DeskRow::from(Value::fromJson("[1, 4, 9223372036854775807, [1, 3, 4]]"));
  EXPECT_EQ(state.desk[1].unclaimed, std::numeric_limits<int>::max());
  state.applyPlay(1, {.played = true, .version = 6});
  // Reading a row limits the count to int, but completing a set may pass that limit, so the field
  // has to be wider than int.
  EXPECT_EQ(state.desk[1].unclaimed, int64_t{std::numeric_limits<int>::max()} + 1);
  EXPECT_EQ(state.show.oldNum, std::numeric_limits<int>::max());
  EXPECT_EQ(DeskRow::from(Value::fromJson("[1, 4, -3, []]")).unclaimed, 0);
}

TEST_F(MahjongDesk, AKindWithoutARowGetsOne) {
  state.applyPlay(3, {.played = true, .version = 6});
  EXPECT_EQ(state.desk[3].seats, std::vector<int>{2});
  EXPECT_EQ(state.desk[3].round, 0);
  EXPECT_EQ(state.show.playIndex, 1);
  EXPECT_EQ(state.hand[3], 0);
}

TEST_F(MahjongDesk, ALaterVersionReloadsOnlyTheNamedRows) {
  state.show.oldNum = 7;
  const DeskRow fresh{1, 5, 1, {2}};
  state.desk[5] = {5, 1, 0, {4}};
  // Version 7 skips 6, so the held row may lack someone else's play and cannot be patched. The
  // sent row replaces it, `playIndex` is the own seat's place in that row, and kind 5, not sent,
  // stays untouched.
  state.applyPlay(1, {.played = true, .version = 7, .rows = {fresh}});
  EXPECT_EQ(state.desk[1].round, 5);
  EXPECT_EQ(state.desk[1].seats, std::vector<int>{2});
  EXPECT_EQ(state.desk[5].seats, std::vector<int>{4});
  EXPECT_EQ(state.show.playIndex, 1);
  EXPECT_EQ(state.show.oldNum, 7);
  EXPECT_EQ(state.hand[1], 1);
  EXPECT_EQ(state.deskVer, 7);
}

TEST_F(MahjongDesk, AFullRoundKeepsTheHand) {
  const Desk before = state.desk;
  // Version 5 is the one already held, so its row is ignored; version 6 is newer and brings round
  // 9. Neither play was accepted, so both tiles of kind 1 stay in the hand.
  state.applyPlay(1, {.played = false, .version = 5, .rows = {{1, 9, 0, {}}}});
  EXPECT_EQ(state.desk[1].seats, before.at(1).seats);
  EXPECT_EQ(state.hand[1], 2);
  state.applyPlay(1, {.played = false, .version = 6, .rows = {{1, 9, 0, {}}}});
  EXPECT_EQ(state.desk[1].round, 9);
  EXPECT_EQ(state.hand[1], 2);
  EXPECT_EQ(state.deskVer, 6);
}

}  // namespace
