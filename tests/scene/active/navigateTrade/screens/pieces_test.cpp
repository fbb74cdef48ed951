/*
 * Checks the small rules behind the trade views: which picture band a ship's level gets, how loot
 * is worded, what a robbery brought and why one is refused.
 */
#include "scene/active/navigateTrade/screens/robbery.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "support/gameTest.hpp"

namespace navigateTrade {
namespace {

class Pieces : public GameTest {
 protected:
  const Navigation navigation = Navigation::build(TradeConfig::placeholder());
};

TEST_F(Pieces, ShipPicturesGoByBandsOfThreeLevels) {
  // Levels 1 to 12 fall in threes into bands 2 to 5; -1, 0 and 13 lie outside and take band 1.
  for (const auto& [level, band] :
       {std::pair{-1, 1}, {0, 1}, {1, 2}, {3, 2}, {4, 3}, {6, 3}, {7, 4}, {10, 5}, {12, 5}, {13, 1}}) {
    EXPECT_EQ(shipBand(level), band) << level;
  }
}

TEST_F(Pieces, LootReadsAsNamesAndAmounts) {
  EXPECT_EQ(lootText(navigation, {{0, 600}, {1, 3}, {17, 2}}), "资金×600、西瓜×3、珍珠×2");
  EXPECT_EQ(lootText(navigation, {{99, 1}}), "未知货物×1");
  EXPECT_EQ(lootText(navigation, {}), "");
}

TEST_F(Pieces, FundsWinOverGoodsInTheRobberyResult) {
  EXPECT_EQ(haulOf({}).outcome, RobOutcome::failed);
  // Id 0 stands for funds: 600 and 50 add up to 650, and the 600 of goods 1 does not count.
  const RobHaul mixed = haulOf({{0, 600}, {1, 600}, {0, 50}});
  EXPECT_EQ(mixed.outcome, RobOutcome::funds);
  EXPECT_EQ(mixed.funds, 650);
  EXPECT_EQ(haulOf({{12, 1}, {16, 2}}).outcome, RobOutcome::goods);
}

TEST_F(Pieces, ARobberyNeedsTheHoursTheVoucherATargetRichEnoughAndAProp) {
  const RobAttempt funds{
      .targetFunds = 1001, .targetWorth = 1500, .fundsAbove = 1000, .goodsAbove = 500, .held = 1};
  EXPECT_EQ(robRefusal(funds), "");
  RobAttempt poor = funds;
  poor.targetFunds = 1000;
  EXPECT_EQ(robRefusal(poor), "对方当前资金不足1000，无法抢夺") << "equal is not above";
  // The goods are the worth less the funds: 1500 - 1001 is 499, while 1502 gives 501.
  RobAttempt goods = funds;
  goods.type = PlayPropType::robGoods;
  EXPECT_EQ(robRefusal(goods), "对方货物价值不足500，无法抢夺") << "499 of goods";
  goods.targetWorth = 1502;
  EXPECT_EQ(robRefusal(goods), "");

  // Several reasons pile up here, and the answers show their order: hours, spectator, target, then
  // props.
  RobAttempt none = poor;
  none.held = 0;
  EXPECT_EQ(robRefusal(none), "对方当前资金不足1000，无法抢夺") << "the props are counted last";
  none.targetFunds = 5000;
  EXPECT_EQ(robRefusal(none), "道具不足，无法抢夺");
  none.isSpectator = true;
  EXPECT_EQ(robRefusal(none), "大人暂无资格，无法抢夺");
  none.isOpen = false;
  EXPECT_EQ(robRefusal(none), "当前时间未在活动时段中");
}

}  // namespace
}  // namespace navigateTrade
