/*
 * Checks why a gift pack cannot be bought and how tall its card is. whyNotForSale returns the
 * first reason that applies, or nullptr when the pack can be sold.
 */
#include "scene/active/raiseArmy/screens/shopCard.hpp"
#include "support/gameTest.hpp"

namespace raiseArmy {
namespace {

GiftPack pack(int buyLimit, int vipLimit = 0, int64_t endTime = 5000) {
  GiftPack pack;
  pack.buyLimit = buyLimit, pack.vipLimit = vipLimit, pack.endTime = endTime;
  return pack;
}

TEST(RaiseArmyShop, RefusalsComeInTheShopsOrder) {
  struct Case {
    GiftPack pack;
    bool isOpen;
    int bought, vipLV;
    const char* refusal;
  };
  // Rows that break several rules at once fix the order: closed event, expired pack, purchase
  // limit, then VIP level. With now at 2000 an endTime of 2000 has already expired, and with a
  // limit of 3 a pack bought 2 times can still be sold.
  const Case cases[] = {
      {pack(3), true, 2, 0, nullptr},
      {pack(-1), true, 99, 0, nullptr},  // unlimited
      {pack(3, 5, 1000), false, 3, 0, "礼包已过期，请关注活动时间。"},
      {pack(3, 5, 1000), true, 3, 0, "特惠礼包已过期！"},
      {pack(3, 5, 2000), true, 3, 0, "特惠礼包已过期！"},       // ends as the card is built
      {pack(3, 5, INT64_MIN), true, 0, 5, "特惠礼包已过期！"},  // a damaged end, before any time
      {pack(3, 5), true, 3, 0, "该礼包购买次数已达上限！"},
      {pack(-2), true, 0, 0, "该礼包购买次数已达上限！"},  // another negative limit is no unlimited one
      {pack(3, 5), true, 0, 4, "未达到购买要求！"},
      {pack(3, 5), true, 0, 5, nullptr},
  };
  for (const Case& c : cases) {
    const char* refusal = whyNotForSale(c.pack, c.isOpen, 2000, c.bought, c.vipLV);
    EXPECT_STREQ(refusal ? refusal : "", c.refusal ? c.refusal : "") << c.pack.buyLimit << " " << c.bought;
  }
}

// The card's pitch is the layout's.
class RaiseArmyShopCard : public GameTest {};

TEST_F(RaiseArmyShopCard, GrowsByARowOfFourAwards) {
  GiftPack small = pack(1), large = pack(1);
  small.giftFormat = Awards(4, Award::gold(1));
  large.giftFormat = Awards(5, Award::gold(1));
  EXPECT_EQ(ShopCard::heightOf(pack(1)), 335);
  EXPECT_EQ(ShopCard::heightOf(small), 335);
  // A fifth award starts a second row and makes the card 148 taller; no awards and four awards
  // both fit in 335.
  EXPECT_EQ(ShopCard::heightOf(large), 483);
}

}  // namespace
}  // namespace raiseArmy
