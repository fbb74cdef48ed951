/*
 * Checks the tournament arithmetic and the attack rules as plain functions over hand-built values,
 * without opening a screen. A schedule starts as bare round times, goes through buildSchedule,
 * which sorts the rows and fills in how many enter and go on, and is then handed to the functions
 * for the current round, one round's state and the placings. The war tests work the same way:
 * members and the full hit points of their posts go into sumBlood, and the sums it returns feed
 * refusalOf. The clock is passed in as an argument, so the cases can sit on the exact second of a
 * boundary and on the second after it.
 */
#include "scene/active/refute/rules/schedule.hpp"
#include "scene/active/refute/rules/war.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace refute {
namespace {

class RefuteSchedule : public GameTest {};
class RefuteWar : public GameTest {};

// Round k is prepared until start + k * day and fought for the hour after that. With the defaults,
// round 1 ends its preparation at 1,700,086,400 and its fight at 1,700,090,000. The field sizes
// are left for buildSchedule to fill.
std::vector<RoundRow> rounds(int n, int64_t day = 86400, int64_t start = 1'700'000'000) {
  std::vector<RoundRow> rows;
  for (int k = 1; k <= n; ++k) rows.push_back({k, start + k * day, start + k * day + 3600});
  return rows;
}

// Reduces a schedule to its pairs of entering and goingOn, so that one comparison covers the whole
// chain, in which the survivors of a round are the entrants of the next.
std::vector<std::pair<int64_t, int64_t>> fieldOf(const std::vector<RoundRow>& schedule) {
  std::vector<std::pair<int64_t, int64_t>> field;
  for (const RoundRow& row : schedule) field.emplace_back(row.entering, row.goingOn);
  return field;
}

TEST_F(RefuteSchedule, EachRoundHalvesTheFieldAndTheThirdLastSendsFourOnFromFiveToEight) {
  using Field = std::vector<std::pair<int64_t, int64_t>>;
  // Halving rounds up, except that five to eight entering the third-last round leave four. Of five
  // rounds the third is the third-last: 20 gives 10, 10 gives 5, and that 5 gives 4 where plain
  // halving would give 3.
  EXPECT_EQ(fieldOf(buildSchedule(rounds(5), 20)), (Field{{20, 10}, {10, 5}, {5, 4}, {4, 2}, {2, 1}}));
  // Nine entering the third-last round is outside the rule.
  EXPECT_EQ(fieldOf(buildSchedule(rounds(4), 18)), (Field{{18, 9}, {9, 5}, {5, 3}, {3, 2}}));
  // Nine rounds up to 5 and 5 to 3, so three enter the last round and two are left. A schedule
  // need not end with a single winner.
  EXPECT_EQ(fieldOf(buildSchedule(rounds(3), 9)), (Field{{9, 5}, {5, 3}, {3, 2}}));
  // With three rounds the first one is the third-last. Seven and eight give four by plain halving
  // too; five or six is where the rule makes a difference.
  EXPECT_EQ(fieldOf(buildSchedule(rounds(3), 7)), (Field{{7, 4}, {4, 2}, {2, 1}}));
  EXPECT_EQ(fieldOf(buildSchedule(rounds(3), 8)), (Field{{8, 4}, {4, 2}, {2, 1}}));
  // Two rounds have no third-last.
  EXPECT_EQ(fieldOf(buildSchedule(rounds(2), 6)), (Field{{6, 3}, {3, 2}}));
}

TEST_F(RefuteSchedule, RowsAreOrderedByEndOfPreparationThenById) {
  // Rows 2 and 1 share the preparation end 100, so the id decides between them. Row 2's earlier
  // fight end, 150 against 200, has no say.
  const std::vector<RoundRow> sorted = buildSchedule({{3, 300, 400}, {2, 100, 150}, {1, 100, 200}}, 4);
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].roundID, 1);
  EXPECT_EQ(sorted[1].roundID, 2);
  EXPECT_EQ(sorted[2].roundID, 3);
}

TEST_F(RefuteSchedule, TheCurrentRoundFollowsPreparationFightAndTheDaysEnd) {
  const std::vector<RoundRow> daily = buildSchedule(rounds(3), 8);
  const RoundRow& first = daily[0];
  // A fought round stays current until the midnight that closes the day of its fight, unless the
  // next round takes over before that.
  const int64_t dayEnd = timelib::get24Sec(first.fightEnd);
  struct Case {
    int64_t now;
    int warID;
    RoundStage state;
    int64_t dTime;
  };
  // The second prepareEnd still belongs to preparing, and fighting starts one second later. dTime
  // is the moment at which the stage shown gives way to the next, so a fought round counts down to
  // the day's end and not to the next round's preparation.
  for (const Case& c : {Case{first.prepareEnd, 1, RoundStage::preparing, first.prepareEnd},
                        {first.prepareEnd + 1, 1, RoundStage::fighting, first.fightEnd},
                        {first.fightEnd + 1, 1, RoundStage::fought, dayEnd},
                        {dayEnd + 1, 2, RoundStage::preparing, daily[1].prepareEnd}}) {
    const RoundState state = currentRound(daily, c.now);
    EXPECT_EQ(state.warID, c.warID) << c.now;
    EXPECT_EQ(state.state, c.state) << c.now;
    EXPECT_EQ(state.dTime, c.dTime) << c.now;
  }
  // After the last boundary the last round stays current, fought.
  EXPECT_EQ(currentRound(daily, daily[2].fightEnd + 3 * 86400).warID, 3);
  EXPECT_EQ(currentRound(daily, daily[2].fightEnd + 3 * 86400).state, RoundStage::fought);
  // Without any rounds the answer has id 0, which no row of these schedules uses.
  EXPECT_EQ(currentRound({}, 0).warID, 0);

  // A next round that ends its preparation by this one's fighting takes over at once.
  const std::vector<RoundRow> sameDay = buildSchedule({{1, 1000, 2000}, {2, 2000, 3000}}, 4);
  // Second 2000 is both the end of round 1's fight and the end of round 2's preparation. It still
  // belongs to round 1, as the check after this one shows, and round 2 follows at 2001 although
  // the day is not over.
  EXPECT_EQ(currentRound(sameDay, 2001).warID, 2);
  EXPECT_EQ(currentRound(sameDay, 2000).state, RoundStage::fighting);
}

// Round times of a damaged table hold within the clock's range, so that the count-downs cannot overflow.
TEST_F(RefuteSchedule, RoundTimesHoldWithinTheClock) {
  // The row is read by position: id, end of preparation, end of fight. The times given are the
  // smallest and the largest 64-bit values. Taking the clock from the first or adding a day to the
  // second would overflow a signed integer, so they are brought to 0 and latestSecond on reading.
  const RoundRow row = RoundRow::from(Value::fromJson("[1, -9223372036854775808, 9223372036854775807]"));
  EXPECT_EQ(row.prepareEnd, 0);
  EXPECT_EQ(row.fightEnd, ActivityTime::latestSecond);
}

TEST_F(RefuteSchedule, OneRoundIsOverCurrentOrNotBegun) {
  const std::vector<RoundRow> daily = buildSchedule(rounds(4), 16);
  // Ten seconds before round 3 ends its preparation, so rounds 1 and 2 lie behind the clock and
  // round 4 ahead of it.
  const int64_t now = daily[2].prepareEnd - 10;
  const RoundState current = currentRound(daily, now);
  ASSERT_EQ(current.warID, 3);
  EXPECT_EQ(roundState(daily, current, 1, now).state, RoundStage::over);
  EXPECT_EQ(roundState(daily, current, 3, now).state, RoundStage::preparing);
  const RoundState later = roundState(daily, current, 4, now);
  EXPECT_EQ(later.state, RoundStage::notBegun);
  // A round not begun carries two times: dTime is when the current round gives up its place, at
  // the end of its fighting day, and dTime2 is when the asked round's own preparation ends.
  EXPECT_EQ(later.dTime, timelib::get24Sec(daily[2].fightEnd));
  EXPECT_EQ(later.dTime2, daily[3].prepareEnd);
  // A round outside the schedule, as a bracket of one round or none asks, is no state at all.
  EXPECT_EQ(roundState(daily, current, 0, now).warID, 0);
  EXPECT_EQ(roundState({}, {}, std::nullopt, now).warID, 0);
  const std::vector<RoundRow> single = buildSchedule(rounds(1), 2);
  // The clock stands about two days past the only round, which is still the current one, so asking
  // without an id yields round 1.
  EXPECT_EQ(roundState(single, currentRound(single, now), std::nullopt, now).warID, 1);
  // Once the final is current, the semifinal's tab shows it.
  const int64_t inFinal = daily[3].prepareEnd + 1;
  // Round 3 is over by now, yet the answer is not the plain end that round 1 got above: asking for
  // the last but one round moves on to the final.
  EXPECT_EQ(roundState(daily, currentRound(daily, inFinal), 3, inFinal).warID, 4);
}

// Debates run from pStart to pEnd o'clock, both seconds included; the red dot is asked for from the end of
// the settlement on, and the rank view asks for the placing again only after it.
TEST_F(RefuteSchedule, TheDebateHoursAndTheSettlementIncludeTheirLastSecond) {
  // get24Sec gives the midnight that ends the day, so a day less is the midnight that began it.
  // pStart and pEnd are whole hours counted from there.
  const int64_t day = timelib::get24Sec(1'700'000'000) - 86400;
  const int64_t open = day + 14 * 3600, close = day + 22 * 3600;
  const ActivityTime time{.iStart = day,
                          .aStart = day,
                          .aEnd = day + 86400,
                          .computeTime = 600,
                          .iEnd = day + 3 * 86400,
                          .pStart = 14,
                          .pEnd = 22};
  // The settlement ends computeTime after aEnd, here ten minutes past midnight. iEnd lies two days
  // after aEnd, so it cannot interfere in these cases.
  const int64_t settled = day + 86400 + 600;
  struct Case {
    int64_t now;
    bool isWithinHours, isSettlementOver, isPastSettlement;
  };
  // At settled itself the two settlement checks disagree: the first already holds, the second only
  // from settled + 1. Merging them would move either the red dot or the request for the placing by
  // a second.
  for (const Case& c : {Case{open - 1, false, false, false},
                        {open, true, false, false},
                        {close, true, false, false},
                        {close + 1, false, false, false},
                        {settled - 1, false, false, false},
                        {settled, false, true, false},
                        {settled + 1, false, true, true}}) {
    EXPECT_EQ(isWithinDebateHours(time, c.now), c.isWithinHours) << c.now - day;
    EXPECT_EQ(isSettlementOver(time, c.now), c.isSettlementOver) << c.now - day;
    EXPECT_EQ(isPastSettlement(time, c.now), c.isPastSettlement) << c.now - day;
  }
  // A settlement that outlasts the end of claiming still runs to its own end.
  const ActivityTime late{.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400};
  // aEnd + computeTime is 800, while iEnd is 400. Seconds 400 and 401 stay false, so reaching iEnd
  // does not finish the settlement early.
  for (const auto& [now, isOver, isPast] : {std::tuple{399, false, false},
                                            {400, false, false},
                                            {401, false, false},
                                            {799, false, false},
                                            {800, true, false},
                                            {801, true, true}}) {
    EXPECT_EQ(isSettlementOver(late, now), isOver) << now;
    EXPECT_EQ(isPastSettlement(late, now), isPast) << now;
  }
}

TEST_F(RefuteSchedule, PlacingTextsByWinsPositionAndBand) {
  const std::vector<RoundRow> schedule = buildSchedule(rounds(5), 20);
  // An alliance with w wins has come through round w, and its group is as large as that round's
  // goingOn: two wins give 5. Four wins leave two and five leave one, which have titles of their
  // own. No wins means no rank, not a place among the 20 who entered.
  EXPECT_EQ(placingByWins(0, schedule), "暂无排名");
  EXPECT_EQ(placingByWins(5, schedule), "冠军");
  EXPECT_EQ(placingByWins(4, schedule), "亚军");
  EXPECT_EQ(placingByWins(2, schedule), "5强");
  EXPECT_EQ(placingByPosition(1, schedule), "冠军");
  EXPECT_EQ(placingByPosition(2, schedule), "亚军");
  // A position takes the smallest group that holds it. The groups here are 1, 2, 4, 5 and 10, so
  // place 3 falls into the 4.
  EXPECT_EQ(placingByPosition(3, schedule), "4强");
  // Place 30 lies beyond even the field of 20 and gets the widest group, the ten who came through
  // round 1.
  EXPECT_EQ(placingByPosition(30, schedule), "10强");
  // Bands count from the top, against the order of the rounds: with five rounds, band b has the
  // goingOn of round 6 - b, so band 3 is round 3 with 4. Band 0 has no round and gives 0.
  EXPECT_EQ(bandSize(1, schedule), 1);
  EXPECT_EQ(bandSize(2, schedule), 2);
  EXPECT_EQ(bandSize(3, schedule), 4);
  EXPECT_EQ(bandSize(0, schedule), 0);
  // Wins become a band as rounds + 1 - wins. Five wins are band 1; no wins give 6, one past the
  // last band of the schedule.
  EXPECT_EQ(bandOf(5, schedule), 1);
  EXPECT_EQ(bandOf(0, schedule), 6);
}

TEST_F(RefuteWar, ShownPercentRoundsUpAndNeverShowsZeroWhileAnyIsLeft) {
  // The share is shown in hundredths of a percent, rounded up: 29.996 % becomes 30, while 29.99 %
  // is exact and must stay. 0.001 % becomes 0.01, so that a side with a little left does not look
  // beaten.
  EXPECT_DOUBLE_EQ(getBloodNum(0.29996).shown, 30);
  EXPECT_DOUBLE_EQ(getBloodNum(0.2999).shown, 29.99);
  EXPECT_DOUBLE_EQ(getBloodNum(0.00001).shown, 0.01);
  EXPECT_DOUBLE_EQ(getBloodNum(0).shown, 0);
}

TEST_F(RefuteWar, MembersOrderByPostThenIdAndSumTheirPostsBlood) {
  // The two members of post 4 are given in the wrong order, 9 before 3, so the sort has to fall
  // back on the id. A lower post number ranks higher.
  std::vector<Member> members{{9, "乙", 4, 0}, {3, "甲", 4, 50}, {7, "盟主", 1, 400}, {5, "副", 2, 100}};
  orderMembers(members);
  EXPECT_EQ(members[0].userID, 7);
  EXPECT_EQ(members[1].userID, 5);
  EXPECT_EQ(members[2].userID, 3);
  EXPECT_EQ(members[3].userID, 9);
  // The total comes from the posts, 500 + 300 + 100 + 100 = 1000, and what is left from the
  // members, 400 + 100 + 50 + 0 = 550. The member at 0 counts among the four but not among the
  // three alive.
  const SideBlood side = sumBlood(members, {{1, 500}, {2, 300}, {4, 100}});
  EXPECT_EQ(side.total, 1000);
  EXPECT_EQ(side.left, 550);
  EXPECT_EQ(side.members, 4);
  EXPECT_EQ(side.alive, 3);
  ASSERT_TRUE(side.leader);
  EXPECT_EQ(side.leader->userID, 7);
  // Hit points of damaged answers add up held at the end of the range.
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  const SideBlood damaged = sumBlood({{1, "甲", 1, most}, {2, "乙", 1, most}}, {{1, most}});
  EXPECT_EQ(damaged.total, most);
  EXPECT_EQ(damaged.left, most);
}

TEST_F(RefuteWar, TheLeaderRuleRefusesInItsOrder) {
  // Both posts have 10000, so a side's total is 20000 and one hit point weighs 0.005 %: 5999 left
  // is 29.995 % and 5998 is 29.99 %.
  const std::map<int, int64_t> full{{1, 10000}, {4, 10000}};
  const auto sideAt = [&](int64_t leaderHP, int64_t memberHP) {
    return sumBlood({{1, "盟主", 1, leaderHP}, {2, "盟员", 4, memberHP}}, full);
  };
  // 29.995 % shows as 30 and is refused; 29.99 % is not.
  const SideBlood at30 = sideAt(3000, 2999), below = sideAt(3000, 2998), alone = sideAt(9000, 0);
  // The base passes the checks that come before the leader rule and is refused by that rule, so a
  // case needs to change just what it tests. The enemy is held by pointer, so the three sides must
  // outlive the checks made from them.
  const AttackCheck base{.isRoundFighting = true,
                         .isWithinHours = true,
                         .pStart = 10,
                         .pEnd = 22,
                         .targetHP = 3000,
                         .targetID = 1,
                         .enemy = &at30,
                         .threshold = 30};
  const std::string leaderText = "联盟血量低于30%前无法挑战或追捕盟主";
  struct Case {
    const char* name;
    AttackCheck check;
    std::optional<std::string> expected;
  };
  // Works on a copy, so no case sees the change of another.
  auto with = [&](auto change) {
    AttackCheck check = base;
    change(check);
    return check;
  };
  // The side with only its leader alive stands at 45 %, well over the threshold, and is still
  // allowed, because nobody else is left to fight first. Revenge passes over the rule as well. A
  // wrong hour and a round that is not fighting share one text, built from pStart and pEnd.
  const Case cases[] = {
      {"at the threshold", base, leaderText},
      {"below it", with([&](AttackCheck& c) { c.enemy = &below; }), std::nullopt},
      {"only the leader alive", with([&](AttackCheck& c) { c.enemy = &alone; }), std::nullopt},
      {"revenge", with([](AttackCheck& c) { c.fightType = AttackKind::revenge; }), std::nullopt},
      {"another member", with([](AttackCheck& c) { c.targetID = 2; }), std::nullopt},
      {"outside the hours", with([](AttackCheck& c) { c.isWithinHours = false; }), "每日10-22点可进行论战"},
      {"not fighting", with([](AttackCheck& c) { c.isRoundFighting = false; }), "每日10-22点可进行论战"},
      {"eliminated first", with([](AttackCheck& c) {
         // Both reasons apply here, so the text tells which is asked first: the player's own
         // elimination, before the target's.
         c.isEliminated = true;
         c.targetHP = 0;
       }),
       "大人已被淘汰"},
      {"target out", with([](AttackCheck& c) { c.targetHP = 0; }), "目标已被淘汰"},
      {"a visit runs", with([](AttackCheck& c) { c.isVisitRunning = true; }), "已有门客正在战斗中！"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusalOf(c.check), c.expected) << c.name;
}

}  // namespace
}  // namespace refute
