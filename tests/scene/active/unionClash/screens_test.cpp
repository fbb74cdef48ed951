/*
 * Tests the clash functions that need no session: the rule lines and badges of a city, the placing
 * of coalitions on the map and the banner about the coalition's name. Inputs are literals and
 * results are compared whole, so the tests share no state and can run in any order.
 */
#include "scene/active/unionClash/cityMap.hpp"
#include "scene/active/unionClash/cityPopups.hpp"
#include "scene/active/unionClash/naming.hpp"
#include "support/gameTest.hpp"
#include "tools/markup.hpp"

namespace unionClash {
namespace {

TEST(CityRules, EachLineShowsOnlyUnderItsCondition) {
  struct Case {
    RuleInputsOfCity inputs;
    std::vector<std::string> lines;
  };
  // Lines are numbered as they appear: the deputy's line is number 1 on its own and number 3
  // behind the blood limit and the lord's line. In the imperial city equal extras of 200 share one
  // line that names both offices.
  const Case cases[] = {
      {{.bloodLimit = 0, .outBlood = noOutLimit}, {}},
      {{.isImperial = true, .lordExtra = 200, .deputyExtra = 200, .outBlood = noOutLimit},
       {"1、攻打统帅/副城主将对城池追加200点伤害"}},
      {{.lordExtra = 200, .deputyExtra = 0, .outBlood = noOutLimit}, {"1、攻打城主将对城池追加200点伤害"}},
      {{.lordExtra = 0, .deputyExtra = 100, .outBlood = noOutLimit}, {"1、攻打副城主将对城池追加100点伤害"}},
      {{.bloodLimit = 30, .lordExtra = 200, .deputyExtra = 100, .outBlood = 800000},
       {"1、当城池血量≤30%时方可攻打城主/副城主", "2、攻打城主将对城池追加200点伤害",
        "3、攻打副城主将对城池追加100点伤害", "4、玩家承受伤害≥800000即被淘汰，且无法参与活动"}},
      {{.isOwnCoalition = true, .bloodLimit = 30, .outBlood = noOutLimit},
       {"1、当城池血量≤30%时，城主/副城主方可被攻打"}},
  };
  for (const Case& c : cases) EXPECT_EQ(cityRuleLines(c.inputs), c.lines);
}

TEST(CityRules, ACommanderWearsHisOwnBadgeOnlyInTheImperialCity) {
  EXPECT_EQ(badgeOf(Position::lord, true), 1);
  EXPECT_EQ(badgeOf(Position::lord, false), 2);
  EXPECT_EQ(badgeOf(Position::deputy, true), 3);
  EXPECT_EQ(badgeOf(Position::member, true), 0);
}

TEST(CityMapLayout, PagesAnchorsAndTheOpeningOffset) {
  struct Case {
    int coalitions, pages;
  };
  // A page is added with each odd count from 3 on: 3 and 4 coalitions need 3 pages, 5 and 6 need
  // 4.
  for (const Case& c : {Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 4}, Case{6, 4}})
    EXPECT_EQ(mapPages(c.coalitions), c.pages) << c.coalitions;
  EXPECT_EQ(mapAnchor(1), (Point{680, 840}));
  EXPECT_EQ(mapAnchor(2), (Point{1050, 480}));
  EXPECT_EQ(mapAnchor(3), (Point{1420, 840}));
  // Two coalitions always open at the same place, whether the player has one or not.
  EXPECT_EQ(mapOffset(2, 0), -495);
  // 680 is the x of anchor 1. With two coalitions it changes nothing, while with three the own
  // anchor decides the offset.
  EXPECT_EQ(mapOffset(2, 680), -495);
  EXPECT_EQ(mapOffset(3, 1050), -675);
  // A spectator sees the middle of the laid-out coalitions.
  EXPECT_EQ(mapOffset(3, 0), -710);
}

TEST(NamingLine, SaysWhereTheNamingStands) {
  using Lines = std::vector<std::string>;
  // Appends a mark to tappable lines, so a lost or misplaced link fails the same comparison as a
  // wrong word.
  const auto markups = [](const std::vector<BannerLine>& lines) {
    Lines out;
    for (const BannerLine& line : lines) out.push_back(line.markup + (line.isLink ? " [link]" : ""));
    return out;
  };
  const std::string green = "<text color = '6cff00'>";
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "", true, "苏若谷")),
            (Lines{"恭喜大人成为" + green + "联军统帅</text>", "请前往授名页面为联军挑选名称",
                   "点击前往授名 [link]"}));
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "", false, "苏若谷")),
            (Lines{"联军暂无名称", "统帅" + green + "苏若谷</text>尚未授名", "点击查看授名详情 [link]"}));
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "白虎军", false, "苏若谷")),
            (Lines{"联军获得名称：" + green + "【白虎军】</text>", "点击可查看授名详情 [link]"}));
  // In naming mode the third argument, whether the viewer is the commander, changes the wording,
  // and no link follows.
  EXPECT_EQ(markups(bannerLines(BannerMode::naming, "白虎军", true, "")),
            (Lines{"大人已选择" + green + "【白虎军】</text>作为联军名称"}));
  EXPECT_EQ(markups(bannerLines(BannerMode::naming, "白虎军", false, "")),
            (Lines{"联军已获得名称：" + green + "【白虎军】</text>"}));
  EXPECT_EQ(bannerLines(BannerMode::naming, "", true, "").front().markup, "请大人速速为联军授名");
  EXPECT_EQ(bannerLines(BannerMode::naming, "", false, "").front().markup, "等待统帅选择联军名称");
  // A commander's name is a player's: it is never read as markup.
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "", false, "<b>"))[1],
            "统帅" + green + markup::escape("<b>") + "</text>尚未授名");
}

}  // namespace
}  // namespace unionClash
