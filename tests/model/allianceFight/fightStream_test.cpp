/*
 * Checks calculateFightStream, which plays a battle between two line-ups as a row of duels, and
 * the readers that turn an answer into a Side. Small helpers build members, sides, a card table
 * and the rules, and the tests compare the duels, the damage lists and the winner with fixed
 * figures. Each pair in tFightStream holds the power both fighters bring into that duel, so what a
 * duel cost its winner is seen in the next pair. One more pair follows the last duel and closes
 * the stream.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/allianceFight/fightStream.hpp"
#include "util/value.hpp"

// Every expected figure here is worked out by hand from the rules of the battle, not taken from a run.
namespace allianceFight {
namespace {

// Gives the member one servant, whose ID runs from 1 to 50 and follows from the user: user 7
// fields servant 8. Tests that need more servants add them afterwards.
Member member(int64_t userID, int64_t power, Plan plan = {}, int positionID = 4) {
  return {.userID = userID,
          .positionID = positionID,
          .nickName = "将" + std::to_string(userID),
          .servants = {{.servantID = static_cast<int>(userID % 50) + 1, .power = power, .plan = plan}}};
}

// Both sides of a battle get the same area, alliance ID and level by default, so a tie between
// them can only be settled by power or by the side they stand on.
Side side(std::vector<Member> members, int allianceLV = 1) {
  return {
      .area = 3, .allianceID = 100, .name = "联盟", .allianceLV = allianceLV, .members = std::move(members)};
}

// Card 4 lowers by 30 percent, cards 2, 3 and 7 raise by 20, 10 and 10, card 8 adds 5 wins.
PlanTable plans(int comboBase = 5, double card4 = -30) {
  // The rows start at card 1, because the table has an empty card 0 in front. The first figure of
  // a row picks the effect: 1 is a percentage on power, 2 adds to the streak limit, 0 leaves both
  // alone.
  return planConfig({{0, 0, "伏兵"},
                     {1, 20, "强攻"},
                     {1, 10, "鼓舞"},
                     {1, card4, "离间"},
                     {0, 0, "守备"},
                     {0, 0, "疑兵"},
                     {1, 10, "死士"},
                     {2, 5, "连环"}},
                    comboBase);
}

// The position bonus is the same percentage for each position and level, so a test can set it with
// one number.
Rules tournament(double position = 0, double card4 = -30) {
  return Rules::tournament(plans(5, card4), [position](int, int) { return position; });
}

// The pair must have a fighter on this side. The closing pair has one side empty, so reading it is
// right only for the side that is still standing.
int64_t leftBlood(const FightResult& result, size_t duel) {
  return result.tFightStream.at(duel).left->curBlood;
}
int64_t rightBlood(const FightResult& result, size_t duel) {
  return result.tFightStream.at(duel).right->curBlood;
}

TEST(FightStream, CardTableTakesPercentagesAndStreakLimitsByItsBase) {
  const PlanTable tournamentTable = plans(5);
  EXPECT_EQ(tournamentTable[2].value, 20);
  EXPECT_EQ(tournamentTable[4].value, -30);
  // Card 8 has its 5 moved into the streak limit, 5 + 5 = 10, and keeps no percentage. With a base
  // of 1 the limit is 1 + 5 = 6.
  EXPECT_EQ(tournamentTable[8].value, 0);
  EXPECT_EQ(tournamentTable[8].winNum, 10);
  EXPECT_EQ(tournamentTable[3].winNum, 5);
  EXPECT_EQ(tournamentTable[4].spriteName, "status_poison");
  EXPECT_EQ(tournamentTable[5].spriteName, "");
  EXPECT_EQ(tournamentTable[0].name, "");
  EXPECT_EQ(plans(1)[8].winNum, 6);
  // A damaged base or card from an answer holds the limit at the ends of the range.
  constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  EXPECT_EQ(plans(top)[8].winNum, top);
  EXPECT_EQ(planConfig({{0, 0, ""}, {}, {}, {}, {}, {}, {}, {2, -1e300, ""}}, bottom)[8].winNum, bottom);
}

TEST(FightStream, BonusesUseTheBasePowerEachRoundedInItsOwnOrder) {
  struct Case {
    const char* what;
    Rules rules;
    int64_t power;
    Plan plan;
    double morale;
    int64_t expected;
  };
  // Each bonus is rounded down by itself. For 1234, 10 percent is 123 and 20 percent is 246,
  // together 369, while 30 percent in one step would give 370. The tournament multiplies before it
  // divides, so 29 percent of 100 is exactly 29; the territory war multiplies by 0.29 and drops to
  // 28. The territory war also adds morale to the position before rounding: 10 + 5 gives 150 on
  // 1000. In the last case the bonus stops at the largest double below 2^63, which is 1023 under
  // the int64 maximum, and the base 1000 still fits on top.
  const Case cases[] = {
      {"position and card 2", tournament(10), 1234, {.id = 2}, 0, 1234 + 123 + 246},
      {"card 7 raises too", tournament(0), 1000, {.id = 7}, 0, 1100},
      {"card 5 does nothing", tournament(10), 1000, {.id = 5}, 0, 1100},
      {"tournament 29 percent", tournament(29), 100, {}, 0, 129},
      // 100 × 0.29 lies just below 29 in double precision.
      {"territory 29 percent",
       Rules::territoryWar(plans(5), 5, [](int, int) { return 29; }),
       100,
       {},
       0,
       128},
      {"territory with morale",
       Rules::territoryWar(plans(5), 5, [](int, int) { return 10; }),
       1000,
       {.id = 3},
       5,
       1000 + 150 + 100},
      // A damaged morale bonus: ⌊1000 × (0.1 + 1e298)⌋ lies past the range and holds at its end.
      {"morale past the range",
       Rules::territoryWar(plans(5), 5, [](int, int) { return 10; }),
       1000,
       {},
       1e300,
       std::numeric_limits<int64_t>::max() - 1023 + 1000},
  };
  for (const Case& each : cases) {
    // The opponent has a power of 1 and no card, so it cannot tie with the left fighter or lower
    // it before the first pair is recorded.
    LineUp lineUp{side({member(1, each.power, each.plan)}), side({member(2, 1)})};
    lineUp[0].moraleAdd = each.morale;
    const FighterRecord fighter = *calculateFightStream(lineUp, each.rules).tFightStream.at(0).left;
    EXPECT_EQ(fighter.curBlood, each.expected) << each.what;
    EXPECT_EQ(fighter.maxBlood, each.expected) << each.what;
    // initBlood keeps the power before bonuses, while curBlood and maxBlood both start from the
    // raised figure.
    EXPECT_EQ(fighter.initBlood, each.power) << each.what;
  }
}

TEST(FightStream, EqualPowersGiveOneMoreToTheWeakerAllianceOrElseToTheRight) {
  // T1 100 < T2 150: the left takes the 1, wins with 1 left and then falls to the second member.
  const FightResult weakerLeft =
      calculateFightStream({side({member(1, 100)}), side({member(2, 100), member(3, 50)})}, tournament());
  EXPECT_EQ(leftBlood(weakerLeft, 0), 101);
  EXPECT_EQ(rightBlood(weakerLeft, 0), 100);
  EXPECT_EQ(leftBlood(weakerLeft, 1), 1);
  EXPECT_EQ(rightBlood(weakerLeft, 1), 50);
  EXPECT_FALSE(weakerLeft.isLeftWin);

  // Level and total power are equal here, so the extra 1 goes to the right: 100 meets 101.
  const FightResult equal =
      calculateFightStream({side({member(1, 100)}), side({member(2, 100)})}, tournament());
  EXPECT_EQ(leftBlood(equal, 0), 100);
  EXPECT_EQ(rightBlood(equal, 0), 101);
  EXPECT_FALSE(equal.isLeftWin);
}

TEST(FightStream, PowersAtTheTopOfTheRangeStayThere) {
  // Bonuses, the tie's extra 1 and the damage sums all meet the top; the right, given the 1, wins.
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  const FightResult result =
      calculateFightStream({side({member(1, most, {.id = 2})}), side({member(2, most)})}, tournament(10));
  EXPECT_EQ(leftBlood(result, 0), most);
  EXPECT_EQ(rightBlood(result, 0), most);
  // Both records show the same maximum, so the winner cannot be told from these two figures.
  EXPECT_FALSE(result.isLeftWin);
  EXPECT_EQ(result.tHurtRank[0].at(0).totalHurt, most);
  EXPECT_EQ(result.tHurtRank[1].at(0).totalHurt, most);
  // A card 4 cut of -1e300 percent is held at the bottom, and the rule's floor of 1 still applies.
  const FightResult poisoned = calculateFightStream(
      {side({member(1, 500, {.id = 4})}), side({member(2, 1000)})}, tournament(0, -1e300));
  EXPECT_EQ(rightBlood(poisoned, 0), 1);
}

TEST(FightStream, CardFourChangesTheEnemyOnceByItsBasePowerNeverBelowOne) {
  const FightResult plain =
      calculateFightStream({side({member(1, 500, {.id = 4})}), side({member(2, 1000)})}, tournament());
  // 30 percent of 1000 is 300, which leaves 700. At -100 percent the cut would leave 0, and the
  // floor makes it 1.
  EXPECT_EQ(rightBlood(plain, 0), 700);

  const FightResult floor =
      calculateFightStream({side({member(1, 500, {.id = 4})}), side({member(2, 1000)})}, tournament(0, -100));
  EXPECT_EQ(rightBlood(floor, 0), 1);

  // A winner two duels into its streak is cut by 30 percent of its base 1000, not of what it has left.
  const FightResult midStreak = calculateFightStream(
      {side({member(1, 1000)}), side({member(2, 100), member(3, 300, {.id = 4})})}, tournament());
  // The first duel leaves 900 of the 1000. A cut taken from that remainder would be 270 and leave
  // 630, so 600 shows that the base is used.
  EXPECT_EQ(leftBlood(midStreak, 1), 900 - 300);
  EXPECT_EQ(rightBlood(midStreak, 1), 300);
  // This is the closing pair: the winner stands there with 600 - 300.
  EXPECT_EQ(leftBlood(midStreak, 2), 300);
  EXPECT_TRUE(midStreak.isLeftWin);
}

TEST(FightStream, TheBattleEndsAsTheSidesRunOut) {
  struct Case {
    const char* what;
    LineUp lineUp;
    Rules rules;
    size_t duels;
    bool isLeftWin;
    bool closingLeftEmpty;
  };
  // Seven enemies lie between the ordinary limit of five wins and the ten of card 8, so the same
  // line-up shows both: without the card the fighter leaves after five duels, with it the fighter
  // beats all seven.
  std::vector<Member> sevenWeak;
  for (int64_t user = 10; user < 17; ++user) sevenWeak.push_back(member(user, 10));
  // A fighter that reaches its limit leaves even though it won, and a side with nobody to follow
  // loses if the other still has someone. If both run out in the same duel, the side that won that
  // duel wins the battle. In the last case each left member wins once and leaves, so two duels use
  // up the left while user 5 has not yet fought.
  const Case cases[] = {
      // The card-7 winner leaves, and its side has nobody left: the loser's side wins.
      {"card 7 wins and leaves",
       {side({member(1, 1000, {.id = 7})}), side({member(2, 100), member(3, 100)})},
       tournament(),
       1,
       false,
       true},
      // The same on the right: the closing pair still leaves the left record empty.
      {"the right's card 7 wins and leaves",
       {side({member(1, 100), member(2, 100)}), side({member(3, 1000, {.id = 7})})},
       tournament(),
       1,
       true,
       true},
      {"both run out in one duel",
       {side({member(1, 200, {.id = 7})}), side({member(2, 100)})},
       tournament(),
       1,
       true,
       false},
      {"card 8 lasts ten wins",
       {side({member(1, 1000, {.id = 8})}), side(sevenWeak)},
       tournament(),
       7,
       true,
       false},
      {"five wins and out", {side({member(1, 1000)}), side(sevenWeak)}, tournament(), 5, false, true},
      {"territory streak of one",
       {side({member(1, 500), member(2, 500)}), side({member(3, 100), member(4, 100), member(5, 100)})},
       Rules::territoryWar(plans(1), 1, [](int, int) { return 0; }),
       2,
       false,
       true},
  };
  for (const Case& each : cases) {
    const FightResult result = calculateFightStream(each.lineUp, each.rules);
    ASSERT_EQ(result.tFightStream.size(), each.duels + 1) << each.what;
    EXPECT_EQ(result.isLeftWin, each.isLeftWin) << each.what;
    // Exactly one side of the closing pair is empty, and it need not be the loser's: in the second
    // case the left wins and its record is still the empty one. The winner has to be read from
    // isLeftWin.
    const FightPair& closing = result.tFightStream.back();
    EXPECT_EQ(!closing.left, each.closingLeftEmpty) << each.what;
    EXPECT_EQ(!closing.right, !each.closingLeftEmpty) << each.what;
  }
}

TEST(FightStream, AnAmbushServantTakesOverWithItsOwnPowerAndCardNought) {
  // User 1 reaches the limit of five wins against the five enemies of 10, and servant 30 then
  // steps in for the sixth. It brings the planned 50 without the 10 percent bonus, while the enemy
  // of 40 does get it and stands at 44. Card 0 means that the replacement plays no card of its
  // own. Five duels, one for the replacement and the closing pair make seven entries.
  const Plan ambush{.id = 1, .ambushServantID = 30, .ambushPower = 50, .ambushSkinID = 7};
  std::vector<Member> enemies;
  for (int64_t user = 10; user < 15; ++user) enemies.push_back(member(user, 10));
  enemies.push_back(member(20, 40));
  const FightResult result =
      calculateFightStream({side({member(1, 1000, ambush)}), side(enemies)}, tournament(10));
  ASSERT_EQ(result.tFightStream.size(), 7u);
  EXPECT_EQ(leftBlood(result, 0), 1100);
  EXPECT_EQ(leftBlood(result, 4), 1100 - 4 * 11);  // the enemies have the bonus too
  const FighterRecord& taken = *result.tFightStream[5].left;
  EXPECT_EQ(taken.userID, 1);
  EXPECT_EQ(taken.servantID, 30);
  EXPECT_EQ(taken.skinID, 7);
  EXPECT_TRUE(taken.isAmbush);
  EXPECT_EQ(taken.plan.id, 0);
  EXPECT_EQ(taken.initBlood, 50);
  EXPECT_EQ(taken.curBlood, 50);
  EXPECT_EQ(taken.maxBlood, 50);
  EXPECT_TRUE(result.isLeftWin);
  EXPECT_EQ(result.tFightStream[6].left->curBlood, 50 - 44);
}

// A duel credits both fighters with the smaller of the two powers. The right's user 7 has 300 but
// earns only 100 + 10 + 10 = 120 from its three enemies, and the left's user 7 earns 100 for the
// duel it lost.
TEST(FightStream, DamageIsKeptBySideAndUserAndTheUnfoughtCloseTheList) {
  // Both sides have a user 7: two entries.
  const FightResult sameIds = calculateFightStream(
      {side({member(7, 100), member(8, 10), member(9, 10)}), side({member(7, 300)})}, tournament());
  ASSERT_EQ(sameIds.tHurtRank[0].size(), 3u);
  EXPECT_EQ(sameIds.tHurtRank[0][0].userID, 7);
  EXPECT_EQ(sameIds.tHurtRank[0][0].totalHurt, 100);
  ASSERT_EQ(sameIds.tHurtRank[1].size(), 1u);
  EXPECT_EQ(sameIds.tHurtRank[1][0].killNum, 3);
  EXPECT_EQ(sameIds.tHurtRank[1][0].totalHurt, 120);

  // At equal damage the one with more wins goes first: 3 fell first with 20, 4 beat 10 and 10.
  const FightResult sorted = calculateFightStream(
      {side({member(1, 30), member(2, 10)}), side({member(3, 20), member(4, 100)})}, tournament());
  const std::vector<HurtRow>& right = sorted.tHurtRank[1];
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(right[0].userID, 4);
  EXPECT_EQ(right[0].killNum, 2);
  EXPECT_EQ(right[0].totalHurt, 20);
  EXPECT_EQ(right[1].userID, 3);
  EXPECT_EQ(right[1].killNum, 0);
  EXPECT_EQ(right[1].totalHurt, 20);

  // One fought on each side, the left has one more: only the territory war lists it.
  const LineUp evenLists{side({member(1, 1000), member(2, 5)}), side({member(3, 10)})};
  // User 2 never fights, and with one fought member on each side the tournament leaves it out.
  EXPECT_EQ(calculateFightStream(evenLists, tournament()).tHurtRank[0].size(), 1u);
  const FightResult territory =
      calculateFightStream(evenLists, Rules::territoryWar(plans(5), 5, [](int, int) { return 0; }));
  ASSERT_EQ(territory.tHurtRank[0].size(), 2u);
  EXPECT_EQ(territory.tHurtRank[0][1].userID, 2);
  EXPECT_EQ(territory.tHurtRank[0][1].killNum, 0);

  // A shorter list takes its unfought members in member order.
  const FightResult shorter = calculateFightStream(
      {side({member(1, 1000), member(2, 5), member(5, 5)}), side({member(3, 10), member(4, 10)})},
      tournament());
  // The left has one fought member against the right's two, which makes its list the shorter. Both
  // unfought members are added, so it grows to three and does not stop at the right's length.
  ASSERT_EQ(shorter.tHurtRank[0].size(), 3u);
  EXPECT_EQ(shorter.tHurtRank[0][1].userID, 2);
  EXPECT_EQ(shorter.tHurtRank[0][2].userID, 5);
}

TEST(FightStream, TerritoryMembersFieldEachServantInTurn) {
  Member two = member(1, 100);
  two.servants.push_back({.servantID = 9, .power = 300});
  const FightResult result =
      calculateFightStream({side({two}), side({member(2, 150), member(3, 100)})},
                           Rules::territoryWar(plans(5), 5, [](int, int) { return 0; }));
  // 100 falls to 150; the member's second servant, 300, beats 50 and then 100.
  ASSERT_EQ(result.tFightStream.size(), 4u);
  EXPECT_EQ(result.tFightStream[1].left->servantID, 9);
  EXPECT_EQ(result.tFightStream[1].left->userID, 1);
  EXPECT_EQ(rightBlood(result, 1), 50);
  EXPECT_EQ(leftBlood(result, 2), 250);
  EXPECT_TRUE(result.isLeftWin);
  // Both servants count towards one row for their user. The first earns 100 in the duel it loses,
  // the second 50 + 100 in the two it wins.
  ASSERT_EQ(result.tHurtRank[0].size(), 1u);
  EXPECT_EQ(result.tHurtRank[0][0].killNum, 2);
  EXPECT_EQ(result.tHurtRank[0][0].totalHurt, 100 + 150);
}

}  // namespace
}  // namespace allianceFight

namespace allianceFight {
namespace {

TEST(BattleRecords, LineUpsReadTheirAnswerPositions) {
  // A member row holds one servant here: its ID and power, then the plan, then the skin. Within
  // the plan the second position is not read into any field compared below; the ambush servant,
  // its power and its skin follow it.
  const Side tournament = Side::fromTournament(Value::fromJson(
      R"([3, 55, "青龙会", 4, [[7, 2, "甲", 12, 3000, [1, 0, 30, 1500, 9], 5]], [0, 0, 9, 2, 10, 6]])"));
  EXPECT_EQ(tournament.area, 3);
  EXPECT_EQ(tournament.allianceID, 55);
  EXPECT_EQ(tournament.name, "青龙会");
  EXPECT_EQ(tournament.allianceLV, 4);
  EXPECT_EQ(tournament.look.figureID, 9);
  EXPECT_EQ(tournament.look.honourID, 2);
  EXPECT_EQ(tournament.look.officeLevel, 10);
  EXPECT_EQ(tournament.look.fashionID, 6);
  ASSERT_EQ(tournament.members.size(), 1u);
  const Member& member = tournament.members[0];
  EXPECT_EQ(member.userID, 7);
  EXPECT_EQ(member.positionID, 2);
  EXPECT_EQ(member.nickName, "甲");
  ASSERT_EQ(member.servants.size(), 1u);
  EXPECT_EQ(member.servants[0].servantID, 12);
  EXPECT_EQ(member.servants[0].power, 3000);
  EXPECT_EQ(member.servants[0].skinID, 5);
  EXPECT_EQ(member.servants[0].plan,
            (Plan{.id = 1, .ambushServantID = 30, .ambushPower = 1500, .ambushSkinID = 9}));

  // Here a member's fourth position is a list of servants, and each has its skin before its plan,
  // the reverse of the tournament's order. The morale bonus does not come from the answer but from
  // the second argument.
  const Side territory = Side::fromTerritoryWar(
      Value::fromJson(
          R"([3, 55, "青龙会", 4, [[7, 1, "甲", [[12, 3000, 5, [4]], [13, 200, 0, [0]]]]], [], 2])"),
      7.5);
  EXPECT_EQ(territory.moraleAdd, 7.5);
  ASSERT_EQ(territory.members.at(0).servants.size(), 2u);
  EXPECT_EQ(territory.members[0].servants[0].plan.id, 4);
  EXPECT_EQ(territory.members[0].servants[1].servantID, 13);
  // An alliance ID of -999 with no members reads as a bye, and the row may end before the look.
  EXPECT_TRUE(Side::fromTournament(Value::fromJson(R"([3, -999, "", 0, []])")).isBye());
}

}  // namespace
}  // namespace allianceFight
