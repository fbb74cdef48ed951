#include "scene/shared/boss/shopPanel.hpp"

#include "gamelib/dialogs/backKey.hpp"
#include "scene/shared/boss/fakeModels.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "support/gameTest.hpp"

namespace boss {
namespace {

class ShopPanel : public GameTest {
 protected:
  ShopPanel() { walk("login"); }

  void open() {
    showShopPanel(
        {.tabs = {packTab(model, stage()), exchangeTab(model)}, .onComplete = [this] { ++closed; }});
    walk("wait 400");
  }

  std::shared_ptr<FakeShop> model = std::make_shared<FakeShop>();
  int closed = 0;
};

TEST_F(ShopPanel, PacksCountEveryPurchaseAndTheCharmCostsMoreEachTime) {
  userModel::data().gold = 100;
  open();
  EXPECT_EQ(gUI::curSceneIndex(), 13);
  walk(R"walk(expect text "提高副本门客战斗力5%(当天有效)"
          expect text "限购数：1"
          expect text "免费"
          shot boss-shop.png
          tap "购买" 1
          wait 600
          tap "购买" 1
          wait 600)walk");
  EXPECT_EQ(model->paid, (std::vector<int64_t>{20, 40}));
  walk(R"(tap "购买" 1
          expect text "元宝不足")");
  userModel::data().gold = 1000;
  walk(R"(wait 1200
          tap "购买" 2
          wait 600
          expect text "限购数：0"
          tap "购买" 2
          expect text "已达到购买上限"
          tap "购买" 3
          wait 600)");
  EXPECT_EQ(model->paid, (std::vector<int64_t>{20, 40, 100, 0}));
  // A tab switch reads the counts again, and the model counted the pack too.
  walk(R"(tap "积分兑换"
          tap "活动商城"
          wait 300
          expect text "限购数：3"
          expect text "限购数：0"
          expect no text "限购数：1")");

  model->isOpen = false;
  walk(R"(wait 1200
          tap "购买" 3
          expect text "不在活动时间内无法购买")");
  EXPECT_EQ(model->paid.size(), 4u);
}

// The balance is the whole figure until a purchase rewrites it in the short form, and again once the tab is
// built anew.
TEST_F(ShopPanel, TheBalanceTurnsShortOnlyAfterAPurchase) {
  userModel::data().gold = 123456;
  open();
  walk(R"(expect text "123456"
          tap "购买" 3
          wait 600
          expect no text "123456"
          expect text "万"
          tap "积分兑换"
          tap "活动商城"
          wait 300
          expect text "123456")");
  EXPECT_EQ(model->paid, (std::vector<int64_t>{0}));
}

TEST_F(ShopPanel, ExchangesCostFivePercentMoreEachTimeAndGreyWhenSpent) {
  open();
  walk(R"(tap "积分兑换"
          wait 300
          expect text "活动积分：1200"
          expect text "100积分"
          expect text "1000积分"
          shot boss-exchange.png)");
  for (int k = 0; k < 3; ++k) walk("tap \"兑换\" 1\nwait 200");
  walk(R"(expect text "活动积分：884"
          expect text "116积分")");  // 100 + 105 + 111 spent
  walk(R"(tap "兑换" 3
          expect text "已无可兑换次数！"
          wait 1200
          tap "兑换" 2
          expect text "积分不足")");
  walk(R"(wait 1200
          tap "兑换" 4
          wait 1500
          expect text "300积分"
          expect text "活动积分：584"
          tap "兑换" 4
          expect text "已无可兑换次数！"
          shot boss-exchange-spent.png)");
  EXPECT_EQ(model->exchangeCounts, (std::map<int, int64_t>{{1, 3}, {4, 1}}));
  walk("back\nwait 500");
  EXPECT_EQ(closed, 1);
  open();
  walk("monkey 300 3");
}

TEST_F(ShopPanel, CountsAtTheEndsOfTheRangeLeaveTheLimitLessThemHeldThere) {
  constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
  // Limits 5, 3 and none; 3 less the least count lies past the top and holds there.
  model->counts = {{1, most}, {2, least}, {3, most}};
  model->exchangeCounts = {{1, least}};
  userModel::data().gold = 1000;
  open();
  walk(R"(expect text "限购数：0"
          expect text "限购数：9223372036854775807"
          tap "购买" 3
          wait 600)");
  EXPECT_EQ(model->paid, (std::vector<int64_t>{0}));
  // Six less the least count is held at the top; the price counts from six less that, far below nothing.
  walk(R"(tap "积分兑换"
          wait 300
          expect text "9223372036854775807"
          expect text "0积分")");
}

TEST_F(ShopPanel, EachDropFallsBehindTheOnesBeforeItAndIsGoneInHalfASecond) {
  const Node screen = newGroup(stage());
  const Node cover = newGroup(screen);
  packs::flyOut(screen, {200, 600}, Award::prop(71, 1));
  walk("wait 100");
  cover.toFront();
  packs::flyOut(screen, {500, 600}, Award::prop(2, 1));
  ASSERT_EQ(screen.children().back().numChildren(), 2);  // the drops stay above what came later
  const Node behind = screen.children().back().children().front();
  EXPECT_EQ(behind.position(), (Point{500, 600}));  // the newer one, not yet moved
  walk("wait 420");
  EXPECT_EQ(screen.children().back().numChildren(), 1);
  walk("wait 100");
  EXPECT_EQ(screen.children().back().numChildren(), 0);
}

}  // namespace
}  // namespace boss
