/*
 * Checks which limited-time packs are on sale, in what order and until when, and when a tab shows
 * its red dot. Each test puts packs into a server table and purchases or recharges into the user
 * data, then reads the offers or asks the view model. The dot record outlives a single listing, so
 * the order of the listings within a test matters.
 */
#include "scene/active/limitWelfare/offers.hpp"

#include "scene/active/limitWelfare/limitWelfareViewModel.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace limitWelfare {
namespace {

class WelfareOffers : public GameTest {
 protected:
  void SetUp() override {
    walk("login");
    now = timelib::getCurTime();
  }

  // On sale from a second ago for nine days and purchasable once; fields in `more` override these
  // defaults.
  Value pack(int giftID, const Value& more = Value::record()) const {
    Value row{
        {"giftID", giftID}, {"buyLimit", 1}, {"startTime", now - 1}, {"endTime", now + 9 * timelib::day}};
    return row.merge(more);
  }

  // Replaces the whole `rmbGift` table with a single group. `smallType` decides which window
  // applies: the tests use 1 for the pack's own times, 3 for a trigger stamp and 4 for the day's
  // recharge.
  std::vector<Offer> listed(int smallType, std::initializer_list<Value> packs) const {
    const Value kind{{"smallType", smallType}, {"detail", Value::list(packs)}};
    serverData::setTable("rmbGift",
                         Value::list({Value{{"giftType", 1}, {"smallTypeDetail", Value::list({kind})}}}));
    return Offers::now().sorted(Tab::timed);
  }

  int64_t now = 0;
};

TEST_F(WelfareOffers, AreListedByGroupWithSoldOutPacksLast) {
  // Pack 6 has used up its limit of 1, so it falls behind even pack 5 of `addType` 0. Packs 7 and
  // 8 are missing because a window holds neither its start nor its end second.
  userModel::data().buyRmbGiftTimes[6] = 1;
  std::vector<int> ids;
  for (const Offer& offer :
       listed(1, {pack(6, {{"addType", 1}}), pack(5, {{"addType", 0}}),
                  pack(4, {{"addType", 3}, {"unLockMoney", 600}}), pack(1, {{"addType", 1}}),
                  pack(3, {{"addType", 3}, {"unLockMoney", 300}}), pack(2, {{"addType", 2}}),
                  pack(7, {{"startTime", now}}), pack(8, {{"endTime", now}})}))
    ids.push_back(offer.giftID);
  EXPECT_EQ(ids, (std::vector{1, 2, 3, 4, 5, 6}));
}

TEST_F(WelfareOffers, UnlockedAndTriggeredPacksHaveTheirOwnWindows) {
  userModel::data().dayRecharge = 300;
  const auto unlocked = listed(4, {pack(1, {{"unLockMoney", 300}}), pack(2, {{"unLockMoney", 301}})});
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0].endTime, timelib::get24Sec());

  // A trigger opens twelve hours: ten hours ago leaves two, twelve hours ago leaves none, and pack
  // 3 has no stamp at all.
  userModel::data().triggerGiftStamp = {{1, now - 10 * timelib::hour}, {2, now - 12 * timelib::hour}};
  const auto triggered = listed(3, {pack(1), pack(2), pack(3)});
  ASSERT_EQ(triggered.size(), 1u);
  EXPECT_EQ(triggered[0].endTime, now + 2 * timelib::hour);
}

TEST_F(WelfareOffers, RaiseTheDotOnceAndLowerItWhenAllHaveEnded) {
  const auto isRed = [] { return redRecord(Tab::timed)["isRed"].flag(); };
  listed(1, {pack(1)});
  EXPECT_TRUE(isRed());
  redRecord(Tab::timed).set("isRed", false);
  listed(1, {pack(1)});
  EXPECT_FALSE(isRed());
  listed(1, {pack(1, {{"endTime", now + 10}})});
  EXPECT_TRUE(isRed()) << "another end time is another offer";
  // With every offer over, the record shrinks to the flag alone, so the remembered offers go too.
  timelib::setCurTime(now + 99 * timelib::day);
  Offers::now();
  EXPECT_EQ(redRecord(Tab::timed), (Value{{"isRed", false}}));
}

TEST_F(WelfareOffers, ATabDotShowsItsNewsUntilOpenedThenWhetherAFreePackIsLeft) {
  serverData::setTable(
      "limitWelfareConfig",
      Value::list({Value{{"giftType", 1}, {"detail", Value::list({pack(1, {{"curCost", 0}})})}},
                   Value{{"giftType", 2}, {"detail", Value::list({pack(2, {{"curCost", 10}})})}}}));
  LimitWelfareViewModel model;
  model.mapEntered(Value{{"time", Value::list({0, 0})}, {"free", Value::list({0, 0})}});
  model.takeTabNews();
  EXPECT_TRUE(model.hasDot(Tab::weekly)) << "a new offer is news";
  EXPECT_TRUE(model.hasDot(Tab::monthly));
  EXPECT_FALSE(model.hasDot(Tab::timed));

  model.openTab(Tab::weekly);
  model.openTab(Tab::monthly);
  EXPECT_TRUE(model.hasDot(Tab::weekly)) << "its free pack is still to take";
  EXPECT_FALSE(model.hasDot(Tab::monthly)) << "a gold pack is no reason for a dot";
  // One purchase reaches the limit of 1, so nothing free is left.
  userModel::data().weekGiftTimes[1] = 1;
  EXPECT_FALSE(model.hasDot(Tab::weekly));
}

}  // namespace
}  // namespace limitWelfare
