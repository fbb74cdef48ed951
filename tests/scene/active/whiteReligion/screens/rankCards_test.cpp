/*
 * Checks card heights and contents as plain option values, without opening a screen. Each expected
 * height is spelled out as a base plus a number of steps, so a change to either layout constant
 * fails here. The props helper repeats one award, because the number of rewards decides the
 * height.
 */
#include "scene/active/whiteReligion/screens/rankCards.hpp"

#include <gtest/gtest.h>

namespace whiteReligion {
namespace {

Awards props(size_t count) { return Awards(count, Award::player(2, 1)); }

TEST(WhiteReligionRankCards, TierCardsGrowByLinesOfFive) {
  // The base height already holds one line, so 0 to 5 rewards share 265. A sixth starts the second
  // line, and an eleventh the third, adding 142 each.
  for (const auto& [rewards, height] : {std::pair<size_t, double>{0, 265},
                                        {1, 265},
                                        {5, 265},
                                        {6, 265 + 142},
                                        {7, 265 + 142},
                                        {11, 265 + 2 * 142}}) {
    EXPECT_EQ(rankCardHeight(rewards), height) << rewards;
    EXPECT_EQ(rankCard({.min = 4, .max = 10, .rewardFormat = props(rewards)}).height, height) << rewards;
  }
}

TEST(WhiteReligionRankCards, KillCardsCountTheLinesOfBothSections) {
  // Each section wraps on its own and the lines are then added up: 2 and 6 make 1 + 2 lines, which
  // is two steps of 145 above the base.
  for (const auto& [kill, random, height] : {std::tuple<size_t, size_t, double>{2, 3, 380 + 145},
                                             {2, 6, 380 + 2 * 145},
                                             {0, 3, 380},
                                             {0, 7, 380 + 145},
                                             {0, 0, 380}}) {
    EXPECT_EQ(killCardHeight(kill, random), height) << kill << " " << random;
  }
}

TEST(WhiteReligionRankCards, AKillPaysScoreAndPointsOrNothing) {
  const NpcConfig paying{.npcID = 2001, .killAward = 300, .randomAward = props(7)};
  const boss::TierCardOptions card = killCard(paying, false);
  ASSERT_EQ(card.lists.size(), 2u);
  EXPECT_EQ(card.lists[0].awards, (Awards{Award::player(19, 300), Award::player(20, 300)}));
  EXPECT_EQ(card.lists[0].label, "assets/image/scene/imperial/tip/award1.png");
  EXPECT_EQ(card.lists[1].awards, paying.randomAward);
  EXPECT_EQ(card.lists[1].label, "assets/image/scene/imperial/tip/award2.png");
  EXPECT_EQ(card.height, 380 + 2 * 145);
  // Its lines of icons stand as far apart as a tier card's.
  EXPECT_EQ(card.look.icons.rowStep, rankCard({.min = 1, .max = 1}).look.icons.rowStep);
  // The icons' own step of 140 is not the 145 by which the card grows per line.
  EXPECT_EQ(card.look.icons.rowStep, 140);

  // The random section then takes the first section's place.
  const boss::TierCardOptions bare = killCard({.npcID = 1001, .killAward = 0, .randomAward = props(3)}, true);
  // A killAward of 0 gives an empty list, not two awards of 0.
  EXPECT_TRUE(bare.lists[0].awards.empty());
  EXPECT_EQ(bare.height, 380);
}

}  // namespace
}  // namespace whiteReligion
