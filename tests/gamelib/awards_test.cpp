/*
 * Opens the dialogs, grids and animations that show awards and checks them through the driver, as
 * a player would see them. The fixture logs in first; a test then opens something with callbacks
 * made by note, and walk waits, taps and reads the texts. Those callbacks append to one shared
 * string that grows through the test, so each comparison covers the earlier steps too and shows
 * their order and any repeat. Several waits are chosen to fall between two steps of an animation.
 */
#include "data/serverData.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/awards/rankRewardView.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/updateDialog.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/widgets/fightAnimation.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace {

using Kind = Award::Kind;

class AwardsTest : public GameTest {
 protected:
  AwardsTest() { walk("login"); }

  // The callback keeps the fixture and the bare pointer, so pass a string literal and let the
  // event come while the test still runs.
  Callback note(const char* event) {
    return [this, event] { events += event; };
  }

  std::string events;
};

TEST_F(AwardsTest, TheBoxShowsEveryKindAndATapOpensItsDetails) {
  // A kind cast from 77 and a negative count must not upset the box. The last award gives +2000,
  // as in the lines test below, so +20002 would be its count of 2 run into the bonus.
  const Awards awards{Award::gold(123456),        Award::prop(62),
                      {Kind::servant, 23, 17, 1}, {Kind::servant, 0, 11, 500},
                      {Kind::wife, 1, 1, 5},      {Kind::skin, 3, 0, 1},
                      {Kind::badge, 2, 0, 1},     {Kind::armyProp, 5, 241, 2},
                      {Kind::zombie, 2, 429, 3},  Award::prop(45, -2),
                      {Kind(77), 1, 0, 1},        {Kind::servant, 1, 5, 2}};
  setFlag(PlayerFlag::isPlay, true);
  gNewUI::createGetAwardView({.tAward = awards, .onComplete = note("closed")});
  EXPECT_FALSE(userModel::data().isPlay);
  // 123456 is cut to 12.34万; rounding would give 12.35万.
  walk(R"(wait 400
          expect text "12.34万"
          expect text "书籍经验500"
          expect no text "+20002"
          shot awardBox.png)");
  EXPECT_TRUE(userModel::data().isPlay);

  // Starting from false tells a restored flag from one simply raised: it is true while the detail
  // is open, and going back must make it false again.
  setFlag(PlayerFlag::isPlay, false);
  walk(R"(tap 250 552
          wait 300
          expect text "有效期：7天"
          expect text "获取途径：冲榜活动"
          shot awardDetail.png)");
  EXPECT_TRUE(userModel::data().isPlay);
  EXPECT_EQ(gUI::curSceneIndex(), 2003);
  walk("back\nwait 300");
  EXPECT_FALSE(userModel::data().isPlay);
  EXPECT_EQ(gUI::curSceneIndex(), 1013);
  walk("tap 375 1250\nexpect no text \"恭喜大人成功领取奖励\"");
  EXPECT_EQ(events, "closed");
}

TEST_F(AwardsTest, DetailsTellWhatEachKindIs) {
  // Prop 241 leads to area 7, where general 5 has the rows 10 and 30. The text must say 30, not
  // the sum of 40, and general 6's 90 is left out. Prop 243 has no area here, so its case shows 0.
  serverData::setTable("multiAreaConfig", Value::fromJson(R"({"241": {"areaID": 7}})"));
  serverData::setTable("raiseArmyGeneralConfig", Value::fromJson(R"({"7": {"areaDetail": [
      {"generalID": 5, "generalAdd": 10}, {"generalID": 5, "generalAdd": 30}, {"generalID": 6, "generalAdd": 90}]}})"));
  // Each text joins name, effect and approach. Ids such as badge 999 or army prop 9 still get a
  // detail, with blank or general wording.
  const std::pair<Award, std::string> cases[] = {
      {{Kind::servant, 1, 17, 1}, "管仲|获得稀有门客管仲。|"},
      {{Kind::servant, 1, 10, 50000}, "经验|管仲经验 + 50000|"},
      {{Kind::wife, 1, 4, 1}, "苏婉儿|获得稀有红颜苏婉儿。|"},
      {{Kind::badge, 2}, "势力魁首徽章|势力魁首徽章（金册），将在排行榜-史册中展示|"},
      {{Kind::badge, 999}, "|（），将在排行榜-史册中展示|"},
      {{Kind::armyProp, 5, 241}, "车|增加玩家军力30|招兵买马亲密活动获得"},
      {{Kind::armyProp, 9, 243}, "招兵买马道具|增加玩家军力0|招兵买马魅力活动获得"},
      {{Kind::zombie, 2, 429}, "怒 ·大僵尸|用于活动内派遣僵尸|"},
      {{Kind::zombie, 9, 429}, "僵尸围城道具|用于活动内派遣僵尸|"},
      {{Kind::zombie, 0, 0}, "僵尸入侵道具|用于活动内派遣僵尸|"},
  };
  for (const auto& [award, expected] : cases) {
    const auto detail = gUI::AwardDetail::of(award).value();
    EXPECT_EQ(concat(detail.name, "|", detail.effect, "|", detail.approach), expected);
  }
  // A child has no detail, which the caller learns from the false.
  EXPECT_FALSE(gUI::showAwardDetail({Kind::child, 1, 1, 1}));
}

TEST_F(AwardsTest, GridsKeepTheirPlaces) {
  const Awards six(6, Award::prop(1));
  const auto table = gUI::createAwardIconTable(six, {.spacing = 100}).icons();
  // Six awards are filled up with empty frames to two rows of five. Index 6 is the second place of
  // the second row, so it stands at 2 × 100 across and, being empty, has no glow.
  ASSERT_EQ(table.size(), 10);
  EXPECT_EQ(table[6].position(), (Point{200, 292}));
  EXPECT_TRUE(table[5].glow());
  EXPECT_FALSE(table[6].glow());
  // One row keeps five icons and drops the sixth; stopping at the end adds no empty frames.
  EXPECT_EQ(gUI::createAwardIconTable(six, {.rows = 1}).icons().size(), 5);
  EXPECT_EQ(gUI::createAwardIconTable(six, {.stopAtEnd = true}).icons().size(), 6);

  EXPECT_EQ(gUI::createAwardIconList(six).icons()[5].position(), (Point{-250, 305}));
  const auto row = gUI::createAwardIconList(six, 6).icons();
  EXPECT_NEAR(row[0].x(), -row[5].x(), 1e-6);
  // 110 × 0.87 + 10 puts neighbours 105.7 apart, in a row centred on 0.
  EXPECT_NEAR(row[1].x() - row[0].x(), 110 * 0.87 + 10, 1e-6);

  const auto late = gUI::createAwardIconTableDelay(six);
  EXPECT_EQ(late.icons().size(), 1);
  walk("wait 300");
  EXPECT_EQ(late.closeLight().icons().size(), 10);
  EXPECT_FALSE(late.icons()[0].glow().isVisible());
}

TEST_F(AwardsTest, ADisabledIconLetsTheTapThrough) {
  const Popup below = gUI::openPopup({.motion = PopupOptions::Motion::none});
  below.mask().clearListeners().onTap([this] { return note("below")(), true; });
  const auto icon = below.add(gUI::createIconWithNum(Award::gold(5))).setEnabled(false);
  walk("tap 375 667\nexpect no text \"效果：\"");
  icon.setEnabled(true);
  walk("tap 375 667\nwait 300\nexpect text \"效果：\"");
  EXPECT_EQ(events, "below");
  EXPECT_EQ(icon.xScale(), 1);
}

TEST_F(AwardsTest, LinesRiseOneAfterAnother) {
  gUI::createAwardFullEffect({}, note("empty "));
  // Removing the lines early must also drop their callback: "removed " never appears below.
  gUI::createAwardFullEffect({Award::gold(1)}, note("removed ")).removeSelf();
  const Awards awards{Award::gold(250000), Award::prop(45, -3), {Kind::servant, 1, 5, 2}};
  // At 300 ms a line, 450 ms falls between the first line and the second, and 1100 ms after all
  // three.
  gUI::createAwardFullEffect(awards, note("slow "), 300ms).at(_MW, _MH);
  walk(R"(wait 450
          expect text "+25万"
          expect no text "-3"
          wait 650
          expect text "-3"
          expect text "武力属性+2000"
          shot awardLines.png)");
  EXPECT_EQ(events, "empty ");
  const Node fast = gUI::createAwardFullEffectFast(awards, note("fast"));
  // The slow lines end during this wait; the fast ones take between 1500 and 1700 ms and then
  // remove themselves.
  walk("wait 1500");
  EXPECT_EQ(events, "empty slow ");
  walk("wait 200");
  EXPECT_EQ(events, "empty slow fast");
  EXPECT_FALSE(fast);
}

TEST_F(AwardsTest, AnItemFrameAnswersOnce) {
  ItemFrameOptions options{.format = Award::gold(900),
                           .fragment = "碎片",
                           .num = 200,
                           .text1 = "是否花费",
                           .text2 = "购买此状态？",
                           .text3 = "今日还可购买3次",
                           .okListener = note("ok "),
                           .cancelListener = note("cancel ")};
  gNewUI::createItemFrame(options);
  walk("wait 300\nexpect text \"碎片×200\"\nshot itemFrameNew.png\ntap \"确定\"");
  options.text4 = "状态持续一小时";
  options.okText = "购买";
  gUI::createItemFrame(options);
  walk("wait 300\nexpect no text \"碎片\"\nexpect text \"200\"\nshot itemFrameOld.png\nback");
  gUI::newCreateItemFrame({.prop = 45, .text1 = "是否消耗", .text5 = "挑战？", .cancelListener = note("no")});
  walk("wait 300\nexpect text \"挑战书×1\"\nshot itemFrameBattle.png\ntap \"取消\"\nexpect no text \"确定\"");
  EXPECT_EQ(events, "ok cancel no");
}

TEST_F(AwardsTest, MultiUseHandsBackTheChosenCount) {
  // Sets the held count afresh and opens the dialog; most caps the choice, and onNone is for a use
  // with nothing held.
  const auto open = [&](int64_t held, std::optional<int64_t> most = {}, Callback onNone = {}) {
    userModel::prop(5)->number = held;
    gNewUI::multiUse({.propID = 5,
                      .maxValue = most,
                      .listener = [this](int64_t count) { events += concat(count, " "); },
                      .listenerNoProps = onNone});
    walk("wait 300");
  };
  open(7);
  walk("tap _btnMinus\ntap _btnPlus\ntap _btnPlus\nshot multiUse.png\ntap _gUse");
  // The cap of 5 wins over the 7 held: neither the slider's end nor one more plus gets past it. A
  // cap of 0 hands back 0.
  open(7, 5);
  walk("drag 243 754 740 754\ntap _btnPlus\ntap _gUse");
  open(7, 0);
  walk("tap _btnPlus\ntap _gUse");
  open(0, {}, note("none"));
  walk("tap _gUse\nexpect no tag _gUse");
  // Without a callback for having none, the dialog says so itself and stays open.
  open(0);
  walk("tap _gUse\nexpect text \"道具不足\"\nexpect tag _gUse");
  EXPECT_EQ(events, "3 5 0 none");
}

TEST_F(AwardsTest, TheSuccessBoxClosesOnlyAfterItsDelay) {
  gNewUI::createSuccessBoxView({.isParticle = true, .isLightTitle = true, .onComplete = note("closed")});
  // The tap at 300 ms comes too early and is lost, not kept for later: 400 ms after it nothing has
  // closed.
  walk("wait 300\ntap 375 1200\nwait 400\nshot successBox.png");
  EXPECT_EQ(events, "");
  walk("back\nwait 300");
  EXPECT_EQ(events, "closed");

  // The count before the box opens shows later that removeSelf leaves nothing of it on the stage.
  const int nodes = stage().numChildren();
  const SuccessBox kept = gNewUI::createSuccessBoxView({.imgBgType = 2, .isCanTap = false});
  walk("wait 600\ntap 375 1200\nwait 300\nshot defeatBox.png");
  EXPECT_TRUE(kept);
  kept.removeSelf();
  EXPECT_EQ(stage().numChildren(), nodes);
}

TEST_F(AwardsTest, AFightHitsEndsAndPutsEverythingBack) {
  const Node hero = servantModel::createHalfBody(1).at(200, 900),
             enemy = servantModel::createHalfBody(2).at(500, 450);
  setFlag(PlayerFlag::isPlay, true);
  const Node fight = gUI::createFightAnimation({.myObj = hero,
                                                .enemyObj = enemy,
                                                .hurtValue = -1280,
                                                .onHurt = note("hurt "),
                                                .onEnded = note("ended")});
  // 700 ms lies between the hit and the end, while the flag is still held down.
  walk("wait 700\nshot fight.png");
  EXPECT_EQ(events, "hurt ");
  EXPECT_FALSE(userModel::data().isPlay);
  walk("wait 1000");
  EXPECT_EQ(events, "hurt ended");
  EXPECT_FALSE(fight);
  EXPECT_TRUE(userModel::data().isPlay);
  EXPECT_EQ(hero.position(), (Point{200, 900}));
}

TEST_F(AwardsTest, TheUpdateDialogTurnsToProgress) {
  // Confirming doesn't close the dialog: its button gives way to the progress, which starts with
  // the first of 3 files.
  const UpdateDialog dialog = gUI::updateDownload(3, note("confirmed"));
  walk("wait 300\nshot update.png\ntap \"确定\"\nexpect text \"总文件数：1/3\"\nexpect no text \"确定\"");
  EXPECT_EQ(dialog.imgProgress().setValue(40).value(), 40);
  walk("shot updateProgress.png");
  EXPECT_EQ(events, "confirmed");
}

}  // namespace

// Two icons are centred 50 apart on the title line, 662 high here.
TEST_F(AwardsTest, AnAwardViewWithDetailTapsKeepsItselfUnderTheDetailAndClosesBesideTheIcons) {
  const Awards two{Award::gold(100), Award::prop(62, 2)};
  gUI::showRewardView(two, {.hasDetailTaps = true, .onClose = note("closed")});
  walk(R"(wait 400
          tap 300 662
          wait 300
          expect text "效果："
          expect text "恭喜大人获得以下道具")");
  EXPECT_EQ(events, "");
  // Back closes just the detail; the view below needs its own tap beside the icons.
  walk(R"(back
          wait 300
          expect no text "效果："
          expect text "恭喜大人获得以下道具"
          tap 375 1200
          wait 400
          expect no text "恭喜大人获得以下道具")");
  EXPECT_EQ(events, "closed");

  gUI::showRewardView(two, {.onClose = note(" plain")});
  walk(R"(wait 400
          tap 300 662
          wait 400
          expect no text "效果："
          expect no text "恭喜大人获得以下道具")");
  EXPECT_EQ(events, "closed plain");
}

TEST_F(AwardsTest, ARankAwardNamesThePlaceAndHoldsOtherPopupsUntilItCloses) {
  setFlag(PlayerFlag::isPlay, true);
  const Awards five{Award::gold(100), Award::prop(62, 2), Award::prop(45), Award::prop(46), Award::prop(47)};
  gUI::showRankRewardView(five, {.rank = "3", .onClose = note("closed")});
  EXPECT_FALSE(userModel::data().isPlay);
  walk(R"(wait 400
          expect text "恭喜大人夺得排行第3名"
          shot rankAward.png
          tap 375 520
          wait 400
          expect no text "效果："
          expect no text "恭喜大人夺得排行第3名")");
  EXPECT_EQ(events, "closed");
  EXPECT_TRUE(userModel::data().isPlay);

  // The rank is text, so 10000+ goes into the sentence as it stands.
  gUI::showRankRewardView({Award::gold(1)}, {.rank = "10000+", .isServerRank = true});
  walk("wait 400\nexpect text \"恭喜大人所在区服获得第10000+名\"");
}
