/*
 * Checks the group-purchase tiers directly on an AllServerShoppingViewModel, without opening its
 * screen. GroupBuyTiers pushes six bare tiers and sets buyers and claims by hand; GroupBuyChests
 * passes server answers through mapAnswers and reads back how each chest would look. Tier numbers
 * start at 1 in both.
 */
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
  // Each gap between markers is one unit, however many buyers it spans: 1500 is three markers plus
  // 500 of the 1000 up to the next, so 3.5. Counts below zero or past the last marker stay at 0
  // and 6.
  const std::pair<int64_t, double> cases[] = {{-5, 0}, {0, 0}, {50, 0.5}, {200, 2}, {1500, 3.5}, {99999, 6}};
  for (const auto& [buyers, progress] : cases) {
    model.joinNums = buyers;
    EXPECT_DOUBLE_EQ(model.progress(), progress) << buyers;
  }
}

TEST_F(GroupBuyTiers, TheListOpensAtTheFirstUnclaimedTier) {
  // A claim further on does not move the list: with only 200 claimed, tier 1 is still open. With
  // all six claimed it returns to 1.
  const std::pair<std::vector<int64_t>, int> cases[] = {
      {{}, 1}, {{200}, 1}, {{100, 200}, 3}, {{100, 200, 1000, 2000, 5000, 10000}, 1}};
  for (const auto& [claimed, tier] : cases) {
    model.tGetAward = claimed;
    EXPECT_EQ(model.getToY(), tier);
  }
}

enum class Chest { shut, lit, open };

class GroupBuyChests : public GameTest {
 protected:
  void answer(std::string_view reply) {
    model.mapAnswers(Value::fromJson(reply), Value::fromJson(R"({"reward": [[100, []], [200, []], [1000, []],
                                                                [2000, []], [5000, []], [10000, []]]})"));
  }
  std::vector<Chest> chests() const {
    std::vector<Chest> shown;
    for (int number = 1; number <= AllServerShoppingViewModel::tierCount; ++number) {
      const Tier& tier = *model.tierAt(number);
      // Opened is asked before lit, so a claimed chest shows as open whatever isLit says.
      shown.push_back(model.isOpened(tier) ? Chest::open : model.isLit(tier) ? Chest::lit : Chest::shut);
    }
    return shown;
  }

  AllServerShoppingViewModel model;
};

// By the first row that holds: not joined or not reached is shut and dark; claimed is open; else lit.
TEST_F(GroupBuyChests, AChestIsLitOnceJoinedAndReachedAndOpensOnceClaimed) {
  constexpr Chest shut = Chest::shut, lit = Chest::lit, open = Chest::open;
  // info holds the buyers and whether the player joined. With 200 buyers the tier at exactly 200
  // counts as reached, while the claimed 2000 stays shut because it is not.
  const std::pair<const char*, std::vector<Chest>> cases[] = {
      {R"({"info": [1500, 0], "rewardLevels": [100]})", {shut, shut, shut, shut, shut, shut}},
      {R"({"info": [1500, 1], "rewardLevels": [100]})", {open, lit, lit, shut, shut, shut}},
      {R"({"info": [200, 1], "rewardLevels": [200, 2000]})", {lit, open, shut, shut, shut, shut}},
      {R"({"info": [0, 1], "rewardLevels": []})", {shut, shut, shut, shut, shut, shut}},
  };
  for (const auto& [reply, shown] : cases) {
    answer(reply);
    EXPECT_EQ(chests(), shown) << reply;
  }
  // Numbers outside 1 to 6 give a null pointer, so the result must be checked before use.
  EXPECT_EQ(model.tierAt(0), nullptr);
  EXPECT_EQ(model.tierAt(7), nullptr);
}

// The purchase lights the chests only with the answers fetched after it, even where the shared service has
// not heard of it yet.
TEST_F(GroupBuyChests, APurchaseShowsOnTheChestsWithTheNextAnswers) {
  answer(R"({"info": [1500, 0], "rewardLevels": []})");
  model.join();
  EXPECT_TRUE(model.isBuyGift);
  EXPECT_EQ(chests()[0], Chest::shut);
  // The answer still says 0 for joined, so the chest can light only because the model keeps its
  // own record of the purchase.
  answer(R"({"info": [1500, 0], "rewardLevels": []})");
  EXPECT_EQ(chests()[0], Chest::lit);
}

}  // namespace
}  // namespace groupBuy
