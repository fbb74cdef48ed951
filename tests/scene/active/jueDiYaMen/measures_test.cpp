/*
 * Measures the boxes, lists and lines of the last-stand screens in both releases. Some tests build
 * a popup or a look directly, and the others walk from login through the entry to the map and read
 * nodes in sight. Tests that run several cases go back home between them, since each case logs in
 * and enters anew.
 */
#include <array>

#include "cUI/prefab.hpp"
#include "drive/screen.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "scene/active/jueDiYaMen/lastStandDetails.hpp"
#include "scene/active/jueDiYaMen/visitBook.hpp"
#include "support/gameTest.hpp"

namespace jueDiYaMen {
namespace {

using LastStandMeasures = GameTest;

// The frontmost visible node of that tag.
Node shown(std::string_view tag) {
  // A later sight replaces an earlier one, so the last match wins; the node stays empty when there
  // is none.
  Node found;
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) found = sight.node;
  return found;
}

// The number after the entry's label picks the release: 2 opens the first and 1 the second, as the
// places in the pre-fight test show.
const char* const openMap = R"(login
await text "绝地赛"
tap "绝地赛" 2
wait 800
back
wait 600
tap "点击任意处关闭"
wait 300)";

// A box of 320 and 150 a further row of five; fewer than five are centred with gaps of 50.
TEST_F(LastStandMeasures, TheClaimsAwardBoxGrowsByRowsOfFive) {
  walk("login");
  // One and five awards fill one row, 320; six need a second, 320 + 150 = 470; eleven need a
  // third, 620.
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
  // Icon 5 is the first of the second row, so its distance from icon 0 is the step between rows.
  EXPECT_EQ(icons[5].y() - icons[0].y(), 150);
  six.removeSelf();

  const Popup three = gUI::showRewardReveal(Awards(3, Award::gold(5)), {.look = rewardLook});
  walk("wait 400");
  const std::vector<Node> row = three.content().children().back()["_gIcons"].children().front().children();
  ASSERT_EQ(row.size(), 3u);
  // The icons are drawn scaled, so the gap of 50 is counted from the scaled width. The outer two
  // lie at opposite distances from zero, which is what centres the row.
  const double width = row[0].width() * rewardLook.iconScale;
  EXPECT_DOUBLE_EQ(row[1].x() - row[0].x(), width + 50);
  EXPECT_DOUBLE_EQ(row[0].x() + row[2].x(), 0);
}

TEST_F(LastStandMeasures, TheVisitsListsAndTheChaseHistoryKeepTheirOwnHeights) {
  walk("login");
  const yamen::VisitLook look = SceneVisitBook(std::make_shared<JueDiYaMenViewModel>(firstRelease)).look();
  EXPECT_EQ(look.box, (Size{700, 920}));
  EXPECT_EQ(look.listPanel, 800);
  EXPECT_EQ(look.searchPanel, 730);
  EXPECT_EQ(look.listHeight, 780);
  // One pair takes 75 and two take 160; from three on the height stays at 195, however many are
  // kept.
  for (const auto& [pairs, height] : {std::pair{1u, 75.0}, {2u, 160.0}, {3u, 195.0}, {10u, 195.0}})
    EXPECT_EQ(look.savedHeight(pairs), height) << pairs;
}

TEST_F(LastStandMeasures, TheScheduleIsABoxOf700By770) {
  walk(std::string(openMap) + "\ntap _btnDetails\nwait 800\ntap \"（淘汰轮次）\"\nwait 600");
  const Node box = shown("imgBg");
  EXPECT_EQ(box.width(), 700);
  EXPECT_EQ(box.height(), 770);
}

// The yamen's own switch neither hides the contest's last opponent nor leaves the strip without its button.
TEST_F(LastStandMeasures, TheLastOpponentShowsWhateverTheYamensSwitch) {
  // The switch is tried both as off and as absent from the player record.
  for (const char* state : {"0", "null"}) {
    walk(std::string(openMap) + "\nset player {\"isOpenAreaYaMen\": " + state +
         "}\ntap \"查看更多\"\nwait 800");
    EXPECT_TRUE(drive::showsText("上榜条件：击败≥3名门客")) << state;
    EXPECT_TRUE(shown("_gHeader")) << state;
    EXPECT_TRUE(shown("_btnLast")) << state;
    walk("back home");
  }
}

// The second release sets the servant's three lines 43 apart from 1138; the first keeps the yamen's places.
TEST_F(LastStandMeasures, ThePreFightLinesStandWhereEachReleasePutsThem) {
  // Returns 0 when the label is not in sight, which matches none of the expected places and so
  // fails the check.
  const auto lineY = [](std::string_view label) {
    for (const drive::Sight& sight : drive::sights())
      if (sight.text == label) return sight.node.localToContent().y;
    return 0.0;
  };
  // Entry 1 steps by 43: 1138, 1181, 1224. Entry 2 steps by 40: 890, 930, 970.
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
    walk("back home");
  }
}

// The second release's card: a list of 680 on a frame of 750 while a challenge is offered, 735 on 810 when
// none is; its survivors in a list of 595 by 775.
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
  walk("tap \"挑战\"\nwait 800");
  EXPECT_EQ(shown("_list").width(), 595);
  EXPECT_EQ(shown("_list").height(), 775);
  EXPECT_EQ(shown("_imgListBg").height(), 810);
  walk("back home");
  // The empty answer leaves no challenge to offer, and the list takes up the room: 680 becomes 735
  // and its frame 750 becomes 810.
  walk(card + "reply 080011_GC {\"info\": []}\ntap \"远山盟\"\nwait 800");
  EXPECT_EQ(shown("_list").height(), 735);
  EXPECT_EQ(shown("_imgListBg").height(), 810);
}

}  // namespace
}  // namespace jueDiYaMen
