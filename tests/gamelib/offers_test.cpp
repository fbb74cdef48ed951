/*
 * Drives gift offers, the purchases made from them and the recovery of open orders through screen
 * scripts after a login. offer() raises an offer, the script taps, waits or declines, and the
 * result is read from gold, props and the requests sent. The node returned has three readings:
 * false when there is no offer at all or its group has been removed, without children when nothing
 * is left to offer, and with children when a panel is up.
 */
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/offers/giftOffers.hpp"
#include "gamelib/purchase/orderRecovery.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/userModel.hpp"
#include "server/account.hpp"
#include "support/gameTest.hpp"

namespace {

using gUI::GiftTrigger;

class Offers : public GameTest {
 protected:
  Offers() { walk("login"); }
  static PlayerData& player() { return userModel::data(); }

  Node offer(GiftTrigger trigger = GiftTrigger::nobleRank) {
    const Node group = gUI::triggerGift(trigger);
    walk("wait 100");
    return group;
  }
};

TEST_F(Offers, AnUnconfirmedOrderIsAskedForAgainAndAwardedOnce) {
  // Counted beforehand, so that a rise of exactly 2 proves a single award whatever the player
  // starts with.
  const int64_t belts = userModel::propNumber(29);
  const Node group = offer();
  // Each scripted -7 is queued before the try that meets it: the tries 1, 21 and 22 fail, and 23
  // gets the server's own answer. Gold stays at 50000 until then. The final wait of 31 seconds
  // would reveal a second award.
  walk(R"(expect sent 990203 {"giftID": 301}
          expect text "购买倒计时：12:00:00"
          expect text "¥30"
          expect text "¥198"
          shot offers/panel.png
          reply 990100 {"stat": -7}
          tap _btnBuy
          await text "订单验证中"
          expect sent 990201 {"giftID": 301}
          reply 990100 {"stat": -7}
          wait 10000
          expect sent 990100 {"verifyType": 21}
          reply 990100 {"stat": -7}
          wait 9000
          expect sent 990100 {"verifyType": 22}
          expect player gold 50000
          wait 9000
          expect sent 990100 {"verifyType": 23}
          expect text "恭喜大人获得以下道具"
          shot offers/reward.png
          tap 375 100
          wait 31000
          expect player gold 50300)");
  EXPECT_FALSE(group);
  EXPECT_EQ(userModel::propNumber(29), belts + 2);
  EXPECT_EQ(offer().numChildren(), 0);
}

TEST_F(Offers, ADoubleTapMakesOneOrderAndACancelledOneIsUncounted) {
  int counts = 0;
  // The count changes twice, once when the order is made and once when the cancellation takes it
  // back, which leaves buyRmbGiftTimes at 0.
  const purchase::Item item{.payID = 2, .giftID = 301, .onCountChanged = [&] { ++counts; }};
  walk("payment cancel");
  EXPECT_TRUE(purchase::buy(item));
  // Refused because the first order is still open.
  EXPECT_FALSE(purchase::buy(item));
  walk("wait 100\nexpect sent 990202\nexpect not sent 990100");
  EXPECT_EQ(counts, 2);
  EXPECT_EQ(player().buyRmbGiftTimes[301], 0);

  // An order refused by the server must also release the lock, or the last buy would return false.
  walk(R"(reply 990201 {"stat": 0, "msg": "繁忙"})");
  EXPECT_TRUE(purchase::buy(item));
  walk("wait 300\ntap \"确定\"\nwait 300");
  EXPECT_TRUE(purchase::buy(item));
}

TEST_F(Offers, AnOrderThatThePollVerifiesStillBringsItsPack) {
  const int64_t belts = userModel::propNumber(29);
  const Node group = offer();
  walk("payment pending\ntap _btnBuy\nwait 100");
  // With the panel gone, the award can't depend on the panel's own handling of the purchase.
  group.removeSelf();
  gReq::recoverCompletedOrders();
  walk("wait 1000\nexpect player gold 50300");
  EXPECT_EQ(userModel::propNumber(29), belts + 2);
}

// The bought pack's four awards stand 20 apart edge to edge, centred on the canvas.
TEST_F(Offers, TheBoughtPacksAwardsAreCentredTwentyApart) {
  offer(GiftTrigger::battleOrder);
  walk("tap _btnBuy\nwait 1000\nexpect text \"恭喜大人获得以下道具\"");
  Bounds frame;
  // The frame must be known before the icons are gathered, since other sights on the screen may
  // carry the tag "icon" too.
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == "_imgRewardBg") frame = sight.seen;
  std::vector<Bounds> icons;
  for (const drive::Sight& sight : drive::sights()) {
    const Bounds& box = sight.seen;
    const bool isInFrame =
        box.xMin >= frame.xMin && box.xMax <= frame.xMax && box.yMin >= frame.yMin && box.yMax <= frame.yMax;
    if (sight.tag == "icon" && isInFrame) icons.push_back(box);
  }
  // Asserted before front() and back(), which are undefined on an empty vector.
  ASSERT_EQ(icons.size(), 4u);
  for (size_t i = 1; i < icons.size(); ++i) EXPECT_DOUBLE_EQ(icons[i].xMin - icons[i - 1].xMax, 20);
  // A centred row leaves equal margins, so its left and right edges add up to the canvas width:
  // icons 100 wide would run from 145 to 605, and 145 + 605 = 750.
  EXPECT_DOUBLE_EQ(icons.front().xMin + icons.back().xMax, 750);
  walk("shot offers/fourAwards.png");
}

TEST_F(Offers, DecliningCallsTheStewardAndOffersRunOut) {
  serverData::setTable("sutraConfig", {{5, Value::list({100, 2, 1})}});
  const Node group = offer(GiftTrigger::silver);
  walk(R"(expect no tag _gOldVal
          shot offers/plainPanel.png
          wait 3000
          tap "稍后再议"
          wait 100
          expect text "礼包将在00:59:57后永久消失"
          shot offers/steward.png
          back
          wait 300)");
  EXPECT_FALSE(group);
  // The declined offer was the first; one more panel comes, and the third call returns an empty
  // group.
  EXPECT_GT(offer(GiftTrigger::silver).numChildren(), 0);
  EXPECT_EQ(offer(GiftTrigger::silver).numChildren(), 0);
  player().roleCreateTime -= 30 * 3600;
  EXPECT_EQ(offer().numChildren(), 0);
  // A switched-off feature gives no group, unlike an offer that has run out, which gives an empty
  // one.
  player().isOpenLimitWelfare = Switch::off;
  EXPECT_FALSE(offer());
}

TEST_F(Offers, TheHiddenGiftWaitsBeforeItTakesATap) {
  int closed = 0;
  gUI::hideGift({.iCondition = 648, .onComplete = [&] { ++closed; }});
  // A tap after about one second is ignored, while the same tap some 300 ms later closes the gift.
  walk("wait 1000\ntap 375 100\nwait 300");
  EXPECT_EQ(closed, 0);
  walk("tap 375 100\nwait 50");
  EXPECT_EQ(closed, 1);
  gUI::hideGift({.iTriggerType = gUI::HiddenGift::Kind::invitation, .iCondition = 648});
  walk(R"(wait 1500
          shot offers/hidden.png
          tap _btnGo
          wait 100
          expect scene active.limitWelfareView)");
}

}  // namespace
