#include "scene/active/groupBuy/allServerShoppingViewModel.hpp"
#include "support/gameTest.hpp"

namespace groupBuy {
namespace {

class GroupBuyTiers : public GameTest {
 protected:
  void SetUp() override {
    for (const int64_t threshold : {100, 200, 1000, 2000, 5000, 10000})
      model.tiers.push_back({threshold, {}});
  }

  AllServerShoppingViewModel model;
};

TEST_F(GroupBuyTiers, TheBarRunsFromMarkerToMarker) {
  const std::pair<int64_t, double> cases[] = {{-5, 0}, {0, 0}, {50, 0.5}, {200, 2}, {1500, 3.5}, {99999, 6}};
  for (const auto& [buyers, progress] : cases) {
    model.joinNums = buyers;
    EXPECT_DOUBLE_EQ(model.progress(), progress) << buyers;
  }
}

TEST_F(GroupBuyTiers, TheListOpensAtTheFirstUnclaimedTier) {
  const std::pair<std::vector<int64_t>, int> cases[] = {
      {{}, 1}, {{200}, 1}, {{100, 200}, 3}, {{100, 200, 1000, 2000, 5000, 10000}, 1}};
  for (const auto& [claimed, tier] : cases) {
    model.tGetAward = claimed;
    EXPECT_EQ(model.getToY(), tier);
  }
}

}  // namespace
}  // namespace groupBuy
