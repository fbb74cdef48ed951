/*
 * Measures laid-out screens in content units: the opponent lists, the reveal of a rank award and
 * the cards of award tiers. The first test walks to its screen as a player would and finds the
 * pieces by tag or text with `shown` and `texted`; `expectClear` then compares their edges. The
 * other two build their popup or list directly and check positions against the sizes of rows and
 * gaps. Each measurement needs the waits before it, so that the layout has settled.
 */
#include "cUI/prefab.hpp"
#include "drive/screen.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/unionClash/screens/details.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

using WarMeasures = GameTest;

// The one visible node of that tag, the frontmost.
Node shown(std::string_view tag) {
  // Later matches replace earlier ones, so the last sight with the tag is returned, or an empty
  // node if there is none.
  Node found;
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) found = sight.node;
  return found;
}

Node texted(std::string_view text) {
  // The whole text must match, not a part of it, and here the first match is taken.
  for (const drive::Sight& sight : drive::sights())
    if (sight.text == text) return sight.node;
  return {};
}

// Within the box, each piece keeps clear of the frames it stands in: nothing touches or crosses them.
void expectClear(const Bounds& inner, const Bounds& outer, double margin, const char* what) {
  // Only the top and bottom edges are compared. Y grows downwards, so `yMin` is the top.
  EXPECT_GE(inner.yMin, outer.yMin + margin) << what;
  EXPECT_LE(inner.yMax, outer.yMax - margin) << what;
}

TEST_F(WarMeasures, TheOpponentListsAreTallerThanTheYamensAndKeepClearOfTheirFrames) {
  walk(R"(login
clock 12:00
tap "逐鹿中原"
await text "活动详情"
back
await text "恭喜大人进入逐鹿中原！"
back
wait 300
tap "白"
await text "许昌（1区）"
tap "消息"
await text "来访记录"
wait 500)");
  EXPECT_EQ(shown("imgBg").as<Image>().filePath(), "assets/image/scene/battlefield/bg/bigBg.png");
  const std::string foot = "当城池血量≤30%时方可攻打城主/副城主";
  // Looks the box up at each call, so its bounds belong to the tab now open.
  const auto box = [] { return shown("imgBg").contentBounds(); };
  for (const char* tab : {"防守消息", "仇人"}) {
    walk(concat("tap \"", tab, "\"\nwait 300"));
    // The list is 20 shorter than its panel, which leaves about 10 at either end and so meets the
    // margin of 8 checked below.
    EXPECT_EQ(shown("_imgPanel").height(), 880) << tab;
    EXPECT_EQ(Size(shown("_list").width(), shown("_list").height()), (Size{660, 860})) << tab;
    const Bounds panel = shown("_imgPanel").contentBounds();
    expectClear(shown("_list").contentBounds(), panel, 8, tab);
    EXPECT_GE(panel.yMin, shown("_gTabs").contentBounds().yMax + 8) << tab;
    expectClear(panel, box(), 20, tab);
  }
  walk("tap \"防守消息\"\nwait 300");
  const Bounds line = texted(foot).contentBounds();
  EXPECT_GE(line.yMin, shown("_imgPanel").contentBounds().yMax + 8);
  expectClear(line, box(), 20, "the foot line");

  walk("tap \"追捕/保护\"\nexpect text \"请输入玩家编号\"");
  // This tab's panel is 60 shorter than the others, as the action button has to fit between it and
  // the foot line.
  EXPECT_EQ(shown("_imgPanel").height(), 820);
  const Bounds panel = shown("_imgPanel").contentBounds(), action = shown("_btnAction").contentBounds();
  expectClear(shown("_gChaseMode").contentBounds(), panel, 15, "the modes");
  expectClear(shown("_gCard").contentBounds(), panel, 8, "the card");
  EXPECT_GE(action.yMin, panel.yMax + 2) << "the button below the panel";
  const Bounds chaseLine = texted(foot).contentBounds();
  EXPECT_GE(chaseLine.yMin, action.yMax + 2) << "the foot line below the button";
  expectClear(chaseLine, box(), 20, "the chase's foot line");
}

TEST_F(WarMeasures, TheRankAwardShowsFourARowInAnAreaCappedAt700AndMayBeLeftAtOnce) {
  // Four icons make a row, and the area is 150 a row plus 30: one row gives 180, and nine icons
  // take three rows, 480. Twenty-five would take seven rows and 1080, so the cap of 700 holds.
  EXPECT_EQ(gUI::revealAreaHeight(rankAwardLook, 1), 180);
  EXPECT_EQ(gUI::revealAreaHeight(rankAwardLook, 9), 480);
  EXPECT_EQ(gUI::revealAreaHeight(rankAwardLook, 25), 700);
  walk("login");
  const Popup reveal = gUI::showRewardReveal(Awards(25, Award::gold(5)),
                                             {.caption = "恭喜大人夺得排行第3名", .look = rankAwardLook});
  walk("wait 400\nshot rankAward.png");
  // The reveal is the last child of the popup's content. Its panel is 700 + 140 = 840 tall, which
  // puts its top at 667 - 420 + 100 = 347.
  const Prefab root = reveal.content().children().back().as<Prefab>();
  // Capped, the panel sits 100 below the middle of the screen.
  EXPECT_EQ(root["_imgPanel"].y(), 667 - (700 + 140) / 2.0 + 100);
  const auto area = root["_gIcons"].children().front().as<ScrollView>();
  EXPECT_EQ(area.height(), 700);
  const std::vector<Node> icons = area.children().front().children();
  // All 25 icons exist even though the capped area cannot show them at once; the rest are reached
  // by scrolling.
  ASSERT_EQ(icons.size(), 25u);
  EXPECT_EQ(icons[1].localToContent().x - icons[0].localToContent().x, 150);
  // With four to a row, icon 4 opens the second row, straight below icon 0.
  EXPECT_EQ(icons[4].localToContent().y - icons[0].localToContent().y, 150);
  EXPECT_EQ(icons[4].localToContent().x, icons[0].localToContent().x);
  walk("back\nwait 300");
  // The popup's handle turns false once it has closed, here after a single step back.
  EXPECT_FALSE(reveal);

  // A short row is centred.
  const Popup two = gUI::showRewardReveal(Awards(2, Award::gold(5)), {.look = rankAwardLook});
  walk("wait 400");
  const std::vector<Node> pair = two.content().children().back()["_gIcons"].children().front().children();
  ASSERT_EQ(pair.size(), 2u);
  // Positions that add up to 750 lie evenly about 375, the middle of a screen 750 wide.
  EXPECT_EQ(pair[0].localToContent().x + pair[1].localToContent().x, 750);
}

// Cards of 265 and 142 a further row, 20 apart, their rows of icons 140 apart.
TEST_F(WarMeasures, ATiersCardGrowsByRowsOfFive) {
  walk("login");
  const auto list = newScrollView({.width = 680, .height = 900}).as<ScrollView>();
  // Seven awards need two rows of five and three need one, so the first card should be one row
  // taller than the second.
  details::listAwardTiers(list, {{1, 1, Awards(7, Award::gold(5))}, {2, 3, Awards(3, Award::gold(5))}}, {},
                          details::RankRule::byFirst, details::tallCardGap, "createAwardItem_2",
                          details::tallCard);
  walk("wait 100");
  const std::vector<Node> cards = list.children();
  ASSERT_EQ(cards.size(), 2u);
  const auto heightOf = [](Node card) { return card.as<Prefab>()["_imgBg"].height(); };
  EXPECT_EQ(heightOf(cards[0]), 265 + 142);
  EXPECT_EQ(heightOf(cards[1]), 265);
  // The second card starts below the grown first one: 407 for the card and 20 for the gap, 427 in
  // all.
  EXPECT_EQ(cards[1].y() - cards[0].y(), 265 + 142 + 20);
  const std::vector<Node> icons = cards[0].as<Prefab>()["_gAward"].children().front().children();
  // Seven awards still make ten cells, as the second row is filled up to five.
  ASSERT_EQ(icons.size(), 10u);
  EXPECT_EQ(icons[5].y() - icons[0].y(), 140);
  // The list was made directly and not inside a popup, so the test takes it away itself.
  list.removeSelf();
}

}  // namespace
}  // namespace unionClash
