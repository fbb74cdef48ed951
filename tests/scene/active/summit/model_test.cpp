/*
 * Tests the summit's data side: settings, schedule order, titles, and a view model fed with canned
 * server answers. The schedule tests work on hand-made runs with small numbers as times, while the
 * model tests log in and use the real current second. There, a reply is queued first, then the
 * request is made, and a short wait lets the answer arrive before the model, the store or the sent
 * message is checked. A different order would test the state before the answer.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/summit/summitViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace summit;

// Without the last argument the settlement takes no time and ends together with play.
ActivityTime run(int smallType, int64_t iStart, int64_t aStart, int64_t aEnd, int64_t iEnd,
                 int64_t compute = 0) {
  return {.smallType = smallType,
          .iStart = iStart,
          .aStart = aStart,
          .aEnd = aEnd,
          .computeTime = compute,
          .iEnd = iEnd};
}

// Reducing the runs to their types lets one comparison check both which runs remain and their
// order.
std::vector<int> typesOf(const std::vector<ActivityTime>& runs) {
  std::vector<int> types;
  for (const ActivityTime& time : runs) types.push_back(time.smallType);
  return types;
}

// The worships a day hold as the worships used do, so that those left cannot overflow.
TEST(SummitSettings, TheWorshipsADayHoldWithinTheirRange) {
  // The fourth entry is the number of worships a day. A negative one becomes 0 and a huge one
  // stops at a million, while 3 passes unchanged.
  EXPECT_EQ(Settings::from(Value::fromJson("[1, 2, 0, -2147483648]")).worshipsPerDay, 0);
  EXPECT_EQ(Settings::from(Value::fromJson("[1, 2, 0, 2147483647]")).worshipsPerDay, 1'000'000);
  EXPECT_EQ(Settings::from(Value::fromJson("[1, 2, 0, 3]")).worshipsPerDay, 3);
}

TEST(SummitSchedule, OrdersRunningThenAfterTheRaceThenComingThenPast) {
  const int64_t now = 100;
  const std::vector<ActivityTime> runs{
      run(224, 0, 50, 90, 99),     // past: claiming over
      run(223, 0, 150, 200, 300),  // coming
      run(222, 0, 80, 100, 300),   // at its aEnd: after the race
      run(221, 0, 90, 120, 300),   // running
      run(221, 0, 150, 200, 300),  // coming, same start as 223: the lower type first
  };
  // Type 221 appears twice: first as the running contest, then as one still to come. That one ties
  // with 223 at a start of 150 and was listed after it, so the input order cannot be what puts it
  // ahead.
  EXPECT_EQ(typesOf(displayOrder(runs, now)), (std::vector{221, 222, 221, 223, 224}));
}

TEST(SummitSchedule, KeepsOnlyTheContestsOfItsOwnWindow) {
  const ActivityTime umbrella = run(505, 100, 100, 900, 1000);
  // 222 is over before the window opens at 100, and 223 ends at 1001, one second too late. 231 has
  // the same times as 221 and is dropped for its type alone. 224 ends exactly at 1000 and stays.
  const std::vector<ActivityTime> runs{run(221, 100, 100, 200, 300), run(222, 50, 60, 70, 80),
                                       run(223, 900, 900, 950, 1001), run(231, 100, 100, 200, 300),
                                       run(224, 500, 500, 600, 1000)};
  EXPECT_EQ(typesOf(windowOf(umbrella, runs)), (std::vector{221, 224}));
}

TEST(SummitSchedule, WritesTheTitlesInEachForm) {
  // The runs are given out of order; the titles follow their starts 10, 20, 30, 40, which makes
  // 221, 222, 223, 224. Form 4 breaks the line after two titles, and form 3 has no text.
  const std::vector<ActivityTime> runs{run(223, 0, 30, 0, 0), run(221, 0, 10, 0, 0), run(224, 0, 40, 0, 0),
                                       run(222, 0, 20, 0, 0)};
  for (const auto& [form, text] :
       {std::pair{1, "【势力巅峰战】、【亲密巅峰战】、【衙门巅峰战】、【资质巅峰战】"},
        {2, "势力巅峰战、亲密巅峰战、衙门巅峰战、资质巅峰战"},
        {4, "【势力巅峰战】【亲密巅峰战】\n【衙门巅峰战】【资质巅峰战】"},
        {3, ""}}) {
    EXPECT_EQ(titleText(runs, form), text) << form;
  }
}

class SummitModel : public GameTest {
 protected:
  SummitModel() {
    walk("login");
    now = timelib::getCurTime();
    model = std::make_shared<SummitViewModel>();
    // Must match the key "7" of the award tiers below, or the model would find no tiers for its
    // area. The last tier ends at 100, which is the lowest place that can claim.
    model->areaID = 7;
    const Value tiers{
        {"7", {{"rankDetail", Value::list({{{"min", 1}, {"max", 10}}, {{"min", 11}, {"max", 100}}})}}}};
    serverData::setTable("multiPerRankAward", tiers);
    serverData::setTable("multiAreaRankAward", tiers);
  }

  // Places the end of the settlement the given number of seconds in the past. Play ends at now -
  // 100 - sinceSettled and the settlement takes 100, so it is over at now - sinceSettled; a
  // negative value leaves it running.
  void settle(int64_t sinceSettled) {
    model->umbrella = run(505, now - 500, now - 400, now - 100 - sinceSettled, now + 500, 100);
  }

  int64_t now = 0;
  std::shared_ptr<SummitViewModel> model;
};

// An expected 1 means the award can be claimed and 2 that it cannot. Place 100 is the last within
// the tiers and 101 is outside. The text ranks, "10000+" among them, do not count as numbers, and
// flag 1 marks an award already claimed.
TEST_F(SummitModel, MayClaimOnlyAnUnclaimedAwardOfANumberedPlaceWithinTheLastTier) {
  struct Case {
    Value rank;
    int flag;
    int expected;
  };
  for (const auto& [rank, flag, expected] : {Case{100, 0, 1}, Case{1, 0, 1}, Case{101, 0, 2},
                                             Case{"暂无名次", 0, 2}, Case{"10000+", 0, 2}, Case{3, 1, 2}}) {
    // Both ranks get the same value so that the personal and the area award run through the same
    // cases.
    model->myRankInfo.rank = Rank::from(rank);
    model->myAreaInfo.rank = Rank::from(rank);
    model->isAward = {{awardKind::personal, flag}, {awardKind::area, flag}};
    EXPECT_EQ(model->checkInRankByRankType(505, awardKind::personal), expected) << rank.toJson();
    EXPECT_EQ(model->checkInRankByRankType(505, awardKind::area), expected) << rank.toJson();
  }
}

TEST_F(SummitModel, ShowsTheRedDotOnlyOnceTheSettlementIsOver) {
  model->myRankInfo.rank = Rank(3);
  model->myAreaInfo.rank = Rank(3);
  settle(-1);
  EXPECT_EQ(model->getRed(), 0) << "still settling, though both awards are due";
  settle(0);
  EXPECT_EQ(model->getRed(), 1);
  // This replaces the whole map, so the personal award has no entry at all; a missing entry counts
  // as unclaimed and keeps the dot.
  model->isAward = {{awardKind::area, 1}};
  EXPECT_EQ(model->getRed(), 1) << "the personal award is still due";
  model->isAward[awardKind::personal] = 1;
  EXPECT_EQ(model->getRed(), 0);
}

TEST_F(SummitModel, TheEnterAnswerNamesTheVoucherAndTheClaims) {
  userModel::data().crossUrl = {{221, "http://a"}, {505, "http://summit"}};
  // Each row holds a type, a pair of claim states and a prop. The summit's own row is 505, so its
  // 4999 is taken and not the 4101 of contest 221; its pair [1, 0] reads as personal 1 and area 0.
  const Value reply{{"rankInfo", Value::list({Value::list({221, Value::list({1, 1}), 4101}),
                                              Value::list({505, Value::list({1, 0}), 4999})})}};
  model->mappingEnter(reply);
  EXPECT_EQ(runtimeData::data().areaRankUrl, "http://summit");
  EXPECT_EQ(model->propID, 4999);
  EXPECT_FALSE(model->isContest) << "the player holds no prop 4999";
  EXPECT_EQ(model->rankState(505, awardKind::area), 0);
  EXPECT_EQ(model->rankState(505, awardKind::personal), 1);

  // Without an address the old one must not linger, or later requests would still go to it, so the
  // current address is emptied and nothing is returned.
  userModel::data().crossUrl.erase(505);
  EXPECT_EQ(model->mappingEnterUrl(), std::nullopt);
  EXPECT_EQ(runtimeData::data().areaRankUrl, "");
}

TEST_F(SummitModel, ADamagedCountOfWorshipsStaysInRange) {
  // The two values are the limits of a 32-bit int. The upper check is strict because adding one to
  // the maximum would overflow.
  for (const int64_t used : {int64_t{-2147483648}, int64_t{2147483647}}) {
    walk(concat(R"(reply 200800 {"worship": [)", used, "]}"));
    model->reqWorshipInfo({});
    walk("wait 10");
    EXPECT_GE(model->worshipsUsed, 0);
    EXPECT_LT(model->worshipsUsed, 2147483647) << "a worship more must still count";
  }
}

TEST_F(SummitModel, AWorshipCountsForTodayOnlyAndReachesTheStore) {
  walk(R"(reply 200801 {"reward": [2, 1101, 0, 5]})");
  const PlayerKey player{3, 40001};
  bool done = false;
  model->reqWorship(player, [&done](const Award& award) { done = award.amount == 5; });
  walk("wait 10");
  // Stops here if the answer never came; the checks below would otherwise fail for a misleading
  // reason.
  ASSERT_TRUE(done);
  EXPECT_EQ(model->worshipsUsed, 1);
  EXPECT_TRUE(model->isWorship(player));
  EXPECT_FALSE(model->isWorship({4, 40001})) << "the same id on another server";
  // The store keeps the worships under the day's date as pairs of server and id.
  EXPECT_EQ(storageData::tUserPerData()["worshipSummit"][timelib::formatDate(now)].toJson(), "[[3,40001]]");
  // A day later nothing is cleared, but the lookup goes by the new date and finds no entry.
  walk("clock +86400");
  EXPECT_FALSE(model->isWorship(player));
}

TEST_F(SummitModel, BuyingAGoldPackTwiceCountsTwoAndChargesWhatTheServerSays) {
  // The purchase is sent with this value as its SmallType.
  model->DistrictID = 221;
  walk(R"(reply 240000 {"info": [500, [[2, 1101, 0, 1]]]})");
  model->reqBuyGift(5, 100, {});
  walk(R"(wait 10
reply 240000 {"info": [400, [[2, 1101, 0, 1]]]})");
  model->reqBuyGift(5, 100, {});
  walk("wait 10");
  // The count is kept per pack, so pack 6 stays at 0. The gold is the first number of the latest
  // answer, 400.
  EXPECT_EQ(model->getHaveBuy(PackKind::gold, 5), 2);
  EXPECT_EQ(model->getHaveBuy(PackKind::gold, 6), 0);
  EXPECT_EQ(userModel::data().gold, 400);
  walk(R"(expect sent 240000 {"PackageID": 5, "ActivityType": 9, "SmallType": 221, "seasonID": 0})");
}

TEST_F(SummitModel, ADamagedCountOfPacksBoughtStaysInRange) {
  model->DistrictID = 221;
  for (const int64_t times : {int64_t{-2147483648}, int64_t{2147483647}}) {
    walk(concat(R"(reply 240002 {"buy": [[5, )", times, "]]}"));
    model->reqShop({});
    walk("wait 10");
    EXPECT_GE(model->getHaveBuy(PackKind::gold, 5), 0);
    EXPECT_LT(model->getHaveBuy(PackKind::gold, 5), 2147483647) << "a buy more must still count";
  }
}

TEST_F(SummitModel, NoShopRequestWithoutAnOpenContest) {
  // DistrictID is left unset here, so the request ends in a notice and its callback is not run.
  bool called = false;
  model->reqShop([&called] { called = true; });
  walk("wait 10\nexpect text \"活动尚未开始，请稍后~\"");
  EXPECT_FALSE(called);
}

TEST_F(SummitModel, ABadgeOfTheClaimKeepsTheSummitsEnd) {
  // The settlement ended ten seconds ago, so the claim falls after it.
  settle(10);
  walk(R"(reply 200501 {"reward": [[10, 12, 0, 1], [2, 1101, 0, 3]], "info": [4]})");
  Awards got;
  model->reqAward(awardKind::personal, [&got](const Awards& awards) { got = awards; });
  walk("wait 10");
  ASSERT_EQ(got.size(), 2u);
  // The first reward is the badge and takes the end of the summit's play as its time; the second
  // is an ordinary item and keeps mode 0. The answer's info also brings the rank, 4.
  EXPECT_EQ(got[0].badgeMode, 3);
  EXPECT_EQ(got[0].badgeTime, model->umbrella.aEnd);
  EXPECT_EQ(got[1].badgeMode, 0);
  EXPECT_EQ(model->rankState(505, awardKind::personal), 0);
  EXPECT_EQ(model->myRankInfo.rank, Rank(4));
  walk(R"(expect sent 200501 {"rewardType": 2, "rankType": 505})");
}

TEST_F(SummitModel, TheWorshipRuleNamesOnlyTheConditionsThatAreSet) {
  // The conditions not named here keep their defaults, which leave them out of the sentence. Entry
  // 3 of the details is the worship rule.
  model->settings = {.worshipsPerDay = 3, .pointsPerWorship = 50};
  EXPECT_EQ(
      model->getActiveDetailsText()[3].text,
      "活动期间内，参赛区服中的玩家每日拥有3次膜拜参赛者的机会，每次膜拜奖励50点政绩，每日0点重置膜拜次数；");
  model->settings.vipNeeded = 2;
  EXPECT_EQ(model->getActiveDetailsText()[3].text,
            "活动期间内，参赛区服中VIP等级≥2的玩家每日拥有3次膜拜参赛者的机会，每次膜拜奖励50点政绩，每日0点"
            "重置膜拜次数；");
  // With both conditions set, the office comes before the VIP level in the sentence.
  model->settings.officeNeeded = 4;
  EXPECT_EQ(model->getActiveDetailsText()[3].text,
            "活动期间内，参赛区服中官品达到" + userModel::getOfficeName(4) +
                "、VIP等级≥2的玩家每日拥有3次膜拜参赛者的机会，每次膜拜奖励50点政绩，每日0点重置膜拜次数；");
}

}  // namespace
