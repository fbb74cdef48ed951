/*
 * Checks that the slots on the screen agree with the calculated fight. A fight stream is a list of
 * left and right fighter records, which PairWalk feeds to two linked slots, and the slots report
 * each phase to a listener. In skip mode this runs to the end within one call, so the gathered
 * duels can be compared with the stream directly. A second test calls init on single slots to see
 * when a streak is kept and how its limit is chosen.
 */
#include "scene/shared/allianceFight/fakeWar.hpp"
#include "scene/shared/allianceFight/pairWalk.hpp"
#include "support/gameTest.hpp"

namespace allianceFight {
namespace {

Member member(int64_t userID, int64_t power, Plan plan = {}) {
  return {.userID = userID, .nickName = "将", .servants = {{.servantID = 1, .power = power, .plan = plan}}};
}

// One duel as reported. Only the winner's side gets its remaining strength, and the other field
// stays 0.
struct Duel {
  int winner;  // the side
  int64_t left, right;
};

class Slots : public GameTest {
 protected:
  // Replays the stream in skip mode and gathers each duel as the slots saw it.
  std::vector<Duel> replay(const std::vector<FightPair>& stream, bool& isOver) {
    const Node screen = newGroup(stage());
    const War tournament{.model = war, .activeType = Variant::tournament};
    Slot left(tournament, 1, true, screen), right(tournament, 2, true, screen);
    // Each slot needs its opponent, so both links are set before the walk starts.
    left.enemyPosition = &right;
    right.enemyPosition = &left;
    std::vector<Duel> duels;
    // The slot that reports preOver is taken as the winner, so the size check in the test also
    // proves one such report for each duel. The strength is read later, at over, and goes into the
    // entry that preOver opened.
    const auto listen = [&](Slot& slot, Report phase) {
      if (phase == Report::preOver) duels.push_back({slot.iType, 0, 0});
      if (phase == Report::over && slot.isWin && !duels.empty()) {
        (slot.isLeft() ? duels.back().left : duels.back().right) = slot.fighter.curBlood;
      }
    };
    left.eventListener = listen;
    right.eventListener = listen;
    isOver = false;
    PairWalk walk(
        left, right, stream,
        {.scroll = [](int, int64_t, Callback load) { load(); }, .onWalkOver = [&] { isOver = true; }});
    walk.start();
    EXPECT_FALSE(left.figure() || right.figure()) << "skip mode draws nothing";
    EXPECT_EQ(left.group.numChildren() + right.group.numChildren(), 0);
    return duels;
  }

  std::shared_ptr<FakeWar> war = std::make_shared<FakeWar>();
};

TEST_F(Slots, SkipModeReplaysEveryDuelOfTheStreamWithinOneCall) {
  std::vector<Member> many;
  for (int64_t user = 10; user < 22; ++user) many.push_back(member(user, 40 + user * 7));
  const Plan ambush{.id = 1, .ambushServantID = 3, .ambushPower = 300};
  // The line-ups pit one strong fighter against twelve weaker ones, mix several cards with an
  // ambush servant, and put the many on the left. The twelve have powers from 110 to 187.
  const LineUp lineUps[] = {
      {Side{.members = {member(1, 1000, {.id = 8})}}, Side{.members = many}},
      {Side{.members = {member(1, 500, {.id = 4}), member(2, 90, ambush), member(3, 150, {.id = 7})}},
       Side{.members = {member(4, 300), member(5, 200, {.id = 2}), member(6, 120)}}},
      {Side{.members = many}, Side{.members = {member(1, 700, {.id = 3}), member(2, 60, {.id = 4})}}},
  };
  for (const LineUp& lineUp : lineUps) {
    // The function passed to the rules answers 0 whatever its arguments are, so the calculation
    // does not vary between runs.
    const FightResult result =
        calculateFightStream(lineUp, Rules::tournament(war->table_, [](int, int) { return 0; }));
    bool isOver = false;
    const std::vector<Duel> duels = replay(result.tFightStream, isOver);
    EXPECT_TRUE(isOver);
    // The last pair of the stream closes the fight and is no duel. Leaving it out also keeps the
    // loop below from reading a record that may be empty.
    ASSERT_EQ(duels.size(), result.tFightStream.size() - 1);
    for (size_t index = 0; index < duels.size(); ++index) {
      const FighterRecord& left = *result.tFightStream[index].left;
      const FighterRecord& right = *result.tFightStream[index].right;
      // The stronger side wins and keeps the difference: 500 against 300 leaves the left with 200.
      // At equal strength the right side counts as the winner, with 0 left.
      const bool isLeftWinner = left.curBlood > right.curBlood;
      EXPECT_EQ(duels[index].winner, isLeftWinner ? 1 : 2) << "duel " << index;
      const int64_t left_over =
          isLeftWinner ? left.curBlood - right.curBlood : right.curBlood - left.curBlood;
      EXPECT_EQ(isLeftWinner ? duels[index].left : duels[index].right, left_over) << "duel " << index;
    }
  }
}

TEST_F(Slots, AStayingFighterKeepsItsStreakAndTheStreakLimitFollowsTheVariant) {
  const Node screen = newGroup(stage());
  Slot slot({.model = war, .activeType = Variant::tournament}, 1, true, screen);
  FighterRecord record{.userID = 5, .servantID = 2, .plan = {.id = 8}, .curBlood = 100};
  // The result of init tells whether a new fighter has entered. The second call below has the same
  // member and servant, so it returns false, keeps the streak of 3 and only takes over the lower
  // strength.
  EXPECT_TRUE(slot.init(record, {}));
  EXPECT_EQ(slot.maxComboNum, 10);
  slot.comboNum = 3;
  record.curBlood = 60;
  EXPECT_FALSE(slot.init(record, {}));
  EXPECT_EQ(slot.comboNum, 3);
  EXPECT_EQ(slot._curBlood, 60);

  // The ambush servant of the same member is a new fighter, playing card 1.
  record.servantID = 9;
  record.isAmbush = true;
  record.plan = {};
  EXPECT_TRUE(slot.init(record, {}));
  EXPECT_EQ(slot.comboNum, 0);
  EXPECT_EQ(slot.planID(), 1);
  EXPECT_EQ(slot.maxComboNum, 5);

  // In the territory war the limit without a card comes from the battle's comboBase, and card 8
  // replaces it with the winNum of its table row.
  war->battle_.comboBase = 2;
  Slot territory({.model = war, .activeType = Variant::territoryWar}, 1, true, screen);
  record.userID = 6;
  record.isAmbush = false;
  EXPECT_TRUE(territory.init(record, {}));
  EXPECT_EQ(territory.maxComboNum, 2);
  record.plan = {.id = 8};
  territory.init(record, {});
  EXPECT_EQ(territory.maxComboNum, war->table_[8].winNum);
  // Passes if init returns false or if the slot holds no fighter afterwards, since an empty record
  // must never count as a new fighter.
  EXPECT_FALSE(territory.init(std::nullopt, {}) && territory.hasFighter());
}

}  // namespace
}  // namespace allianceFight
