/*
 * Checks how a tournament tree is built from the first round's pairs and a number of rounds.
 * matchDetails seats the pairs, picks a winner for each match and carries the winners into the
 * next round until a champion or an open seat is left. bracketTabs and bracketTitle put the same
 * field sizes into words, so the sizes in the tabs and in the tree have to agree.
 */
#include "scene/active/heroPK/rules/bracket.hpp"

#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace heroPK {
namespace {

BracketEntrant entrant(int64_t userID, int progress) {
  return {.areaType = 3, .userID = userID, .progress = progress, .name = "甲", .isOpen = false};
}
const BracketEntrant open{};

TEST(HeroBracket, EmptyReplyGivesOpenSeatsToTheChampion) {
  // Three rounds mean 2^2 = 4 first matches, then 2, then 1; the missing pairs are filled with
  // open seats.
  const Bracket bracket = matchDetails({}, 3);
  ASSERT_EQ(bracket.rounds.size(), 3u);
  EXPECT_EQ(bracket.rounds[0].size(), 4u);
  EXPECT_EQ(bracket.rounds[2].size(), 1u);
  for (const auto& round : bracket.rounds)
    for (const BracketMatch& match : round)
      EXPECT_TRUE(match.one.isOpen && match.two.isOpen && match.winner.isOpen);
  EXPECT_TRUE(bracket.champion.isOpen);
}

TEST(HeroBracket, WinnersByProgressAndByes) {
  // Progress decides; a bye loses whichever seat it holds; equal progress is undecided; an open seat too.
  const BracketEntrant bye{.areaType = 3, .userID = 0, .isOpen = false};
  // Four pairs fill the first of three rounds exactly. The progress is a running count and not the
  // score of one match, so the same number is compared again in later rounds.
  const Bracket bracket = matchDetails({{entrant(1, 2), entrant(2, 1)},
                                        {bye, entrant(4, 0)},
                                        {entrant(5, 0), entrant(6, 1)},
                                        {entrant(7, 1), entrant(8, 1)}},
                                       3);
  const auto& first = bracket.rounds[0];
  EXPECT_EQ(first[0].winner.userID, 1);
  EXPECT_EQ(first[1].winner.userID, 4);
  EXPECT_EQ(first[2].winner.userID, 6);
  EXPECT_TRUE(first[3].winner.isOpen);
  const auto& semis = bracket.rounds[1];
  // Entrant 1 won again (2 > 0); the other semi-final has an open seat and stays undecided.
  EXPECT_EQ(semis[0].one.userID, 1);
  EXPECT_EQ(semis[0].two.userID, 4);
  EXPECT_EQ(semis[0].winner.userID, 1);
  EXPECT_EQ(semis[1].one.userID, 6);
  EXPECT_TRUE(semis[1].two.isOpen);
  EXPECT_TRUE(semis[1].winner.isOpen);
  EXPECT_TRUE(bracket.champion.isOpen);
}

// Entrant 1 beats 2 by 2 > 0 and entrant 3 beats 4 by 1 > 0; the final then compares 2 with 1 and
// makes entrant 1 the champion.
TEST(HeroBracket, ChampionOfADecidedFinal) {
  const Bracket bracket = matchDetails({{entrant(1, 2), entrant(2, 0)}, {entrant(3, 1), entrant(4, 0)}}, 2);
  ASSERT_EQ(bracket.rounds.size(), 2u);
  EXPECT_EQ(bracket.champion.userID, 1);
}

TEST(HeroBracket, OneRoundDoesNotBreak) {
  const Bracket bracket = matchDetails({}, 1);
  ASSERT_EQ(bracket.rounds.size(), 1u);
  // One round is a field of two, below the smallest tab of four, so there is no tab at all.
  EXPECT_TRUE(bracketTabs(1).empty());
  EXPECT_TRUE(matchDetails({}, 0).rounds.empty());
}

TEST(HeroBracket, TabsFromTheLargestFieldDownToFour) {
  EXPECT_EQ(bracketTabs(2), std::vector<std::string>{"4强决赛"});
  // Five rounds start from 2^5 = 32 and halve down to 4, which makes one tab fewer than rounds.
  EXPECT_EQ(bracketTabs(5), (std::vector<std::string>{"32强决赛", "16强决赛", "8强决赛", "4强决赛"}));
  EXPECT_EQ(bracketTabs(6).size(), 5u);
  // A damaged round list of 70 finals: the labels stop at 2^62 and the open seats at 2^10 matches.
  const std::vector<std::string> many = bracketTabs(70);
  ASSERT_EQ(many.size(), 69u);
  EXPECT_EQ(many.front(), "4611686018427387904强决赛");
  EXPECT_EQ(many.back(), "4强决赛");
  const Bracket open = matchDetails({}, 70);
  // With 2^10 = 1024 matches in front, halving down to the single final gives 11 rounds instead of
  // 70.
  ASSERT_EQ(open.rounds.size(), 11u);
  EXPECT_EQ(open.rounds.front().size(), 1024u);
}

using HeroBracketTitles = GameTest;

// The second argument counts the tabs from one: tab 3 of a five-round field stands for 8 going to
// 4, and tab 4, the last, is named as the final. A present time equal to the start already counts
// as ended; one second earlier the start time is shown.
TEST_F(HeroBracketTitles, UntilAndAfterTheStart) {
  EXPECT_EQ(bracketTitle(5, 1, 100, 100), "32强进16强决赛  本轮战斗已结束");
  EXPECT_EQ(bracketTitle(5, 3, 100, 99), "8强进4强决赛  " + timelib::formatMDHMTime(100));
  EXPECT_EQ(bracketTitle(5, 4, 100, 100), "最终决赛  本轮战斗已结束");
}

}  // namespace
}  // namespace heroPK
