/*
 * Drives the game's dialogs with scripted taps, back presses and waits, then checks which popups
 * remain, which callbacks ran and what text is on the stage. The tests start on the test.backdrop
 * scene, opened by the fixture's constructor. Callbacks made by note append to one shared string,
 * so a single comparison covers which callbacks ran, how often and in what order. Waits let a
 * popup arm, open or close before the next input arrives.
 */
#include "gamelib/config/products.hpp"
#include "gamelib/config/reloadPanel.hpp"
#include "gamelib/dialogs/activityNotices.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "platform/display/text.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "support/gameTest.hpp"

namespace {

class Dialogs : public GameTest {
 protected:
  Dialogs() { walk("open test.backdrop"); }

  // The callback holds this, so it must not run after the fixture is gone. Words are joined
  // without a separator.
  Callback note(const std::string& word) {
    return [this, word] { heard += word; };
  }

  std::string heard;
};

TEST_F(Dialogs, APopupClosesOnceAndOnlyWhenArmed) {
  const Popup popup = gUI::openPopup({.closesOnMaskTap = true, .armDelay = 500ms, .onClose = note("closed")});
  // Both inputs fall within the 500 ms arming delay, and the wait outlasts it, so an early press
  // that was merely postponed would also fail the next check.
  walk("back\ntap 20 20\nwait 600");
  ASSERT_FALSE(popup.isClosing());
  // Two closing inputs follow each other at once; if onClose ran for both, heard would be
  // "closedclosed".
  walk("tap 20 20\nback\nwait 600");
  EXPECT_FALSE(popup);
  EXPECT_EQ(heard, "closed");
}

TEST_F(Dialogs, HeldFlagsComeBackWhicheverPopupGoesFirst) {
  gNewUI::showRoof(2);
  const Popup first = gUI::openPopup({.roof = 0, .isPlay = 0}),
              second = gUI::openPopup({.roof = 1, .isPlay = 0});
  // The older popup goes first while the newer still holds its values, so isPlay stays false and
  // roof 1 stays shown. The values from before both popups, true and roof 2, return with the
  // second removal.
  first.removeSelf();
  EXPECT_FALSE(userModel::data().isPlay);
  EXPECT_EQ(gNewUI::shownRoof(), 1);
  second.removeSelf();
  EXPECT_TRUE(userModel::data().isPlay);
  EXPECT_EQ(gNewUI::shownRoof(), 2);
}

TEST_F(Dialogs, TheBackKeyCancelsUnlessOkIsTheOnlyChoice) {
  for (const ShowType type : {ShowType::okAndCancel, ShowType::okOnly}) {
    // Three kinds of dialog are stacked for each type and three back presses follow. The expected
    // string splits into "ccc" for okAndCancel and "coo" for okOnly, so the first okOnly dialog to
    // close still reports a cancel.
    gUI::showTextOption(
        {.texts = {"甲"}, .okListener = note("o"), .cancelListener = note("c"), .showType = type});
    gUI::showCusOption({newText("乙"), note("o"), note("c"), type});
    gUI::showMultiTextOption({{{"丙"}}, note("o"), note("c"), type});
    walk("back\nwait 50\nback\nwait 50\nback\nwait 50");
  }
  EXPECT_EQ(heard, "ccccoo");
}

TEST_F(Dialogs, AClosedDialogNeverHearsTheBackKey) {
  const auto askAgain = [this] {
    gUI::showTextOption({.texts = {"再问"}, .cancelListener = note("second")});
  };
  // Ok on the first dialog opens the second from inside its own callback. A first dialog that kept
  // listening for the back key would put "first" into heard.
  gUI::showTextOption({.texts = {"先问"}, .okListener = askAgain, .cancelListener = note("first")});
  walk("wait 300\ntap \"确定\"\nwait 300\ntap \"取消\"\nwait 50");
  EXPECT_EQ(gUI::curSceneIndex(), backIndex::activity);
  walk("back\nwait 50");
  EXPECT_EQ(heard, "second");
}

TEST_F(Dialogs, LinesShareRowsAndKeepTheSizeInForce) {
  const TextDialog dialog = gUI::showTextOption(
      {.texts = {"是否将玩家", {"张三", "green", 26, true}, "踢出领地？"}, .fontSize = 34});
  walk("wait 300\nshot textOption.png");
  const auto lines = dialog["lines"].children();
  // The first two pieces sit on one row, the second starting where the first ends, and the third
  // starts below them. The 0.01 allows for rounding.
  EXPECT_EQ(lines[0].y(), lines[1].y());
  EXPECT_NEAR(lines[0].contentBounds().xMax, lines[1].contentBounds().xMin, 0.01);
  EXPECT_GE(lines[2].contentBounds().yMin + 0.01, lines[0].contentBounds().yMax);
  EXPECT_EQ(lines[0].as<Text>().style().size, 34);
  // The third piece names no size, so it keeps the 26 set by the piece before it instead of
  // returning to the dialog's 34.
  EXPECT_EQ(lines[2].as<Text>().style().size, 26);
  dialog.refreshText({"改了"});
  walk("expect text \"改了\"\nexpect no text \"张三\"");
}

TEST_F(Dialogs, ANetErrorOffersTheCheckOnlyWhereTheChannelHasOne) {
  gUI::showTextOption({.texts = {"网络异常"}, .isNetError = true});
  walk("wait 300\nexpect no text \"网络探测\"\nback\nwait 50");
  // The first dialog was opened without these settings and had no check button. The changed copy
  // has to be stored before the second dialog opens.
  Value all = settings::all();
  all.slot("sdk").set("isCanNetDetection", 1);
  all.slot("native").set("netDetectionUrl", "https://check.example/");
  settings::set(all);
  gUI::showTextOption({.texts = {"网络异常"}, .showType = ShowType::okOnly, .isNetError = true});
  walk("wait 300\nshot netError.png\ntap \"网络探测\"\nwait 200");
  EXPECT_EQ(native::host().openedUrls, std::vector<std::string>{"https://check.example/"});
}

TEST_F(Dialogs, TheRechargePromptLeadsToTheRechargeScene) {
  gUI::gotoRecharge();
  walk(
      "wait 300\nexpect text \"元宝不足,是否前往充值\"\ntap \"确定\"\nwait 50\nexpect scene "
      "home.rechargeView");
}

TEST_F(Dialogs, ToastsAndTimedMessagesGoByThemselves) {
  const Popup timed = gUI::showMsgTime({"活动已结束，大人请稍后再试", "结算倒计时：", 3});
  // After 1.1 s of a three second countdown two seconds are left; after 3.1 s the popup has gone.
  walk("wait 1100\nexpect text \"结算倒计时：00:00:02\"\nshot timedMessage.png\nwait 2000");
  EXPECT_FALSE(timed);
  // A time of 0 means no countdown, so this popup is still there when the toast has come and gone.
  const Popup untimed = gUI::showMsgTime({.time = 0});
  const Node toast = gUI::toast("道具不足");
  walk("wait 900\nexpect text \"道具不足\"\nshot toast.png\nwait 2000");
  EXPECT_FALSE(toast);
  EXPECT_TRUE(untimed);
}

TEST_F(Dialogs, ReloadedTablesWaitForThePlayersOk) {
  gUI::checkServerData(note("done"));
  // The ok button is absent at 300 ms and present at 1.5 s; the callback runs after the tap on it,
  // not when the loading ends.
  walk("wait 300\nexpect no text \"确定\"\nwait 1200\nshot reload.png\ntap \"确定\"");
  EXPECT_EQ(heard, "done");
}

TEST_F(Dialogs, ARefusedReloadLeavesNoPopupBehind) {
  // The refusal is lined up before checkServerData runs, so that its request meets it.
  walk(R"(reply 020100_N {"stat": 0, "msg": "稍后再试"})");
  gUI::checkServerData(note("done"));
  walk("wait 400\ntap \"确定\"\nwait 400\nexpect no text \"需要加载新配置\"");
  EXPECT_EQ(heard, "");
}

TEST_F(Dialogs, ABoxHoldsAListAndCloses) {
  const BoxDialog dialog = gNewUI::openBox({.title = "assets/newImage/scene/allianceWar/title/cn_11.png"});
  const std::vector<std::string> names(20, "门客");
  // Each label joins the name and the row's index, so 门客7 matches a single row; 门客17 does not
  // contain it.
  dialog.addList(gUI::rowsOf(
      names, {.rowHeight = 70, .isTableView = true},
      [](Node row, const auto& name, int index) { row.add(newText(concat(name, index), {.size = 30})); }));
  walk(R"(wait 300
          shot boxDialog.png
          expect text "门客7"
          expect no text "门客20"
          tap btnClose
          wait 400)");
  EXPECT_FALSE(dialog.popup);
}

TEST_F(Dialogs, ALongServerListIsWrapped) {
  std::string servers;
  for (int area = 1; area <= 30; ++area) servers += concat(area, "区、");
  const Popup popup = gNewUI::createMoreAreaView(stage(), servers);
  walk("wait 300\nshot moreAreas.png\nexpect text \"30区\"\ntap btnClose\nwait 400");
  EXPECT_FALSE(popup);
}

TEST_F(Dialogs, ARuleButtonOpensTheRulesItHoldsNow) {
  const RuleButton button = gUI::createRuleBtn(21, {}, note("tap")).at(60, 60);
  // The back key closes the window so that the same button can be tapped again after its rules are
  // replaced.
  walk("tap \"规则\"\nwait 400\nexpect text \"略\"\nback\nwait 400\nexpect scene test.backdrop");
  button.reSetRule(
      {{"玩法规则：", "活动期间每日可巡城十次，每次巡城都有机会遇到随机事件，并获得丰厚的奖励。"},
       {.text = "第二条\n另起一行", .widthRow = 1},
       {.text = "缩进四十", .width = 40}});
  walk("tap \"规则\"\nwait 400\nshot rules.png\nexpect text \"缩进四十\"");
  EXPECT_EQ(heard, "taptap");
}

TEST_F(Dialogs, TheRuleWindowFillsItsPlaceholders) {
  // Each entry names a group, a text within it, both counted from one, and the values to fill in.
  // {1, 2, {3, 7}} turns the second text into 每日3次，共7天, and the entries need not follow the order
  // of the texts.
  gUI::newRuleView({{"第{1}条：", "每日{1}次，共{2}天"}}, {{1, 2, {3, 7}}, {1, 1, {"一"}}});
  walk("wait 300\nshot ruleView.png\nexpect text \"每日3次，共7天\"\nexpect text \"第一条：\"");
}

}  // namespace
