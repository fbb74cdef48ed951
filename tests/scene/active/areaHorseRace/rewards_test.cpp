/*
 * Checks the race's rewards as they are laid out: the tier cards, the foot of the reward panel and
 * the look of the team ranking. The cards are built directly from tier rows, with lists from
 * awards() whose length decides their height. The foot is measured on the opened screen from what
 * drive::sights() reports, so that test needs a login and the claiming phase first.
 */
#include "drive/screen.hpp"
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
    // In the order of the children: the first label, its first line of icons, the second label and
    // its first line, which is what the indices 0 to 3 below rely on.
    std::vector<double> places;
    for (const Node child : card.node.as<Prefab>()["_gLists"].children()) places.push_back(child.y());
    return places;
  }
};

TEST_F(TeamRewardCards, GrowByTheLinesOfBothListsWithTheSecondLabelBelowTheFirstsLines) {
  // A card with one line in all is 380 high and each further line adds 145. Seven and three awards
  // take 2 + 1 lines, hence 380 + 2 × 145.
  for (const auto& [first, second, height] :
       {std::tuple{7, 3, 380 + 2 * 145}, {5, 5, 380 + 145}, {1, 1, 380 + 145}, {11, 4, 380 + 3 * 145}}) {
    const boss::TierCard card =
        boss::createTierCard(tierCard({4, 10, 1, awards(first)}, {4, 10, 2, awards(second)}));
    EXPECT_EQ(card.height, height) << first << "+" << second;
    const std::vector<double> places = placesOf(card);
    ASSERT_EQ(places.size(), 4u);
    // Whole-number division rounds up to full lines of five: (7 + 4) / 5 = 2, which puts the
    // second label 2 × 145 + 50 = 340 below the first.
    const double firstLines = (first + 4) / 5;
    EXPECT_EQ(places[2] - places[0], firstLines * 145 + 50) << "the second label";
    EXPECT_EQ(places[1] - places[0], 100) << "icons below their label";
    EXPECT_EQ(places[3] - places[2], 100);
  }
}

TEST_F(TeamRewardCards, ListTheKindOneRowFirstAndTakeThePlacePictureOfTheFirstRank) {
  // The row of kind 2 is passed first on purpose; the three awards of kind 1 still have to lead.
  const boss::TierCardOptions card = tierCard({2, 5, 2, awards(1)}, {2, 5, 1, awards(3)});
  ASSERT_EQ(card.lists.size(), 2u);
  EXPECT_EQ(card.lists[0].awards.size(), 3u);
  EXPECT_EQ(card.lists[0].label, "assets/image/scene/horseRace/tip/alliance1.png");
  EXPECT_EQ(card.lists[1].label, "assets/image/scene/horseRace/tip/alliance2.png");
  EXPECT_EQ(card.title().as<Image>().filePath(), "assets/image/num/56/second.png")
      << "whatever its last rank";
}

// Climbs the parents, starting with the node itself, so a node counts as within itself and an
// empty node is within nothing.
bool isWithin(Node node, Node ancestor) {
  for (; node; node = node.parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// The panel carries its phase strip inside its foot: the rank line, the status and both buttons, or the
// notice that stands in the claim button's place for a player without the voucher.
class TeamRewardFoot : public GameTest {};

TEST_F(TeamRewardFoot, HoldsAllThatTheStripShows) {
  for (const char* voucher : {"", "grant [[2, 4101, 0, -1]]"}) {
    walk(concat("login\n", voucher, R"(
                     phase claiming areaHorseRace
                     open active.areaHorseRaceView
                     wait 300
                     tap "排名奖励"
                     wait 500)"));
    std::optional<Bounds> foot;
    Node strip;
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.tag == "_imgFoot") foot = sight.seen;
      if (sight.tag == "btnAward") strip = sight.node.parent();
    }
    ASSERT_TRUE(foot && strip) << voucher;
    std::vector<std::string> shown;
    // A second pass is needed because the strip is only known once the first has gone through all
    // the sights.
    for (const drive::Sight& sight : drive::sights()) {
      if (!isWithin(sight.node, strip)) continue;
      if (!sight.text.empty()) shown.push_back(sight.text);
      EXPECT_TRUE(sight.seen.xMin >= foot->xMin && sight.seen.xMax <= foot->xMax &&
                  sight.seen.yMin >= foot->yMin && sight.seen.yMax <= foot->yMax)
          << voucher << " " << sight.text << " " << sight.tag;
    }
    // Without these texts an empty strip would pass the bounds check above.
    for (const char* text : {"队伍排名：", "队伍榜单"})
      EXPECT_NE(std::ranges::find(shown, text), shown.end()) << voucher << text;
  }
}

TEST(TeamRankList, StandsInATallerBoxOverAHalfDarkMask) {
  const boss::RankListLook look = teamListLook();
  EXPECT_EQ(look.maskAlpha, 0.5);
  EXPECT_EQ(look.frame, (Size{700, 1100}));
  EXPECT_EQ(look.listHeight, 710);
}

}  // namespace
}  // namespace areaHorseRace
