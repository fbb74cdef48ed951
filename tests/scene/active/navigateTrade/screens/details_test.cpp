/*
 * Drives the activity's details dialog and the pages it opens: alliance awards, personal tiers,
 * both rankings, the countdown line and the list of servers. The fixture logs in, fills a model by
 * hand and takes its dates from the server's calendar. open() then builds the dialog on that
 * shared model, and scripted taps check what is shown and what is sent. The tests set the model,
 * phase and clock before open(), and can read the outcome of a claim back from the model.
 */
#include "scene/active/navigateTrade/screens/details.hpp"

#include "drive/screen.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/navigateTrade/screens/rankLists.hpp"
#include "server/calendar.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace navigateTrade {
namespace {

// The tiers and the alliance pairs are the stand-in server's.
class TradeDetails : public GameTest {
 protected:
  void SetUp() override {
    walk("login\nset player {\"isPlayer\": 1}");
    model->areaID = 419;
    // Consecutive areas are shown as one range, here 1-5区.
    model->tJoinArea = {1, 2, 3, 4, 5};
    model->multiPerRankAward = tiers({100000, 300000, 600000, 1000000, 2000000});
    // A rank band comes as two tiers, told apart by positionId. Band 3 lists position 2 before
    // position 1, so pairing them by their order in the list would swap the rewards.
    model->multiAllianceRankAward = Value::fromJson(R"([
        {"min": 1, "max": 1, "positionId": 1, "rewardFormat": [[1, 4, 0, 2000]]},
        {"min": 1, "max": 1, "positionId": 2, "rewardFormat": [[1, 4, 0, 1000]]},
        {"min": 3, "max": 3, "positionId": 2, "rewardFormat": [[1, 4, 0, 600]]},
        {"min": 3, "max": 3, "positionId": 1, "rewardFormat": [[1, 4, 0, 1200], [2, 10, 0, 12]]},
        {"min": 4, "max": 10, "positionId": 1, "rewardFormat": [[1, 4, 0, 800]]},
        {"min": 4, "max": 10, "positionId": 2, "rewardFormat": [[1, 4, 0, 400]]}])")
                                        .rows<AwardTier>();
    // Enough for the first tier at 100000 and short of the second at 300000, which the claim tests
    // rely on.
    model->perRank.totalFunds = 200000;
    model->alliRank.place = Rank(4);
    readDates();
  }

  // The gold is the limit divided by 1000, so the tier at 100000 gives 100 and no two tiers share
  // a reward.
  static AwardTiers tiers(std::initializer_list<int> mins) {
    AwardTiers rows;
    for (const int min : mins) rows.push_back({.min = min, .rewardFormat = {Award::gold(min / 1000)}});
    return rows;
  }

  // Copies the dates as they stand at the call. The model does not follow a later phase command by
  // itself, so a test that changes the phase calls this again before opening the dialog.
  void readDates() {
    const server::Times dates = server::times("navigateTrade");
    model->activeTimeConfig = {.iStart = dates.iStart,
                               .aStart = dates.aStart,
                               .aEnd = dates.aEnd,
                               .computeTime = dates.computeTime,
                               .iEnd = dates.iEnd,
                               .pStart = 10,
                               .pEnd = 22};
  }

  Popup open() { return showActiveDetails(stage(), model, Value::fromJson(R"({"myMVPName": ["沈云舟"]})")); }

  std::shared_ptr<NavigateTradeViewModel> model = std::make_shared<NavigateTradeViewModel>();
};

TEST_F(TradeDetails, APersonalTierIsClaimedOnceItsFundsAreReached) {
  bool isDotRaised = false;
  model->firstMvp = Value::fromJson(R"([7, 0, "顾长风"])");
  open();
  model->onChange(stage(), Topic::awards, [&] { isDotRaised = true; });
  // The delimiter w is needed because the funds texts contain a closing bracket followed by a
  // quote, which would end a plain raw string early.
  walk(R"w(wait 400
          expect text "活动主题：大航海"
          expect text "活动时间：10:00-22:00"
          expect text "参赛区服"
          expect text "顾长风领取了该奖励"
          expect tag _imgRed2
          shot details-alliance.png
          tap "参赛区服"
          wait 400
          expect text "1-5区"
          shot details-areas.png
          tap btnClose
          wait 400
          tap "个人成就"
          wait 600
          expect text "总资金达到:(200000/100000)"
          expect text "总资金达到:(200000/300000)"
          shot details-personal.png
          tap "领取奖励"
          expect sent 250016_GC {"grade": 100000}
          wait 2500
          expect text "恭喜大人获得第1档奖励"
          shot details-tierGain.png
          back
          wait 400
          expect no text "恭喜大人获得第1档奖励"
          expect no tag _imgRed2)w");
  // A claimed tier is remembered by its limit, the same number that was sent as the grade, and not
  // by its position.
  EXPECT_EQ(model->isGetGrade, (std::vector<int64_t>{100000}));
  EXPECT_TRUE(isDotRaised);
}

// Funds of 200000 reach the first tier alone, so pressing a further tier's button is answered on
// the spot and no claim leaves for the server.
TEST_F(TradeDetails, ATierOutOfReachSaysSoAndAsksNothing) {
  open();
  walk(R"(wait 400
          tap "个人成就"
          wait 600
          tap "领取奖励" 2
          expect text "未达到领奖资格"
          expect not sent 250016_GC)");
}

TEST_F(TradeDetails, TheRankPagesOpenFromTheStrips) {
  open();
  walk(R"(wait 400
          tap "联盟榜单"
          expect sent 250004_GC
          wait 600
          expect text "联盟总资金"
          expect text "我的联盟:青云阁"
          expect text "排名:4"
          shot ranks-alliance.png
          tap _btnClose
          wait 400
          tap "个人成就"
          wait 400
          tap "玩家进度"
          expect sent 250003_GC
          wait 600
          expect text "总资金"
          shot ranks-personal.png
          tap _btnClose
          wait 400)");
  // The rows answered to 250003_GC are kept in the shared model, not just drawn.
  EXPECT_EQ(model->tPerRank.size(), 31u);
}

// A reply line sets the answer ahead of time, so it has to stand before the tap that sends the
// request. An info of [null, 0] reads as no alliance and no place; 1234.2 is shown rounded up as
// 1235, and 980000 as 98万.
TEST_F(TradeDetails, EmptyRankListsSaySoWhileTheOwnBlockStaysFilled) {
  open();
  walk(R"(wait 400
          reply 250004_GC {"list": [], "info": [null, 0]}
          tap "联盟榜单"
          wait 600
          expect text "我的联盟:联盟暂无资格"
          expect text "排名:暂无排名"
          expect text "暂无联盟排名"
          expect text "暂无我方联盟排名信息"
          tap _btnClose
          wait 400
          reply 250004_GC {"list": [], "info": [2, 0, "听雨楼", [["甲", 1234.2]]]}
          tap "联盟榜单"
          wait 600
          expect text "1235"
          expect no text "暂无我方联盟排名信息"
          tap _btnClose
          wait 400
          tap "个人成就"
          wait 400
          reply 250003_GC {"list": [], "info": [12, 980000]}
          tap "玩家进度"
          wait 600
          expect text "暂无玩家排名信息"
          expect text "排名:12"
          expect text "总资金:98万"
          expect text "昵称:沈云舟"
          expect text "区服:1区"
          tap _btnClose
          wait 400)");
}

// computeTime is a length added to aEnd. The settlement text holds up to the second before aEnd +
// computeTime, and from that second on the activity reads as ended.
TEST_F(TradeDetails, TheCountdownLineFollowsThePhases) {
  const ActivityTime& time = model->activeTimeConfig;
  const struct {
    int64_t at;
    const char* line;
  } cases[] = {{time.aStart - 90, "活动开始倒计时：00:01:30"},
               {time.aEnd - 60, "活动倒计时：00:01:00"},
               {time.aEnd + time.computeTime - 1, "活动倒计时：结算中"},
               {time.aEnd + time.computeTime, "活动倒计时：活动已结束"}};
  for (const auto& [at, line] : cases) {
    timelib::setCurTime(at);
    const Popup dialog = open();
    walk(concat("wait 100\nexpect text \"", line, "\""));
    // The old dialog must be gone before the next opens, or its line would still be on the stage
    // during the next check.
    dialog.close();
    walk("wait 400");
  }
}

// The place 4 set by the fixture is the one named in the gain. The dialog is opened twice on the
// same model, first while settling and then while claiming.
TEST_F(TradeDetails, TheAllianceAwardIsClaimedOnceTheSettlementIsOver) {
  walk("phase settling");
  readDates();
  open();
  walk("wait 400\nexpect text \"活动倒计时：结算中\"\nshot details-settling.png\ntap _btnClose\nwait 400");
  walk("phase claiming");
  readDates();
  model->isMvpGet = 1;
  open();
  walk(R"(wait 400
          expect tag _imgRed1
          tap "领取奖励"
          expect sent 201501 {"rewardType": 1}
          wait 2500
          expect text "恭喜大人所在联盟获得第4名"
          shot details-allianceGain.png)");
}

// The servers open in the battlefield frame of 709 by 593 over a 660 by 500 plate, their list 640 by 475.
TEST_F(TradeDetails, TheServersOpenInTheBattlefieldFrameOverItsPlate) {
  open();
  walk("wait 400\ntap \"参赛区服\"\nwait 400\nexpect text \"1-5区\"");
  OldBox box;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text != "1-5区") continue;
    // Climbs from the text to the nearest ancestor with a child named list, which is the box that
    // holds it.
    for (Node node = sight.node; node && !box; node = node.parent())
      if (node.f("list")) box = node.as<OldBox>();
  }
  ASSERT_TRUE(box);
  const ScrollView list = box.f("list").as<ScrollView>();
  EXPECT_EQ(Size(list.width(), list.height()), (Size{640, 475}));
  EXPECT_EQ(box.imgBg().width(), 709 + 15);
  // The plate is recognised by its size alone, among the box's direct children.
  bool hasPlate = false;
  for (const Node child : box.children())
    hasPlate = hasPlate || (child.width() == 660 && child.height() == 500);
  EXPECT_TRUE(hasPlate);
}

}  // namespace
}  // namespace navigateTrade
