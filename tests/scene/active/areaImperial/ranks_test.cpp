#include "scene/active/areaImperial/screens.hpp"
#include "support/gameTest.hpp"

namespace areaImperial {
namespace {

Awards props(size_t count) { return Awards(count, Award::prop(2, 1)); }

class KillCards : public GameTest {};

TEST_F(KillCards, AreAsHighAsTheirLinesInAllAndLeaveOutAnEmptySection) {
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
  EXPECT_EQ(paying.lists[0].awards, (Awards{Award::player(19, 500), Award::player(20, 500)}));
  EXPECT_EQ(paying.titleArt, "assets/image/scene/imperial/title/real/boss9.png");
}

}  // namespace
}  // namespace areaImperial
