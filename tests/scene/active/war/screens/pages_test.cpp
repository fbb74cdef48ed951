/*
 * Drives the war activity's pages through a test server: the knockout bracket, the stage rewards
 * with their rank lists, the points exchange, and the admiring list with its results. A test
 * enters a phase, moves the clock to a second worked out from the model's own schedule, opens one
 * page on the stage and walks a script of taps and expectations. Page and test share one view
 * model, so a check can read the screen, the requests sent or the model's data. Where a page needs
 * the entry reply of a later moment, the clock moves first and the model then enters again.
 */
#include "drive/screen.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/screens/admire.hpp"
#include "scene/active/war/screens/knockout.hpp"
#include "scene/active/war/screens/rewardView.hpp"
#include "server/account.hpp"
#include "server/war/world.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace war {
namespace {

constexpr int voucher = 4101;

class WarPages : public GameTest {
 protected:
  void enter(const std::string& phase = "running") {
    walk("login\nphase " + phase);
    reenter();
  }

  // Builds a new model, so nothing mapped by the earlier entry survives. The listener is added
  // only after the wait for the reply, so refreshed counts the entries a page asks for and not
  // this one. The count itself is not set back here.
  void reenter() {
    model = std::make_shared<WarViewModel>();
    model->reqEnter({}, [](const Value&) {});
    walk("wait 200");
    model->onChange(screen, Topic::entry, [this] { ++refreshed; });
  }

  // To a second of the tournament's own calendar.
  void at(int64_t second) { walk(concat("clock +", second - timelib::getCurTime())); }
  int64_t startOf(int position) const { return model->getFightTime(position); }
  int64_t resultOf(int position) const { return startOf(position) + countingTime; }
  // Rounds count from 1, so knockout(1) is the position right after the last audition, and
  // auditionNum itself is that last audition.
  int knockout(int round) const { return model->data.schedule.auditionNum + round; }

  server::Account& account() { return server::account(userModel::data().guid); }
  // Login has already copied the account to the player, so the voucher is cleared on both sides.
  // Callers enter again afterwards, for the model to be filled from the changed state.
  void beOutsider() {
    account().props[voucher] = 0;
    userModel::data().props[voucher].number = 0;
  }
  // Past a round's settlement, which the bracket waits for.
  int64_t settledOf(int position) const {
    // The extra second puts the clock past the settlement instead of on its last second: a start
    // of 1000 and a computeTime of 300 give 1301.
    return startOf(position) + model->data.schedule.time.computeTime + 1;
  }

  std::shared_ptr<WarViewModel> model;
  const Node screen = newGroup();  // hears the panels ask the main view to enter anew
  int refreshed = 0;
};

TEST_F(WarPages, TheBracketFillsRoundByRoundUpToTheChampion) {
  enter();
  createKnockoutView(stage(), model);
  walk(R"(wait 300
          expect text "8进4强赛"
          expect text "4强赛"
          expect text "开战时间："
          expect text "8强联盟"
          shot warBracketEarly.png)");
  walk("back");
  EXPECT_EQ(refreshed, 1) << "leaving refreshes the main view";

  // After round 1 the last four are known, so their placeholders are gone, while the two finalists
  // and the champion's place stay open on the second tab.
  at(settledOf(knockout(1)));
  createKnockoutView(stage(), model);
  walk(R"(wait 300
          expect no text "8强联盟"
          expect text "本轮战斗已结束"
          shot warBracketQuarter.png
          tap "4强赛"
          wait 300
          expect no text "4强联盟"
          expect text "2强联盟"
          expect text "虚位以待"
          shot warBracketSemi.png)");
  walk("back");

  // Eight finalists need three rounds, 8 to 4 to 2 to 1, so the settlement of round 3 leaves no
  // placeholder on the tab of the last rounds.
  at(settledOf(knockout(3)));
  createKnockoutView(stage(), model);
  walk(R"(wait 300
          tap "4强赛"
          wait 300
          expect text "决赛"
          expect no text "虚位以待"
          expect no text "2强联盟"
          expect text "本轮战斗已结束"
          shot warBracketChampion.png)");
}

TEST_F(WarPages, ThirtyTwoFinalistsDrawSixteenMatchesOnTheFirstTab) {
  enter();
  // Five rounds halve 32 down to one champion, so the first tab has to hold 16 matches.
  model->data.schedule.finalRound = 5;
  Value pairs = Value::list();
  // Up to 11 ranked alliances each meet byeID. With 11 pairs, five of the 16 matches stay without
  // sides, so byes and placeholders show in the same picture.
  for (const RankRow& row : model->data.enterData) {
    if (pairs.size() == 11) break;
    pairs.push(Value::list({row.allianceID, byeID, row.area, 0}));
  }
  // The results are keyed by the race's warID and not by the round, so the id comes from the
  // schedule. The reply is scripted before the view opens.
  const int first = model->data.schedule.race(knockout(1))->warID;
  walk(concat(R"(reply 010010_GC {"detail": [[)", first, ", ", pairs.toJson(), "]]}"));
  createKnockoutView(stage(), model);
  walk(R"(wait 300
          expect text "32进16强赛"
          expect text "16进8强赛"
          expect text "8进4强赛"
          expect text "4强赛"
          expect text "轮空"
          expect text "32强联盟"
          expect text "16强联盟"
          shot warBracketThirtyTwo.png)");
}

TEST_F(WarPages, ASettlementCountDownRedrawsTheTabWithItsResults) {
  enter();
  const int64_t left = 30;
  // Taking the extra second of settledOf() off again leaves the clock exactly 30 seconds before
  // the settlement ends.
  at(settledOf(knockout(1)) - 1 - left);
  createKnockoutView(stage(), model);
  walk(R"(wait 300
          expect text "结算倒计时："
          expect no text "本轮战斗已结束")");
  // The wait is in milliseconds: 32000 carries the count-down through zero with two seconds to
  // spare.
  walk(concat("wait ", (left + 2) * 1000));
  // Nothing was tapped, so the request and the redraw come from the count-down's end alone.
  walk(R"(expect sent 010010_GC
          expect text "本轮战斗已结束"
          expect no text "结算倒计时：")");
}

TEST_F(WarPages, StageRewardsClaimOnceWithASealAndTheAwardView) {
  enter("claiming");
  model->listRanking([] {});
  walk("wait 100");
  showRewardView(stage(), model);
  walk(R"(wait 300
          expect text "冠军"
          expect text "我的联盟排名："
          shot warRewardsFinal.png
          tap "晋级赛奖励"
          wait 300
          expect text "第一名"
          expect text "第4~5名"
          shot warRewardsPromotion.png
          tap "领取奖励"
          wait 1500
          expect text "恭喜大人获得第"
          shot warRewardsClaimed.png)");
  // The claim marks count from 0 while the request names the same stage as warType 1.
  EXPECT_TRUE(model->data.AccepThestatus[0]);
  walk(R"(tap 375 1300
          wait 300
          expect no text "领取奖励"
          expect sent 010008_GC {"warType": 1})");
}

TEST_F(WarPages, RankListsOpenTheMatchCard) {
  enter();
  // This is the last audition's settlement, not a knockout's. Entering again afterwards gives the
  // page a model loaded at that moment.
  at(settledOf(model->data.schedule.auditionNum));
  reenter();
  model->listRanking([] {});
  walk("wait 100");
  showRewardView(stage(), model);
  // The promotion list is already at hand when its rank page opens, so no second 010004_GC may go
  // out. The final's list is another warType and needs its own request.
  walk(R"(wait 300
          tap "晋级赛奖励"
          wait 200
          expect sent 010004_GC {"warType": 1}
          tap "晋级赛榜单"
          wait 500
          expect not sent 010004_GC
          expect text "联盟昵称"
          expect text "当前胜场"
          shot warRankPromotion.png
          back
          wait 300
          tap "决赛奖励"
          wait 200
          tap "决赛榜单"
          wait 500
          expect sent 010004_GC {"warType": 2}
          expect text "决赛排名："
          shot warRankFinal.png
          tap "青云阁"
          wait 500
          expect sent 010016_GC {"warType": 2}
          shot warRankCard.png)");
}

TEST_F(WarPages, ExchangesRaiseThePriceUntilThePointsRunOut) {
  enter();
  // The points change on the server only, so the 300 on screen proves that the tab asked for them.
  account().of<server::war::Record>().integral = 300;
  showRewardView(stage(), model);
  // The price rises by 5% a time and is rounded up: 100, 105, then 110.25 shown as 111. The points
  // go from 300 to 200 to 95, and 95 is short of 111, so the third tap is refused before any
  // request is sent.
  walk(R"(wait 300
          tap "积分兑换"
          wait 300
          expect sent 200203
          expect text "活动积分：300"
          expect text "100积分"
          shot warExchange.png
          tap "兑换"
          wait 500
          expect sent 200204 {"exchangeID": 1}
          expect text "活动积分：200"
          expect text "105积分"
          tap "兑换"
          wait 500
          expect sent 200204
          expect text "活动积分：95"
          expect text "111积分"
          tap "兑换"
          wait 300
          expect text "活动积分不足"
          expect not sent 200204
          shot warExchangeShort.png)");
}

TEST_F(WarPages, TheLastExchangeKeepsItsPriceAndASpentItemShowsTheNext) {
  enter();
  server::war::Record& record = account().of<server::war::Record>();
  record.integral = 5000;
  record.exchanges[9] = 2;  // 500 points, three allowed
  record.exchanges[8] = 5;  // 300 points, five allowed
  showRewardView(stage(), model);
  // Two earlier exchanges put item 9 at 500 x 1.1025 = 551.25, shown as 552. Item 8 has used all
  // five and still shows the price a sixth would have, 382.88 rounded up to 383.
  walk(R"(tap "积分兑换"
          wait 300
          expect text "552积分"
          expect text "383积分")");
  // The number after the text picks the ninth such button. The last allowed exchange leaves 5000 -
  // 552 = 4448 points, and the price stays at 552 instead of rising to 579.
  walk(R"(tap "兑换" 9
          wait 500
          expect sent 200204 {"exchangeID": 9}
          expect text "552积分"
          expect text "活动积分：4448")");
  walk(R"(tap "兑换" 9
          wait 300
          expect text "已无可兑换次数！"
          expect not sent 200204)");
}

TEST_F(WarPages, AnOutsiderAdmiresOnceForGold) {
  enter("preview");
  beOutsider();
  reenter();
  // The gold is read before the page opens, since the admiring takes the cost from the same player
  // data.
  const int64_t gold = userModel::data().gold, cost = model->data.schedule.base.admireGold;
  showAdmireList(stage(), model);
  walk(R"(wait 800
          expect text "膜拜联盟"
          shot warAdmireList.png
          tap "膜拜"
          wait 300
          expect text "是否使用"
          shot warAdmireAsk.png
          tap "确定"
          wait 800
          expect text "大人已成功进行膜拜！"
          expect sent 010006_GC
          shot warAdmired.png)");
  EXPECT_EQ(userModel::data().gold, gold - cost);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(WarPages, TooLittleGoldOpensTheRechargePrompt) {
  enter("preview");
  beOutsider();
  reenter();
  // One gold less than the price is the largest amount that must still be refused.
  walk(concat(R"(set player {"gold": )", model->data.schedule.base.admireGold - 1, "}"));
  showAdmireList(stage(), model);
  walk(R"(wait 800
          tap "膜拜"
          wait 300
          tap "确定"
          wait 300
          expect text "元宝不足,是否前往充值"
          expect not sent 010006_GC)");
  EXPECT_EQ(model->data.myAdmireID, 0);
}

TEST_F(WarPages, AdmireResultsClaimPointsThenReplay) {
  enter("preview");
  beOutsider();
  reenter();
  model->reqAdmireList([] {});
  walk("wait 200");
  const AdmireListRow first = model->data.allianceList.front();
  model->reqAdmire(first.allianceID, first.area, [] {});
  walk("wait 200");
  at(resultOf(3) + 5);
  reenter();
  showAdmireRecord(stage(), model);
  walk(R"(wait 1500
          expect text "膜拜战况"
          expect text "联盟名称："
          expect text "活动排名："
          shot warAdmireRecord.png)");
  // Whether points can be claimed hangs on how the admired alliance fared, so this part runs only
  // when the button shows. The replay below is checked either way.
  if (drive::showsText("领取积分")) {
    walk(R"(tap "领取积分"
            wait 200
            expect text "活动积分+"
            wait 800
            expect sent 010007_GC)");
  }
  walk(R"(tap "战斗回放"
          wait 2000
          expect sent 010012_GC
          shot warAdmireReplay.png)");
}

TEST_F(WarPages, AdmireResultsShowTheRestAndWhatIsStillToCome) {
  enter("preview");
  beOutsider();
  reenter();
  model->reqAdmireList([] {});
  walk("wait 200");
  // The list's last alliance is out by the first knockout, unlike the front one picked in the test
  // above. The row is a copy, so it does not depend on the model that reenter() replaces.
  const AdmireListRow last = model->data.allianceList.back();
  model->reqAdmire(last.allianceID, last.area, [] {});
  walk("wait 200");
  at(settledOf(knockout(1)));
  reenter();
  showAdmireRecord(stage(), model);
  // Dragging up from 900 to 300 brings the later rows into view, and the texts are looked for only
  // after that.
  walk(R"(wait 1500
          shot warAdmireOut.png
          drag 375 900 375 300
          wait 1500
          shot warAdmireOutLater.png
          expect text "休战期"
          expect text "大人膜拜的联盟已被淘汰"
          shot warAdmireOut.png)");
}

}  // namespace
}  // namespace war
