/*
 * Checks the cards and the look of the dig's rankings without opening a screen. Options come from
 * killCard, tierCard and rankLook; boss::createTierCard turns the first two into cards whose
 * height follows from their awards. The login in the fixture comes before all of it.
 */
#include "platform/display/image.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "support/gameTest.hpp"

namespace areaImperial {
namespace {

// Count copies of one prop: only the number matters for the lines a card needs.
Awards props(size_t count) { return Awards(count, Award::prop(2, 1)); }

class ImperialRanks : public GameTest {
 protected:
  ImperialRanks() { walk("login"); }
};

TEST_F(ImperialRanks, KillCardsAreAsHighAsTheirLinesInAllAndLeaveOutAnEmptySection) {
  // A score makes a section of one line, the props one of a line for every five. With 500 and
  // seven props that is 1 + 2 lines, 380 + 2 × 145 = 670. A card without any section keeps the
  // height of one line.
  for (const auto& [score, awards, sections, height] :
       {std::tuple<int64_t, size_t, size_t, double>{500, 7, 2, 670},
        {500, 3, 2, 525},
        {0, 7, 1, 525},
        {500, 0, 1, 380},
        {0, 0, 0, 380}}) {
    const boss::TierCardOptions options = killCard(9, {.struckScore = score, .struckAward = props(awards)});
    EXPECT_EQ(options.lists.size(), sections) << score << " " << awards;
    EXPECT_EQ(boss::createTierCard(options).height, height) << score << " " << awards;
  }
  const boss::TierCardOptions paying = killCard(9, {.struckScore = 500, .struckAward = props(1)});
  // The score is paid twice over, as 500 each of the player awards 19 and 20.
  EXPECT_EQ(paying.lists[0].awards, (Awards{Award::player(19, 500), Award::player(20, 500)}));
  EXPECT_EQ(paying.titleArt, "assets/image/scene/imperial/title/real/boss9.png");
}

TEST_F(ImperialRanks, TierCardsGrowByLinesOfFiveAndTakeTheMedalOfTheirFirstPlace) {
  // Up to five awards, none included, fit the basic 265; each further line of five adds 142, so
  // eleven awards need two more.
  for (const auto& [awards, height] : {std::pair<size_t, double>{0, 265},
                                       {1, 265},
                                       {5, 265},
                                       {6, 265 + 142},
                                       {7, 265 + 142},
                                       {11, 265 + 2 * 142}}) {
    const AwardTier tier{.min = 4, .max = 10, .rewardFormat = props(awards)};
    EXPECT_EQ(boss::createTierCard(tierCard(tier)).height, height) << awards;
  }
  // The medal is the first child of the node that title() builds. It goes by the first place
  // alone: 3 to 10 shows the third medal.
  const auto title = [](int min, int max) {
    return tierCard({.min = min, .max = max, .rewardFormat = props(1)})
        .title()
        .children()
        .front()
        .as<Image>()
        .filePath();
  };
  EXPECT_EQ(title(1, 3), "assets/image/num/56/first.png");
  EXPECT_EQ(title(3, 10), "assets/image/num/56/third.png");
}

TEST_F(ImperialRanks, TheWholeRankingsStandInTheDigsOwnBox) {
  const auto model = std::make_shared<AreaImperialViewModel>();
  const boss::RankLook look = rankLook(model);
  EXPECT_EQ(look.list.maskAlpha, 0.5);
  EXPECT_EQ(look.list.frame, (Size{700, 1100}));
  EXPECT_EQ(look.list.listHeight, 710);
  EXPECT_EQ(look.list.nameTitle, "昵称");
  EXPECT_TRUE(look.list.namesOwnServer);
  EXPECT_EQ(look.personalListTitle, "assets/image/title/title125.png");
  EXPECT_EQ(look.serverListTitle, "assets/image/scene/multiListRank/title/1.png");
  // The callback must be set before the next line can call it.
  ASSERT_TRUE(look.list.isSpectator);
  EXPECT_EQ(look.list.isSpectator(), model->isSpectator());
}

}  // namespace
}  // namespace areaImperial
