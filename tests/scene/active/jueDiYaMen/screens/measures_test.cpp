#include <algorithm>
#include <array>

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "model/userModel.hpp"
#include "platform/display/text.hpp"
#include "scene/active/jueDiYaMen/screens/lastStandDetails.hpp"
#include "scene/active/jueDiYaMen/screens/visitBook.hpp"
#include "support/gameTest.hpp"

namespace jueDiYaMen {
namespace {

using LastStandMeasures = GameTest;

// The frontmost visible node of that tag.
Node shown(std::string_view tag) {
  Node found;
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) found = sight.node;
  return found;
}

const char* const openMap = R"(login
await text "绝地赛"
tap "绝地赛" 2
wait 800
back
wait 600
tap "点击任意处关闭"
wait 300)";

// A box of 320 and 150 a further row of five; fewer than five are centred with gaps of 50. It holds the
// player until it is closed.
TEST_F(LastStandMeasures, TheClaimsAwardBoxGrowsByRowsOfFive) {
  walk("login");
  for (const auto& [awards, box] : {std::pair{1, 320}, {5, 320}, {6, 470}, {11, 620}})
    EXPECT_EQ(gUI::revealAreaHeight(rewardLook, awards) + rewardLook.panelPad, box) << awards;
  const Popup six =
      gUI::showRewardReveal(Awards(6, Award::gold(5)), {.caption = "第1名", .look = rewardLook});
  walk("wait 400\nshot lastStand-award6.png");
  const Prefab root = six.content().children().back().as<Prefab>();
  EXPECT_EQ(root["_imgPanel"].height(), 470);
  const std::vector<Node> icons = root["_gIcons"].children().front().children();
  ASSERT_EQ(icons.size(), 6u);
  EXPECT_EQ(icons[1].x() - icons[0].x(), 125);
  EXPECT_EQ(icons[5].y() - icons[0].y(), 150);
  six.removeSelf();

  const Popup three = gUI::showRewardReveal(
      Awards(3, Award::gold(5)), {.holdsPlay = gUI::RevealOptions::Hold::untilClosed, .look = rewardLook});
  walk("wait 400");
  const std::vector<Node> row = three.content().children().back()["_gIcons"].children().front().children();
  ASSERT_EQ(row.size(), 3u);
  const double width = row[0].width() * rewardLook.iconScale;
  EXPECT_DOUBLE_EQ(row[1].x() - row[0].x(), width + 50);
  EXPECT_DOUBLE_EQ(row[0].x() + row[2].x(), 0);
  // The player plays on only once it is closed, however long it stands.
  walk("wait 1500");
  EXPECT_FALSE(userModel::data().isPlay);
  walk("tap 375 100\nwait 600");
  EXPECT_FALSE(three);
  EXPECT_TRUE(userModel::data().isPlay);
}

TEST_F(LastStandMeasures, TheVisitsListsAndTheChaseHistoryKeepTheirOwnHeights) {
  walk("login");
  const yamen::VisitLook look = SceneVisitBook(std::make_shared<JueDiYaMenViewModel>(firstRelease)).look();
  EXPECT_EQ(look.box, (Size{700, 920}));
  EXPECT_EQ(look.listPanel, 800);
  EXPECT_EQ(look.searchPanel, 730);
  EXPECT_EQ(look.listHeight, 780);
  for (const auto& [pairs, height] : {std::pair{1u, 75.0}, {2u, 160.0}, {3u, 195.0}, {10u, 195.0}})
    EXPECT_EQ(look.savedHeight(pairs), height) << pairs;
  EXPECT_FALSE(look.tabRow) << "the first release keeps the yamen's tabs";
}

// The second release's visits window sets its tabs 160 apart, as wide, with captions of 24.
TEST_F(LastStandMeasures, TheSecondReleasesVisitTabsStand160Apart) {
  walk(R"(login
await text "绝地赛"
tap "绝地赛" 1
wait 800
back
wait 600
tap "点击任意处关闭"
wait 300
tap "青云盟"
wait 800
tap "消息"
wait 800
expect text "*来访消息为全联盟成员共享")");
  std::vector<Node> captions;
  for (const char* name : {"防守消息", "仇人", "追捕"})
    for (const drive::Sight& sight : drive::sights())
      if (sight.text == name) captions.push_back(sight.node);
  ASSERT_EQ(captions.size(), 3u);
  for (size_t i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(captions[i].as<Text>().shownFontSize(), 24) << i;
    EXPECT_EQ(captions[i].parent()["btn"].width(), 160) << i;
    if (i > 0) EXPECT_EQ(captions[i].localToContent().x - captions[i - 1].localToContent().x, 160) << i;
  }
}

TEST_F(LastStandMeasures, TheScheduleIsABoxOf700By770) {
  walk(std::string(openMap) + "\ntap _btnDetails\nwait 800\ntap \"（淘汰轮次）\"\nwait 600");
  const Node box = shown("imgBg");
  EXPECT_EQ(box.width(), 700);
  EXPECT_EQ(box.height(), 770);
}

// The yamen's own switch neither hides the contest's last opponent nor leaves the strip without its button.
TEST_F(LastStandMeasures, TheLastOpponentShowsWhateverTheYamensSwitch) {
  for (const char* state : {"0", "null"}) {
    walk(std::string(openMap) + "\nset player {\"isOpenAreaYaMen\": " + state +
         "}\ntap \"查看更多\"\nwait 800");
    EXPECT_TRUE(drive::showsText("上榜条件：击败≥3名门客")) << state;
    EXPECT_TRUE(shown("_gHeader")) << state;
    EXPECT_TRUE(shown("_btnLast")) << state;
    walk("back home");
  }
}

// The second release sets the servant's three lines 43 apart from 1138, labelled in color3; the first keeps
// the yamen's places.
TEST_F(LastStandMeasures, ThePreFightLinesStandWhereEachReleasePutsThem) {
  const auto label = [](std::string_view text) {
    for (const drive::Sight& sight : drive::sights())
      if (sight.text == text) return sight.node;
    return Node();
  };
  const auto lineY = [label](std::string_view text) {
    const Node line = label(text);
    return line ? line.localToContent().y : 0.0;
  };
  for (const auto& [entry, lines] :
       {std::pair{"1", std::array{1138.0, 1181.0, 1224.0}}, {"2", std::array{890.0, 930.0, 970.0}}}) {
    walk(std::string(R"(login
await text "绝地赛"
tap "绝地赛" )") +
         entry + R"(
wait 800
back
wait 600
tap "点击任意处关闭"
wait 300
tap "派遣出战"
wait 800
tap "1.准奏"
wait 1000)");
    EXPECT_EQ(lineY("综合资质："), lines[0]) << entry;
    EXPECT_EQ(lineY("攻击加成："), lines[1]) << entry;
    EXPECT_EQ(lineY("技能加成："), lines[2]) << entry;
    if (std::string_view(entry) == "1")
      for (const char* text : {"综合资质：", "攻击加成：", "技能加成："}) {
        const Node line = label(text);
        ASSERT_TRUE(line) << text;
        EXPECT_EQ(line.fillColor(), gColor::color3) << text;
      }
    walk("back home");
  }
}

// The second release's card: a list of 680 on a frame of 750 while a challenge is offered, 735 on 810 when
// none is, under a strip of 645 by 60; its survivors in a list of 595 by 775.
TEST_F(LastStandMeasures, TheSecondReleasesAllianceCardFramesItsList) {
  const std::string card = R"(login
await text "绝地赛"
tap "绝地赛" 1
wait 800
back
wait 600
tap "点击任意处关闭"
wait 300
)";
  walk(card + "tap \"远山盟\"\nwait 800");
  EXPECT_EQ(shown("_list").height(), 680);
  EXPECT_EQ(shown("_imgListBg").height(), 750);
  // The column titles' strip: 645 by 60, black at 30 %, right above the list.
  const Node head = shown("_rectHead");
  EXPECT_EQ(head.width(), 645);
  EXPECT_EQ(head.height(), 60);
  EXPECT_EQ(head.fillColor(), Color::black().withAlpha(0.3));
  EXPECT_EQ(head.boundsInParent().yMax, shown("_list").boundsInParent().yMin);
  walk("tap \"挑战\"\nwait 800");
  // Over the card a faint shade: the mask of the popup nearest above the survivors.
  Node mask;
  for (Node above = shown("_imgListBg"); above && !mask; above = above.parent())
    mask = above.as<Popup>().mask();
  ASSERT_TRUE(mask);
  EXPECT_DOUBLE_EQ(mask.alpha(), 0.1);
  EXPECT_EQ(shown("_list").width(), 595);
  EXPECT_EQ(shown("_list").height(), 775);
  EXPECT_EQ(shown("_imgListBg").height(), 810);
  walk("back home");
  walk(card + "reply 080011_GC {\"info\": []}\ntap \"远山盟\"\nwait 800");
  EXPECT_EQ(shown("_list").height(), 735);
  EXPECT_EQ(shown("_imgListBg").height(), 810);
}

// An alliance tier's card: the leader's seven awards in two rows 140 apart, the member's block 145 a row of
// the leader's plus 50 below the leader's first row. A card is 340 high and 145 more for each row beyond the
// first of both blocks, and the next card stands 30 below it.
TEST_F(LastStandMeasures, AnAllianceTiersCardGrowsByItsRowsAndStands30FromTheNext) {
  walk("login");
  serverData::setTable("newJueDiYaMenAllianceAward", Value::fromJson(R"([{"min": 1, "max": 1,
      "getAllianceRankreward": [
        {"position": 1, "rewardFormat": [[1, 4, 0, 100], [1, 4, 0, 101], [1, 4, 0, 102], [1, 4, 0, 103],
                                         [1, 4, 0, 104], [1, 4, 0, 105], [1, 4, 0, 106]]},
        {"position": 4, "rewardFormat": [[2, 71, 0, 1]]}]},
      {"min": 2, "max": 3, "getAllianceRankreward": [
        {"position": 1, "rewardFormat": [[1, 4, 0, 50]]}, {"position": 4, "rewardFormat": [[1, 4, 0, 20]]}]}])"));
  walk(R"(await text "绝地赛"
tap "绝地赛" 1
wait 800
tap "联盟奖励"
wait 800
shot jueDiYaMen/second-allianceTierRows.png)");
  std::vector<double> rows;
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == "icon" && std::ranges::find(rows, sight.seen.centre().y) == rows.end())
      rows.push_back(sight.seen.centre().y);
  std::ranges::sort(rows);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_DOUBLE_EQ(rows[1] - rows[0], 140);
  EXPECT_DOUBLE_EQ(rows[2] - rows[0], 145 * 2 + 50);

  const Node first = shown("_imgFrame");
  ASSERT_TRUE(first);
  const std::vector<Node> cards = first.parent().parent().children();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]["_imgFrame"].height(), 340 + 145 * 2);
  EXPECT_EQ(cards[1]["_imgFrame"].height(), 340 + 145);
  EXPECT_EQ(cards[1].y() - cards[0].y(), 340 + 145 * 2 + 30);
  walk(
      "drag 375 1000 375 500 hold\nwait 300\ndrag 375 1000 375 500 hold\nwait 300\nshot "
      "jueDiYaMen/second-allianceTiers.png");
}

}  // namespace
}  // namespace jueDiYaMen
