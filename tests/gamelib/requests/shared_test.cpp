/*
 * Drives purchases, order recovery, look-ups, coaching, props and badge ranks through a scripted
 * server and checks what goes out and what the player's data becomes. A test queues answers with
 * `reply` lines, calls a request, then lets time pass with `walk` or `drive::wait`, because most
 * answers arrive only while the clock runs. Queued answers are used up in order, so a `reply` has
 * to stand before the request it is meant for. Player data, storage and the `verified` list are
 * the state that the checks read afterwards.
 */
#include "data/storageData.hpp"
#include "drive/screen.hpp"
#include "gamelib/cards/coachingList.hpp"
#include "gamelib/dialogs/rechargeDialogs.hpp"
#include "gamelib/purchase/orderRecovery.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "gamelib/requests/coaching.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "gamelib/requests/propUse.hpp"
#include "gamelib/requests/recharge.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "support/gameTest.hpp"

namespace {

class Requests : public GameTest {
 protected:
  // The login fills the player's data, which the tests read even before their first request.
  Requests() { walk("login"); }

  // Goes through a purchase in two steps: the first request yields an order ID, and that ID is
  // then handed over for verification. A result lands in `verified` only once the check has ended,
  // so an empty list means that no outcome has been reported yet.
  void buyGift() {
    gReq::reqBefoRechargeGS(7, 0, [this](const std::string& orderID) {
      gReq::checkRecharge({.orderList = {orderID}},
                          [this](const gReq::Verified& result) { verified.push_back(result); });
    });
  }

  std::vector<gReq::Verified> verified;
};

// The answer holds the new gold total, not the amount bought: a total of gold + 60 is reported as
// a `goldDelta` of 60. The VIP level and the fund entry are written to the player at once, while
// the gold is left for the receiver of the result.
TEST_F(Requests, AVerifiedPurchaseSetsTheStandingButNotTheGold) {
  const int64_t gold = userModel::data().gold;
  walk(concat(R"(reply 990100 {"info": [)", gold + 60, ", 12, 500, 111, 222, 1, 333, 0, 0]}"));
  buyGift();
  // The order is requested first, and its check follows between 400 and 600 ms later. Both sides
  // of that delay are pinned.
  walk(R"(wait 400
          expect sent 990201 {"giftID": 7, "giftType": 0}
          expect not sent 990100
          wait 200
          expect sent 990100 {"isObm": 2, "verifyType": 1}
          expect player vipLV 12)");
  ASSERT_EQ(verified.size(), 1u);
  EXPECT_EQ(concat(verified[0].goldDelta, " ", verified[0].monthOvertime, " ", verified[0].yearOvertime),
            "60 111 222");
  EXPECT_EQ(userModel::data().gold, gold);
  EXPECT_EQ(userModel::data().fundData[8], 333);
}

// Three answers of -7 use up the first check and the repeats 21 and 22, so repeat 23 is the first
// to get the server's ordinary answer. The dialog is closed with `back` before that, which shows
// that the asking does not depend on it. One result arrives, still with status -7, and the order
// list is emptied.
TEST_F(Requests, AnUnsettledOrderIsAskedForAgainAndGrantedOnceEvenAfterTheDialogIsClosed) {
  for (int answer = 0; answer < 3; ++answer) walk(R"(reply 990100 {"stat": -7})");
  buyGift();
  walk(R"(await text "订单验证中，请耐心等待"
          wait 9600
          expect sent 990100 {"verifyType": 21}
          shot waiting.png
          wait 9000
          expect sent 990100 {"verifyType": 22}
          wait 8500
          back
          wait 1000
          expect sent 990100 {"verifyType": 23})");
  ASSERT_EQ(verified.size(), 1u);
  EXPECT_EQ(verified[0].status, -7);
  EXPECT_TRUE(userModel::data().orderList.empty());
}

// Both order IDs travel in one request, joined by a comma. Unlike a fresh purchase, a recovery
// writes the gold total from the answer straight to the player.
TEST_F(Requests, ARecoveredOrderShowsItsGold) {
  const int64_t gold = userModel::data().gold + 300;
  walk(concat(R"(reply 990100 {"info": [)", gold, ", ", userModel::data().vipLV, ", 0, 0, 0, 0, 0, 0, 0]}"));
  gReq::recoverOrders({"a", "b"}, 4);
  walk(concat(R"(wait 1000
                 expect sent 990100 {"orderList": "a,b", "isRevalidation": 1}
                 expect text "充值成功"
                 shot gold.png
                 expect player gold )",
              gold));
}

// The order is registered with a pack of five of prop 1, yet the count must stay as it was: the
// last two flags of the answer lead to the mail and fund messages, and granting the pack here too
// would give it twice.
TEST_F(Requests, ARecoveredPackThatGoesByMailIsNotGrantedAsWell) {
  const int64_t held = userModel::propNumber(1);
  gReq::expectOrder("a", {{Award::prop(1, 5)}});
  walk(R"(reply 990100 {"info": [50000, 6, 1200, 0, 0, 0, 0, 1, 1]})");
  gReq::recoverOrders({"a"}, 4);
  walk(R"(await text "验证成功，礼包将通过邮件发放，请及时领取。"
          expect text "基金已激活，请前往基金活动界面领取。"
          expect no text "充值成功")");
  EXPECT_EQ(userModel::propNumber(1), held);
}

// Training times grow by the difference between the two maxima and are capped at the new one.
// Child 6 goes from 1 to 1 + after - before. Child 7 starts at before + 1, would reach after + 1
// and is held at `after`. Child 1 is grown and keeps its 1.
TEST_F(Requests, ANewVipLevelRefreshesOnlyChildrenWhoAreNotGrown) {
  auto& childs = userModel::data().childs;
  const int before = userModel::getVitalityMax(6), after = userModel::getVitalityMax(12);
  ASSERT_GT(after, before);
  childs[1].trainTimes = childs[6].trainTimes = 1;
  childs[7].trainTimes = before + 1;
  walk(R"(reply 990100 {"info": [0, 12]})");
  buyGift();
  drive::wait(1s);
  EXPECT_EQ((std::array{childs[1].trainTimes, childs[6].trainTimes, childs[7].trainTimes}),
            (std::array{1, 1 + after - before, after}));
}

TEST_F(Requests, TheWaitEndsInItsApologyAndKeepsTheOrdersUntilItIsClosed) {
  // Four refusals are needed here: with three, as in the test of the unsettled order, the last
  // repeat would be answered normally and the order settled before the wait runs out.
  for (int answer = 0; answer < 4; ++answer) walk(R"(reply 990100 {"stat": -7})");
  buyGift();
  walk(R"(wait 31000
          expect text "由于网络波动，大人的订单还在"
          expect no text "验证倒计时"
          shot waitedOut.png)");
  // The order outlives the countdown and is dropped only when the apology is closed, without a
  // result ever being reported.
  EXPECT_EQ(userModel::data().orderList.size(), 1u);
  walk("tap \"关闭\"\nwait 100");
  EXPECT_TRUE(userModel::data().orderList.empty());
  EXPECT_TRUE(verified.empty());
}

TEST_F(Requests, TheGoldBoxConfirmsOnTheLeft) {
  gUI::getGoldBox(300, {}, ShowType::okAndCancel);
  walk("wait 500\nshot goldChoice.png");
  std::map<std::string, double> places;
  for (const drive::Sight& sight : drive::sights()) places[sight.text] = sight.seen.xMin;
  EXPECT_LT(places["确定"], places["取消"]);
}

// The answers are completed with values from the request: the user name and `qv` for a servant,
// the user ID for a home. The callbacks write to locals by reference, so the `walk` that lets them
// run must stay inside this test.
TEST_F(Requests, LookUpsAddWhatTheAskerKnows) {
  Value servant, home, lord, ageTip;
  gReq::reqservantDetail({.userID = 20003, .servantID = 2, .username = "甲", .qv = 4},
                         [&](const Value& info) { servant = info; });
  gReq::reqOtherHome(20003, [&](const Value& info) { home = info; });
  gReq::reqKuaFuLordInfo(1001, 4, [&](const Value& info) { lord = info; });
  gReq::reqAgeTip({.reqUrl = server::url("/ageTip")}, [&](const Value& answer) { ageTip = answer; });
  gReq::reqUserInfo({.userID = 5, .lineType = 99}, {});
  walk(R"(wait 200
          expect sent 0030_CT {"userID": 20003, "servantID": 2, "areaType": 4}
          expect sent 0005_CT {"userID": 5, "areaType": 1, "platformID": 99})");
  // A second part above zero makes sure that the sum below cannot pass by copying the first part
  // alone.
  EXPECT_GT(servant[10][2].integer(), 0);
  EXPECT_EQ(servant["wifeBook"], servant[10][1].integer() + servant[10][2].integer());
  EXPECT_EQ(concat(servant["username"], servant["qv"], " ", home[4][6]), "甲4 20003");
  EXPECT_FALSE(lord.empty() || ageTip.empty());
}

TEST_F(Requests, MembersAndChildrenAreFetchedOnceAndQuickCoachingCountsItsAllies) {
  auto& player = userModel::data();
  player.isCallChild = false;
  // The same calls run twice: the first round must send, the second must not. The negative
  // expectation does not count the messages of the earlier round.
  for (const std::string expectation : {"expect sent ", "expect not sent "}) {
    gReq::reqMember(false, {});
    gReq::reqChild({});
    walk(concat("wait 100\n", expectation, "180300\n", expectation, "150100"));
  }
  EXPECT_EQ(player.coachLimit, server::findRow("alliance", "lv", 3)["maxNum"].asInt() - 1);
  for (int time = 0; time < 2; ++time) gReq::reqQuickCoach({});
  drive::wait(100ms);
  EXPECT_EQ(player.alreadyCoach, 6);
  EXPECT_EQ(storageData::tUserPerData()["chatSutraMsg"][20001][2], 1);
}

// Three allies are coached with the count one below the maximum of `int`, so plain addition would
// overflow. The count has to stop at the maximum instead.
TEST_F(Requests, CoachingCountsHoldAtTheEndsOfTheirRange) {
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  auto& player = userModel::data();
  player.coachLimit = most;
  player.alreadyCoach = most - 1;
  walk(R"(reply 270108 {"info": [[20001], [20002], [20003]]})");
  gReq::reqQuickCoach({});
  drive::wait(100ms);
  EXPECT_EQ(player.alreadyCoach, most);
  // Left is the limit less those done, whatever the answers held.
  const struct {
    int limit, done;
    // This needs 64 bits: the largest limit less the smallest count is 2147483647 + 2147483648 =
    // 4294967295, which no `int` can hold.
    int64_t left;
  } cases[] = {{5, 2, 3}, {most, least, 4294967295}, {-1, most, -2147483648}, {least, 1, -2147483649}};
  for (const auto& [limit, done, left] : cases) {
    player.coachLimit = limit, player.alreadyCoach = done;
    EXPECT_EQ(coachingsLeft(), left) << limit << " " << done;
  }
}

TEST_F(Requests, BadgeRanksAreFetchedOnlyWhileTheirDigestsAreNew) {
  for (const std::string expectation : {"expect sent ", "expect not sent "}) {
    gReq::reqBadgeRank();
    walk("wait 200\n" + expectation + "200105");
  }
  EXPECT_EQ(storageData::data()["badgeRankList"][1][3][1][1], 3);
}

TEST_F(Requests, UsingAPropSetsItsCountAndNamesWhatIsNew) {
  auto& props = userModel::data().props;
  const int used = props.begin()->first, gained = std::next(props.begin())->first;
  // Zero for `used` brings up the refusal without a request, and zero for `gained` is what makes
  // that prop count as new further down.
  props[used].number = props[gained].number = 0;
  gReq::reqUseProp({used});
  walk("wait 200\nexpect text \"道具不足\"\nexpect not sent 050100");
  props[used].number = 5;
  Awards fresh;
  // The 3 at the front becomes the count of the used prop. Two groups of awards follow, which
  // bring 2 and then 1 of `gained`, so it ends at 3. Only the first of them finds a count of zero,
  // hence `fresh` holds the 2 and neither the later 1 nor the award that is not a prop.
  walk(concat(R"(reply 050104 {"info": [3, [[[2, )", gained, ", 0, 2], [1, 4, 0, 9]], [[2, ", gained,
              ", 0, 1]]]]}"));
  gReq::onereqUseProp({used, 2}, [&](const Value&, const Awards& newProps) { fresh = newProps; });
  walk("wait 50");
  EXPECT_EQ(props[used].number, 3);
  EXPECT_EQ(props[gained].number, 3);
  EXPECT_EQ(fresh, Awards{Award::prop(gained, 2)});
}

TEST_F(Requests, PointsGoOutOnceAndOnlyAfterTheFirst) {
  userModel::data().buryPoint = {};
  userModel::data().isOpenBuryPoint = Switch::on;
  // Point 5 is held back until point 1 has gone out, and being held back does not use it up.
  // Points 1 and 5 then go out once each, while 34 is sent both times.
  const std::pair<int, bool> steps[] = {{5, false}, {1, true},  {1, false}, {5, true},
                                        {5, false}, {34, true}, {34, true}};
  for (const auto& [point, isSent] : steps) {
    gReq::reqSubmitPoint(point);
    walk(isSent ? "wait 50\nexpect sent 020201" : "wait 50\nexpect not sent 020201");
  }
}

TEST_F(Requests, AConfigurationIsFetchedOnlyForANewVersion) {
  Value heard;
  for (const int version : {1, 1, 2}) {
    walk(concat(R"(reply 020102 {"verNo": )", heard.empty() ? 1 : 2, "}"));
    gReq::reqConfigLocal({version, 9, 3}, [&](const Value& config) { heard.push(config["verNo"]); });
    // The repeated version is answered inside the call, so `heard` already has two entries here.
    // In the third round it has two as well, since that answer is still on its way, which is why
    // the version is tested too.
    walk(heard.size() == 2 && version == 1
             ? "expect not sent 020102"
             : "wait 50\nexpect sent 020102 {\"activityType\": 9, \"rankType\": 3}");
  }
  EXPECT_EQ(heard, Value::list({1, 1, 2}));
}

TEST_F(Requests, BadgeRowsWithoutConfigurationGoLast) {
  // Type 99999 has no configuration and goes last despite its 9. Of the others, 6 comes before 5,
  // and between the two fives the row ending in 3 precedes the one ending in 2.
  walk(
      R"(reply 200105 {"info": [[99999, 9, "", 1, "甲", 1], [1, 5, "", 1, "乙", 2], [1, 5, "", 1, "丙", 3], [1, 6, "", 1, "丁", 1]]})");
  int calls = 0;
  for (int time = 0; time < 2; ++time) {
    // The digest is the same both times, and the callback must still run for each call.
    gReq::reqBadgeData(Value::fromJson(R"([[77, "digest"]])"), [&] { ++calls; });
    drive::wait(50ms);
  }
  std::string names;
  // A stored row has the name at index 5, one place further than in the answer.
  for (const Value& row : (*storageData::data()["badgeRankList"].begin())[77]) names += row[5].text();
  EXPECT_EQ(names, "丁丙乙甲");
  EXPECT_EQ(calls, 2);
}

// The refused coaching of 8 is stored as well, with different marks from the accepted one of 9,
// but only the accepted one raises the count.
TEST_F(Requests, ARefusedCoachingIsRememberedAndNotCounted) {
  userModel::data().alreadyCoach = 0;
  userModel::data().coachLimit = 1;
  walk("reply 270106 {\"stat\": -7, \"msg\": \"2\"}\nreply 270106 {}");
  gReq::reqCoach(8, 100, {});
  gReq::reqCoach(9, 200, {});
  walk("wait 100\nexpect text \"辅导成功，减少对方学习时长10分钟\"");
  EXPECT_EQ(storageData::tUserPerData()["chatSutraMsg"],
            Value::fromJson(R"({"8": [100, 0, 1], "9": [200, 1, 0]})"));
  EXPECT_EQ(userModel::data().alreadyCoach, 1);
}

}  // namespace
