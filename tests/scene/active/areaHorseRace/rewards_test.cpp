#include "platform/display/image.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "support/gameTest.hpp"

namespace areaHorseRace {
namespace {

Value awards(int count) {
  Value list = Value::list();
  for (int index = 0; index < count; ++index) list.push(Value::list({2, 488 + index, 0, 1}));
  return list;
}

class TeamRewardCards : public GameTest {
 protected:
  // The labels' and the first lines' places on a card, top to bottom.
  static std::vector<double> placesOf(const boss::TierCard& card) {
    std::vector<double> places;
    for (const Node child : card.node.as<Prefab>()["_gLists"].children()) places.push_back(child.y());
    return places;
  }
};

TEST_F(TeamRewardCards, GrowByTheLinesOfBothListsWithTheSecondLabelBelowTheFirstsLines) {
  for (const auto& [first, second, height] :
       {std::tuple{7, 3, 380 + 2 * 145}, {5, 5, 380 + 145}, {1, 1, 380 + 145}, {11, 4, 380 + 3 * 145}}) {
    const boss::TierCard card =
        boss::createTierCard(tierCard({4, 10, 1, awards(first)}, {4, 10, 2, awards(second)}));
    EXPECT_EQ(card.height, height) << first << "+" << second;
    const std::vector<double> places = placesOf(card);
    ASSERT_EQ(places.size(), 4u);
    const double firstLines = (first + 4) / 5;
    EXPECT_EQ(places[2] - places[0], firstLines * 145 + 50) << "the second label";
    EXPECT_EQ(places[1] - places[0], 100) << "icons below their label";
    EXPECT_EQ(places[3] - places[2], 100);
  }
}

TEST_F(TeamRewardCards, ListTheKindOneRowFirstAndTakeThePlacePictureOfTheFirstRank) {
  const boss::TierCardOptions card = tierCard({2, 5, 2, awards(1)}, {2, 5, 1, awards(3)});
  ASSERT_EQ(card.lists.size(), 2u);
  EXPECT_EQ(card.lists[0].awards.size(), 3u);
  EXPECT_EQ(card.lists[0].label, "assets/image/scene/horseRace/tip/alliance1.png");
  EXPECT_EQ(card.lists[1].label, "assets/image/scene/horseRace/tip/alliance2.png");
  EXPECT_EQ(card.title().as<Image>().filePath(), "assets/image/num/56/second.png")
      << "whatever its last rank";
}

TEST(TeamRankList, StandsInATallerBoxOverAHalfDarkMask) {
  const boss::RankListLook look = teamListLook();
  EXPECT_EQ(look.maskAlpha, 0.5);
  EXPECT_EQ(look.frame, (Size{700, 1100}));
  EXPECT_EQ(look.listHeight, 710);
}

}  // namespace
}  // namespace areaHorseRace
