/*
 * Plays the story, gain, mystery shop, cellar and paid pack points through scripted answers and
 * taps, checking texts, requests, props and the point's state. The fixture joins route 3 on a
 * model it makes itself and gives the screens a layer inside the opened scene. The usual order is
 * to script the entry answer, have the model request it, settle and open the screen, since the
 * screens draw from the model and don't fetch their entry data. Every open() starts the count of
 * closings again, so a test can reopen a point and judge that visit alone.
 */
#include "cUI/rowList.hpp"
#include "drive/screen.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/screens/gainPoint.hpp"
#include "scene/active/whiteReligion/screens/mysteryShopPoint.hpp"
#include "scene/active/whiteReligion/screens/packPoint.hpp"
#include "scene/active/whiteReligion/screens/plotPoint.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"
#include "support/gameTest.hpp"
#include "util/stringUtil.hpp"

namespace whiteReligion {
namespace {

constexpr int64_t point = 300100222;

// The point screens over a model that has joined route 3; each entry answer is scripted, the rest is the
// stand-in's.
class PointScreens : public GameTest {
 protected:
  PointScreens() {
    walk("login\nclock 12:00\nopen active.whiteReligionView {\"openType\": 12}\nwait 300");
    // Into the scene's view, where the point dispatch puts them, beneath the pop-ups.
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.tag == "_cusScrollMap") layer = newGroup(sight.node.parent().parent());
    }
    model->reqEnter({}, [](const Value&) {});
    settle();
    model->reqMapType(3, [] {});
    settle();
  }

  void settle() { walk("wait 50"); }
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void open(void (*screen)(const Screen&, Callback)) {
    // The previous screen has to go first, or its texts would still be found by shows() and its
    // buttons by the taps.
    layer.removeChildren();
    closings = 0;
    screen({layer, model}, [this] { ++closings; });
    walk("wait 300");
  }
  bool shows(std::string_view text) { return drive::showsText(text); }

  std::shared_ptr<WhiteReligionViewModel> model = std::make_shared<WhiteReligionViewModel>();
  Node layer;
  int closings = 0;
};

TEST_F(PointScreens, AStoryGivesThePropsAskedForAndThenGoesOn) {
  answer("280117", R"({"info": [1, 0]})");
  model->reqPlotPiont(point, [] {});
  settle();
  walk("grant [[2, 2, 0, 3]]");
  // Taken after the grant, so only the trade moves them: one of prop 2 goes and the scripted
  // answer brings two of prop 71.
  const int64_t held = userModel::propNumber(2), restores = userModel::propNumber(71);
  open(openPlotPoint);
  walk("texts");
  EXPECT_TRUE(shows("给落难书生？"));
  EXPECT_FALSE(shows("继续前进"));
  walk("shot whiteReligion-plot.png");
  answer("280118", R"({"info": [[2, 71, 0, 2]]})");
  walk("tap \"提供\"");
  walk(R"(expect sent 280118 {"isAgree": 1})");
  EXPECT_EQ(userModel::propNumber(2), held - 1);
  EXPECT_EQ(userModel::propNumber(71), restores + 2);
  walk(
      "expect text \"恭喜大人完成任务获得以下道具\"\nshot whiteReligion-plotGiven.png\ntap 375 200\nwait "
      "400");
  EXPECT_TRUE(shows("交出"));
  EXPECT_FALSE(shows("提供"));
  walk("tap \"继续前进\"");
  walk(R"(expect sent 280105 {"type": 1})");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(model->myCurPoint->state, PointState::finished);
}

TEST_F(PointScreens, AStoryRefusedOrDecidedBeforeShowsItsOutcomeAtOnce) {
  answer("280117", R"({"info": [2, 0]})");
  model->reqPlotPiont(point, [] {});
  settle();
  walk(R"(set player {"money": 10})");
  open(openPlotPoint);
  // The shortage is found before anything is sent; the refusal that follows therefore starts from
  // an undecided story.
  walk("tap \"提供\"\nexpect text \"所需道具不足\"\nexpect not sent 280118\nwait 1200");
  answer("280118", R"({"info": []})");
  walk("tap \"离开\"\nwait 300\nexpect text \"放弃将失去该据点的探索机会\"\ntap \"放弃\"");
  walk(R"(expect sent 280118 {"isAgree": 0})");
  EXPECT_TRUE(shows("卖花娘子低头拭泪"));
  walk("shot whiteReligion-plotRefused.png\ntap _btnClose");

  // State 1 shows the outcome of giving and 2 that of refusing; neither may bring back the
  // question.
  for (const auto& [state, line] : {std::pair{1, "交出"}, {2, "卖花娘子低头拭泪"}}) {
    model->tPlotPointConfig.state = state;
    open(openPlotPoint);
    EXPECT_TRUE(shows(line)) << state;
    EXPECT_FALSE(shows("是否提供")) << state;
  }
  walk("tap _btnClose");
  EXPECT_EQ(closings, 1) << "the close button keeps the point open";
}

TEST_F(PointScreens, AGainTellsItsStoryThenShowsTheBuffOfItsSign) {
  struct Case {
    const char* answer;
    bool isFirst;
    // One text that must appear and one belonging to the opposite outcome, which must not.
    const char *shown, *absent;
  };
  const std::string servant = stringUtil::split(model->getNotExileServantsIDs(), ",").front();
  for (const auto& [reply, isFirst, shown, absent] : {
           Case{R"({"info": [1, {1}, 15], "firstinfo": [1]})", true, "武艺精进，战力+15%", "元气大伤"},
           {R"({"info": [2, {1}, -10], "firstinfo": [0]})", false, "战力-10%", "神清气爽"},
       }) {
    // The {1} in the reply is replaced with the id of a servant the player really has, as the gain
    // falls on him.
    answer("280106", stringUtil::format(reply, servant));
    model->reqGainPiont(point, [] {});
    settle();
    open(openGainPoint);
    // Only a first visit plays the story, and the outcome takes its place after about two seconds.
    // A repeated visit shows the outcome at once, with no wait.
    if (isFirst) {
      EXPECT_TRUE(shows("一位门客")) << reply;
      EXPECT_FALSE(shows("继续前进")) << "the story first";
      walk("shot whiteReligion-gainStory.png\nwait 2100");
    }
    EXPECT_TRUE(shows(shown)) << reply;
    EXPECT_FALSE(shows(absent)) << reply;
    walk(concat("shot whiteReligion-gain", isFirst ? "Up" : "Down", ".png\ntap \"继续前进\""));
    walk(R"(expect sent 280105 {"type": 1})");
    EXPECT_EQ(closings, 1) << reply;
  }
}

TEST_F(PointScreens, TheMysteryShopSellsOneStateForSilverAtOnceAndForGoldOnceAsked) {
  const std::vector<std::string> ids = stringUtil::split(model->getNotExileServantsIDs(), ",");
  ASSERT_GE(ids.size(), 3u);
  // An offer is slot, servant, kind, value, currency and cost. The first raises power by 5 for
  // 2000 silver, the second adds one daily restore for 300 gold, and the third costs more gold
  // than the player holds.
  answer("280107",
         stringUtil::format(
             R"({"info": [[1, {1}, 1, 5, 1, 2000], [2, {2}, 2, 1, 2, 300], [3, {3}, 1, 10, 2, 900000000]]})",
             ids[0], ids[1], ids[2]));
  model->reqMysteryShop(point, [] {});
  settle();
  open(openMysteryShopPoint);
  EXPECT_TRUE(shows("效果:每日恢复出战次数+1"));
  EXPECT_TRUE(shows("效果:战斗力+10%"));
  walk("shot whiteReligion-mysteryShop.png");

  walk("tap _btnBuy 3\nexpect text \"元宝不足,是否前往充值\"\ntap \"取消\"\nexpect not sent 280108");
  // An amount easy to recognise on the stage and enough for the offer of 300, so the tap leads to
  // the confirmation and not to the recharge question.
  userModel::data().gold = 4321;
  walk("tap _btnBuy 2\nexpect text \"购买此状态？\"\nshot whiteReligion-mysteryConfirm.png");
  EXPECT_TRUE(shows("4321")) << "the confirmation's icon counts the gold held";
  walk("tap \"取消\"");
  walk("expect not sent 280108");

  answer("280108", R"({"info": [5000, 123]})");
  // Silver is spent without a confirmation, so the request follows this tap directly.
  walk("tap _btnBuy 1");
  walk(R"(expect sent 280108 {"level": 1})");
  walk("expect text \"获得效果\"\nexpect text \"战斗力+5%\"\nshot whiteReligion-mysteryEffect.png");
  // The balance is the 123 of the answer, not the old amount less 2000: the server's figure
  // replaces the player's own.
  EXPECT_EQ(userModel::data().money, 123);
  EXPECT_EQ(model->servants.buff(std::stoi(ids[0]))->increase, 5);
  // The purchase alone doesn't end the visit; the shop reports its end when the effect popup is
  // tapped away.
  EXPECT_EQ(closings, 0);
  walk("tap 375 200\nwait 500");
  EXPECT_EQ(closings, 1) << "the effect's close ends the shop";
  EXPECT_FALSE(shows("当前持有"));
}

TEST_F(PointScreens, AMysteryShopShowsOnlyTheSlotsTheServerFilled) {
  // Only slot 2 is filled, so the empty slots lie on both sides of the offer and the row's
  // position can't stand in for its slot number.
  answer("280107", R"({"info": [[2, 1, 2, 1, 1, 2000]]})");
  model->reqMysteryShop(point, [] {});
  settle();
  open(openMysteryShopPoint);
  EXPECT_TRUE(shows("效果:每日恢复出战次数+1"));
  EXPECT_FALSE(shows("名字")) << "an empty slot shows no sample offer";
  int buttons = 0;
  for (const drive::Sight& sight : drive::sights()) buttons += sight.tag == "_btnBuy" ? 1 : 0;
  EXPECT_EQ(buttons, 1) << "nor a buy button that sells nothing";
}

TEST_F(PointScreens, LeavingTheMysteryShopGivesItUpOrKeepsItForLater) {
  answer("280107", R"({"info": [[1, 1, 1, 5, 1, 2000]]})");
  model->reqMysteryShop(point, [] {});
  settle();
  open(openMysteryShopPoint);
  // Putting the shop off closes it without a request, so the point stays as it was and can be
  // opened again from the same model data.
  walk("tap _btnClose\nexpect text \"是否放弃该据点事件？\"\ntap \"稍后再来\"\nexpect not sent 280105");
  EXPECT_EQ(closings, 1);
  open(openMysteryShopPoint);
  walk("tap _btnClose\ntap \"转身离开\"");
  // Type 2 gives the point up, while type 1 is the march onward from a finished one.
  walk(R"(expect sent 280105 {"type": 2})");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(model->myCurPoint->state, PointState::givenUp);
}

// After a failed dig the history shows its latest dig, at its top, however far it had been scrolled.
TEST_F(PointScreens, AFailedDigReadsTheHistoryAgainFromItsTop) {
  std::string rows;
  // Twenty entries make the history longer than its window, so that it can be scrolled at all.
  for (int row = 1; row <= 20; ++row)
    rows += concat(row == 1 ? "" : ", ", R"([")", "掘客", row, R"(", [[2, 2, 0, 1]]])");
  answer("280115", concat(R"({"info": [12, []], "history": [)", rows, "]}"));
  model->reqBaozdj(point, [] {});
  settle();
  open(openCellarPoint);
  walk("tap \"挖掘\"\nwait 300");
  ScrollView history;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == "_scrollView_notice") history = sight.node.as<cui::RowList>().view();
  }
  ASSERT_TRUE(history);
  // Moves the list off its top first; without this the check for y 0 would pass even if nothing
  // were reset.
  history.jumpTo({0, -150});
  // The new digger comes last in the answer but must be visible with the list at its top, so the
  // newest entry is shown first.
  answer("280116", concat(R"({"info": [2, []], "diged": [[1, [[2, 2, 0, 1]]]], "history": [)", rows,
                          R"(, ["后来者", [[2, 2, 0, 1]]]]})"));
  walk("tap 63 267\nexpect sent 280116\nwait 1500\ntap \"继续探索\"\nwait 500");
  EXPECT_EQ(history.getContentPosition().y, 0);
  EXPECT_TRUE(shows("后来者"));
}

TEST_F(PointScreens, APaidPackShowsItsStockAndIsBoughtOverThePurchaseRoad) {
  struct Case {
    const char* answer;
    const char* shown;
    bool isOpen;
  };
  // The answer holds the gift, the total stock, the number left and the purchase mark. A total of
  // 0 means no limit and so no count line; 37 of 100 reads 37/100; none left or a mark that is set
  // closes the sale.
  for (const auto& [reply, shown, isOpen] : {
           Case{R"({"info": [6102, 0, 0, 0]})", "", true},
           {R"({"info": [6102, 100, 37, 0]})", "剩余数量：37/100", true},
           {R"({"info": [6102, 100, 0, 0]})", "礼包已被抢购一空", false},
           {R"({"info": [6102, 100, 30, 3]})", "您已成功购买了该礼包", false},
       }) {
    answer("280109", reply);
    model->reqRmbShop(point, [] {});
    settle();
    open(openPaidPackPoint);
    // A sold-out pack opens with a message over the screen, which has to be confirmed before the
    // buttons beneath are of use.
    if (!isOpen && std::string_view(shown) == "礼包已被抢购一空") {
      walk(
          "expect text \"大人来迟一步，礼包已被抢购一空\"\nshot whiteReligion-packSoldOut.png\ntap \"确定\"");
    }
    if (*shown != 0) EXPECT_TRUE(shows(shown)) << reply;
    if (*shown == 0) EXPECT_FALSE(shows("剩余数量")) << "no count line without a stock";
    // Buying and refusing go together while the sale is open; once it is closed the button to go
    // on replaces both.
    walk(isOpen ? "expect tag _btnBuy\nexpect tag _btnRefuse\nexpect no tag _btnGo"
                : "expect no tag _btnBuy\nexpect no tag _btnRefuse\nexpect tag _btnGo");
  }
  walk("shot whiteReligion-packBought.png");

  answer("280109", R"({"info": [6102, 100, 37, 0]})");
  model->reqRmbShop(point, [] {});
  settle();
  open(openPaidPackPoint);
  // The payment's outcome is set before the tap, because the purchase runs through to its reward
  // without a further step.
  walk("shot whiteReligion-pack.png\npayment succeed\ntap \"购买\"\nwait 500");
  walk("expect sent 990201\nexpect sent 990100\nexpect text \"恭喜大人购买超值礼包获得以下道具\"");
  // After the reward is closed the same screen turns to its bought state, without the point being
  // requested again.
  walk(
      "wait 300\nshot whiteReligion-packReward.png\ntap 375 200\nwait 400\nexpect text "
      "\"您已成功购买了该礼包\"");
  walk("expect no tag _btnRefuse\ntap \"继续前进\"");
  walk(R"(expect sent 280105 {"type": 1})");
  EXPECT_EQ(closings, 1);
}

TEST_F(PointScreens, GivingUpAPaidPackAsksFirstAndPassesThePoint) {
  answer("280109", R"({"info": [6102, 0, 0, 0]})");
  model->reqRmbShop(point, [] {});
  settle();
  open(openPaidPackPoint);
  // The question's way back must leave the point untouched, which is why the second tap finds the
  // refuse button again.
  walk("tap _btnRefuse\nexpect text \"放弃将失去礼包购买机会!\"\ntap \"返回\"\nexpect not sent 280105");
  walk("tap _btnRefuse\ntap \"放弃\"");
  walk(R"(expect sent 280105 {"type": 2})");
  EXPECT_EQ(closings, 1);
  walk("expect not sent 990201");
}

TEST_F(PointScreens, ARefusedAnswerLeavesTheScreenAsItWas) {
  const std::string servant = stringUtil::split(model->getNotExileServantsIDs(), ",").front();
  answer("280107", stringUtil::format(R"({"info": [[1, {1}, 1, 5, 1, 2000]]})", servant));
  model->reqMysteryShop(point, [] {});
  settle();
  open(openMysteryShopPoint);
  const int64_t money = userModel::data().money;
  // A stat of 0 refuses the purchase. Money, buff and the point's state must all stay as they
  // were, so the model may change them only on an accepted answer.
  answer("280108", R"({"stat": 0, "msg": "已购买过神秘商品"})");
  walk("tap _btnBuy\nexpect text \"已购买过神秘商品\"\ntap \"确定\"\nwait 300\nexpect no text \"获得效果\"");
  EXPECT_EQ(userModel::data().money, money);
  EXPECT_EQ(model->servants.buff(std::stoi(servant)), nullptr);
  EXPECT_EQ(model->myCurPoint->state, PointState::arrived);

  // The leave is refused too: the point remains arrived and the callback isn't called, as the
  // player would otherwise lose a shop that the server still holds open.
  answer("280105", R"({"stat": 0, "msg": "请先完成当前据点的事件"})");
  walk("tap _btnClose\ntap \"转身离开\"\nexpect text \"请先完成当前据点的事件\"\ntap \"确定\"\nwait 300");
  // Tapping close once more shows that the refused request left no lock on the buttons.
  walk("expect tag _btnBuy\ntap _btnClose\nexpect text \"是否放弃该据点事件？\"");
  EXPECT_EQ(closings, 0) << "the shop is still open, and still answers";
  EXPECT_EQ(model->myCurPoint->state, PointState::arrived);
}

TEST_F(PointScreens, RandomHandsOnEachScreenLeaveNothingStuck) {
  const std::string servant = stringUtil::split(model->getNotExileServantsIDs(), ",").front();
  // Each screen is paired with a step that writes its data straight into the model, so no entry
  // answers are needed here.
  const std::pair<void (*)(const Screen&, Callback), Callback> screens[] = {
      {openPlotPoint, [&] { model->tPlotPointConfig = {1, 0}; }},
      {openGainPoint, [&] { model->tGainPointConfig = {1, std::stoi(servant), 15, true}; }},
      {openMysteryShopPoint,
       [&] {
         model->tMysteryShopConfig = {{.slot = 1,
                                       .servantID = std::stoi(servant),
                                       .kind = Offer::Kind::power,
                                       .value = 5,
                                       .isSilver = true,
                                       .cost = 10}};
       }},
      {openPaidPackPoint,
       [&] { model->tRMBShopConfig = {.giftID = 6102, .payID = 3, .items = {Award::gold(300)}}; }},
  };
  int seed = 1;
  for (const auto& [screen, fill] : screens) {
    fill();
    open(screen);
    // Sixty random actions with a seed of its own for each screen, from 1 to 4, so that a run can
    // be repeated. The wait lets open requests and animations finish before the count is read.
    walk(concat("monkey 60 ", seed++, "\nwait 2500"));
    // Random taps may or may not leave the point, so 0 and 1 are both right; a second report would
    // make the caller move on twice.
    EXPECT_LE(closings, 1) << seed;
  }
}

TEST_F(PointScreens, GivingKeepsItsTradeWhenTheScreenIsClosedMidRequest) {
  answer("280117", R"({"info": [1, 0]})");
  model->reqPlotPiont(point, [] {});
  settle();
  walk("grant [[2, 2, 0, 1]]");
  const int64_t held = userModel::propNumber(2), restores = userModel::propNumber(71);
  open(openPlotPoint);
  answer("280118", R"({"info": [[2, 71, 0, 2]]})");
  int shown = 0;
  // The callback is tied to the layer's life while the request belongs to the model. Removing the
  // layer before the answer comes must silence the first and leave the second running.
  model->reqSendProvideState(true, layer.whileAlive([&](const Awards&) { ++shown; }));
  layer.removeSelf();
  settle();
  // No award is shown on the removed screen, yet the checks below find the props exchanged and the
  // story marked as given.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(userModel::propNumber(2), held - 1);
  EXPECT_EQ(userModel::propNumber(71), restores + 2);
  EXPECT_EQ(model->tPlotPointConfig.state, 1) << "a reopened point shows the trade as made";
}

}  // namespace
}  // namespace whiteReligion
