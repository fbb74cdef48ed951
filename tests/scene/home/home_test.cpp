/*
 * Drives the home screen around the entry bar: the dots of the bottom buttons, the main quest
 * panel and its guides, the seven day rewards and the warm hint. The tests change player data or
 * prepare server replies, then tap through the screen as a player would and read what is visible,
 * touchable or sent. Popups matter most here: what they cover, when they close, and whether their
 * callback runs. Ceremonies and reward animations take time, so the waits between taps are part of
 * the tests.
 */
#include "cUI/prefab.hpp"
#include "drive/screen.hpp"
#include "gamelib/widgets/warmHint.hpp"
#include "model/userModel.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "scene/home/bottomBar.hpp"
#include "scene/home/mainQuest.hpp"
#include "scene/home/sevenDay.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

class Home : public GameTest {
 protected:
  Home() { walk("login\nwait 600"); }

  // Builds a bottom bar of its own for the look and removes it again, so the answer reflects the
  // current data and not a bar drawn earlier.
  static bool isRed(const char* way) {
    const Prefab bar = gUI::homeBottom(stage(), false);
    const bool isShown = bar[way]["imgRed"].isVisible();
    bar.removeSelf();
    return isShown;
  }

  // True if at least one match on the screen can be reached; something covered or not drawn at all
  // gives false.
  static bool isTouchable(std::string_view textOrTag) {
    return std::ranges::any_of(drive::sights(), [&](const drive::Sight& sight) {
      return (sight.text == textOrTag || sight.tag == textOrTag) && drive::whyUntouchable(sight).empty();
    });
  }

  void openSeven() {
    seven = gUI::createSeven([this] { ++doneCalls; });
    walk("wait 300");
  }
  // Valid only while the popup is open, as it reaches into the popup's content.
  Prefab sevenRoot() const { return seven.content().children().front().as<Prefab>(); }
  bool canClaim() const {
    return sevenRoot()["_gButton"].children().front()["btn"].as<cui::Button>().isEnabled();
  }
  static Value& sevenDays() { return userModel::data().sevenDayData; }

  Popup seven;
  // Counts callbacks of whichever popup the test opened, the warm hints included.
  int doneCalls = 0;
};

TEST_F(Home, TheShopIsRedUntilItsFirstVisitOfTheDay) {
  EXPECT_TRUE(isRed("_gShop"));
  // Asked twice, because looking at the dot must not count as the visit.
  EXPECT_TRUE(isRed("_gShop"));
  walk("tap \"商城\"\nexpect scene home.shopView");
  EXPECT_FALSE(isRed("_gShop"));
  walk("clock +86400");
  EXPECT_TRUE(isRed("_gShop"));
}

TEST_F(Home, FlagsLightTheirOwnButtons) {
  for (const auto [flag, way] : {std::pair{8, "_gMissions"}, {10, "_gActivities"}}) {
    EXPECT_FALSE(isRed(way));
    userModel::sceneData().isAddRed.set(flag, 1);
    EXPECT_TRUE(isRed(way));
  }
}

TEST_F(Home, AQuestGuidesOnlyPlayersBelowTheOfficeThreshold) {
  // 9 and 10 lie on either side of the threshold: the same quest guides to its own scene at 9 and
  // elsewhere at 10.
  for (const auto [office, scene] : {std::pair{9, "home.childView"}, {10, "home.servantView"}}) {
    userModel::data().officeLV = office;
    // The label to tap is made of slots 2 and 5 of the quest, "4" and "初试"; the last slot, 3, is
    // its target.
    walk(R"(reply 010102 {"mainMission": [0, 4, 0, 0, "初试", 2, [], 6, "升级", 0, 0, 1, 3]}
            open home.homeView
            tap "4.初试"
            wait 300
            tap "前往")");
    EXPECT_EQ(sceneManager().currentSceneName(), scene);
  }
}

TEST_F(Home, OnlyTheGetStrongerGuideTakesThePopupAway) {
  // Below the threshold of 10, where the quest guide applies.
  userModel::data().officeLV = 9;
  const Node parent = newGroup();
  gUI::mainMission(parent);
  for (const auto [target, staysOpen] : {std::pair{32, false}, {3, true}}) {
    // Slot 13 is the quest's target. With 32 the tap takes the popup away, with 3 its text has to
    // remain.
    userModel::sceneData().mainMission.set(3, 0).set(13, target);
    walk("wait 300\ntap 165 1150\nwait 300\ntap \"前往\"");
    EXPECT_EQ(drive::showsText("【广纳贤才】"), staysOpen);
  }
}

TEST_F(Home, TheQuestsPopupCoversTheEntriesAndTheirsCoverItsPanel) {
  // Covered is tested in both directions, since the quest panel and the entries belong to one
  // screen and either popup must lie above the other's controls.
  walk("wait 1000\ntap \"126.广纳贤才\"\nwait 300");
  EXPECT_FALSE(isTouchable("七天福利"));
  walk("back\nwait 300\ntap \"七天福利\"\nwait 300");
  EXPECT_FALSE(isTouchable("126.广纳贤才"));
}

TEST_F(Home, AServantFromAQuestIsWelcomedAndLightsHisButton) {
  const auto dots = [] { return std::ranges::count(drive::sights(), "imgRed", &drive::Sight::tag); };
  // Emptied first, so that the servant's button starts dark and the reward can add exactly one
  // dot.
  userModel::data().needShowServantRed.clear();
  walk("open home.homeView\nwait 1000");
  const auto before = dots();
  walk(R"(tap "126.广纳贤才"
          wait 300
          reply 010107 {"reward": [[3, 23, 17, 1]], "mainMission": [0, 127, 0, 0, "再试", 2, [], 6, "升级"]}
          tap "领取")");
  EXPECT_EQ(dots(), before + 1);
  walk("wait 1500\nshot questServant.png");
  // The ceremony is tapped through step by step. The pause lets each step finish; the list of
  // unlocked servants must then be used up.
  for (int taps = 0; taps < 6; ++taps) walk("tap 375 100\nwait 1500");
  EXPECT_TRUE(userModel::data().unLockServantList.empty());
  walk("expect player isPlay 1\ntap \"前往\"\nexpect scene home.servantView");
}

TEST_F(Home, ADaysServantOrWifeGetsACeremony) {
  for (const Value& award : {Value::list({3, 23, 17, 1}), Value::list({4, 8, 4, 1})}) {
    // A fresh login for each award restores the days that the previous pass claimed.
    walk("login");
    sevenDays().slot(2).slot(4).set(2, Value::list({award}));
    openSeven();
    walk(concat("reply 092200 {\"reward\": [", award.toJson(),
                "]}\ntap \"领取奖励\"\nwait 4000\nshot sevenDayKind", award[1].asInt(), ".png"));
    // While the ceremony runs it has to lie over the close button, or the panel could be shut
    // beneath it.
    EXPECT_FALSE(isTouchable("_btnClose"));
    for (int taps = 0; taps < 6; ++taps) walk("tap 375 100\nwait 1500");
    walk("expect player isPlay 1\ntap _btnClose\nwait 300");
    EXPECT_FALSE(seven);
  }
}

TEST_F(Home, TheLastWaitingDayLowersTheFlagAndSelectsTheNext) {
  openSeven();
  // The strip moves 105 per day: -210 for day 4, and -315 once the claim moves the selection to
  // day 5.
  EXPECT_EQ(sevenRoot().scroll("_strip").getContentPosition().x, -210);
  walk(R"(expect text "天赠厚礼"
          shot sevenDay.png
          tap "领取奖励"
          expect sent 092200 {"days": 4, "officeLv": 12}
          expect text "8620万"
          expect player isPlay 0
          wait 4000
          expect player isPlay 1
          expect player isAddRed.31 0)");
  EXPECT_EQ(doneCalls, 1);
  EXPECT_EQ(sevenRoot().scroll("_strip").getContentPosition().x, -315);
  EXPECT_FALSE(canClaim());
}

TEST_F(Home, DaysAreClaimedInOrder) {
  // Slot 3 of a day is its state, and 0 makes it claimable. With days 1 to 3 waiting, the panel
  // opens on the first.
  for (const int day : {1, 2, 3}) sevenDays().slot(2).slot(day).set(3, 0);
  openSeven();
  walk("expect text \"天得名士\"\nshot sevenDayFirst.png");
  EXPECT_TRUE(canClaim());
  walk("tap 450 807\nexpect text \"天领好礼\"");
  // A later day cannot be claimed while an earlier one is still waiting.
  EXPECT_FALSE(canClaim());
  walk("tap 240 807\nreply 092200 {\"reward\": []}\ntap \"领取奖励\"\nwait 4000");
  EXPECT_TRUE(canClaim());
  // The callback is due when no day is left waiting, and days remain.
  EXPECT_EQ(doneCalls, 0);

  // Going back in the middle of the reward must close the panel and still return isPlay to 1; the
  // claim itself stands, as day 2 is now in state 2.
  walk(
      "reply 092200 {\"reward\": [[3, 23, 17, 1]]}\ntap \"领取奖励\"\nback\nwait 300\nexpect player isPlay "
      "1");
  EXPECT_FALSE(seven);
  EXPECT_EQ(sevenDays()[2][2][3], 2);
}

TEST_F(Home, TheSevenDayPanelClosesWithItsPeriod) {
  // The period ends in 2 seconds and the script waits 3. The malformed day data must not keep the
  // panel from opening or closing.
  userModel::data().sevenDayTime.set(2, timelib::getCurTime() + 2);
  sevenDays() = Value::list({9, "damaged"});
  openSeven();
  walk("wait 3000");
  EXPECT_FALSE(seven);
  EXPECT_EQ(doneCalls, 1);
}

TEST_F(Home, TheWarmHintReportsEveryWayOut) {
  const auto count = [this] { ++doneCalls; };
  gUI::createWarmHint({.text = "兵力不足", .txtBtn2 = "稍后"}, count).at(_MW, 400);
  gUI::createWarmHint({.lines = {"经营资产可得士兵", "提升门客武力"}}, count).at(_MW, 900);
  // Back closes the later hint, and the button of the earlier one leaves for its scene; both ways
  // have to run the callback, which makes two.
  walk(
      "shot warmHint.png\nback\nexpect no text \"提升门客武力\"\ntap \"前往经营\"\nexpect scene "
      "home.producingView");
  EXPECT_EQ(doneCalls, 2);
}

}  // namespace
