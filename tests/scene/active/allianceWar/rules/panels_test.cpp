/*
 * Checks the small rules behind the alliance war's panels: the tally of won attacks and lost
 * defences, the cards given back, the colour of a rank and the state shown for an alliance. They
 * are plain functions of their arguments, so reports are built from short JSON rows and no game is
 * started.
 */
#include <gtest/gtest.h>

#include "scene/active/allianceWar/rules/panelRules.hpp"
#include "util/value.hpp"

namespace allianceWar {
namespace {

const AllianceKey own{1, 1001};

// [1] fight, [2] and [3] attacker, [4] and [5] defender, [6] result, [8] servants, [9] cards, [10] time.
FightReport report(const char* row) { return FightReport::from(Value::fromJson(row)); }

TEST(FightReports, TallyCountsWonAttacksAndLostDefences) {
  // The first is an own attack won, the other two are defences lost to different attackers, so the
  // net is 1 - 2 = -1.
  const std::vector<FightReport> mixed{report("[1, 1, 1001, 3, 3001, 1]"), report("[2, 3, 3001, 1, 1001, 1]"),
                                       report("[3, 4, 3002, 1, 1001, 1]")};
  EXPECT_EQ(tallyOf(mixed, own), (Tally{.attackWins = 1, .defenceLosses = 2, .net = -1}));

  const std::vector<FightReport> held{report("[4, 3, 3001, 1, 1001, 2]"), report("[5, 3, 3001, 1, 1001, 0]"),
                                      report("[6, 1, 1001, 3, 3001, 0]")};
  EXPECT_EQ(tallyOf(held, own), Tally{}) << "a defence won unfought, a defence held and an attack lost";

  // The same alliance id on another server is another alliance.
  EXPECT_FALSE(isOwnAttack(report("[7, 3, 1001, 1, 1001, 1]"), own));
  EXPECT_EQ(tallyOf({report("[7, 3, 1001, 1, 1001, 1]")}, own).defenceLosses, 1);
}

TEST(FightReports, CardsBackAreCountedByProp) {
  // A prop listed twice counts as two pieces. The shorter row below ends before the card list and
  // counts as having none.
  EXPECT_EQ(cardCounts(report("[1, 1, 1001, 3, 3001, 1, 0, [], [132, 136, 132]]")),
            (std::map<int, int>{{132, 2}, {136, 1}}));
  EXPECT_TRUE(cardCounts(report("[1, 1, 1001, 3, 3001, 1]")).empty());
}

TEST(RankRows, ColoursByPlaceUnlessEliminated) {
  const std::tuple<int, bool, std::string> cases[] = {{1, false, "red"},   {2, false, "deepYellow"},
                                                      {3, false, "green"}, {4, false, "color1"},
                                                      {1, true, "gray"},   {9, true, "gray"}};
  // Elimination outweighs the place: the first is red while still in the war and gray once out.
  for (const auto& [place, isOut, colour] : cases) EXPECT_EQ(rankColour(place, isOut), colour) << place;
}

TEST(MemberPopup, AnOpenAllianceWithNothingToAttackIsNotAttackable) {
  const AllianceRankInfo attackable{.isAttackable = true}, closed{.isAttackable = false};
  // Only the open state gives way to the missing targets. A declared or own alliance keeps its
  // state even when nothing there can be attacked.
  EXPECT_EQ(shownState(DeclareState::open, attackable), DeclareState::open);
  EXPECT_EQ(shownState(DeclareState::open, closed), DeclareState::unattackable);
  EXPECT_EQ(shownState(DeclareState::declared, closed), DeclareState::declared);
  EXPECT_EQ(shownState(DeclareState::own, closed), DeclareState::own);
  EXPECT_EQ(shownState(std::nullopt, closed), std::nullopt) << "an alliance the table does not know";
}

}  // namespace
}  // namespace allianceWar
