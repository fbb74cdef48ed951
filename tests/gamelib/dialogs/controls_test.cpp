/*
 * Builds the shared interface controls, from number images, switches and tabs to frames and row
 * lists, and checks how they are laid out and how they answer gestures. Sizes, positions and
 * picture paths are read straight off the nodes, while taps, drags and screenshots go through walk
 * scripts. Each test builds its own controls and needs no login.
 */
#include "gamelib/dialogs/controls.hpp"

#include "cUI/button.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "support/gameTest.hpp"

namespace {

using Controls = GameTest;

TEST_F(Controls, ANumberIsOneGlyphACharacter) {
  const auto glyphs = gUI::createNumImg({.num = "+1.5万", .imgType = 56, .xSpan = -2}).children();
  ASSERT_EQ(glyphs.size(), 5u);
  double x = 0;
  auto glyph = glyphs.begin();
  // Every glyph starts where the one before it ends, less the 2 units given by xSpan.
  for (const char* file : {"add", "1", "dot", "5", "w"}) {
    EXPECT_EQ(glyph->as<Image>().filePath(), concat("assets/image/num/56/", file, ".png"));
    EXPECT_EQ(glyph->x(), x);
    x += glyph++->width() - 2;
  }
  // An overlap far wider than a glyph must not turn the order of the digits round.
  const auto squeezed = gUI::createNumImg({.num = 16, .imgType = 56, .xSpan = -500}).children();
  EXPECT_LT(squeezed[0].x(), squeezed[1].x());
}

TEST_F(Controls, ASwitchFlipsOnATapAndFollowsADrag) {
  std::vector<bool> heard;
  const Toggle toggle =
      gUI::createSwitch({.listener = [&](bool isON) { heard.push_back(isON); }}).at(300, 315);
  // The switch starts on, so the tap reports false. The short drag ends at 290, left of the
  // middle, and reports false again; the long one ends at 330 and reports true. Setting the state
  // from code afterwards reports nothing.
  walk("tap 300 300\nwait 100\ndrag 270 300 290 300\nwait 100\ndrag 270 300 330 300\nwait 100");
  toggle.setIsON(false);
  EXPECT_EQ(heard, (std::vector{false, false, true}));
  EXPECT_FALSE(toggle.isON());
}

TEST_F(Controls, ACheckedTabTakesNoTaps) {
  const Node group = newGroup().at(300, 300);
  group.insertWithTag("btn", cui::newButton({.normal = "assets/image/button/btn6.png"}));
  group.insertWithTag("btnName", newText("个人"));
  int checks = 0;
  const Tab tab = gUI::pakTab(group, {.listener = [&] { ++checks; }, .overNameY = -4});
  // The first tap checks the tab and the second is ignored, so the listener runs once until the
  // tab is unchecked from code.
  walk("tap 300 300\ntap 300 300");
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(group["btnName"].y(), -4);
  EXPECT_EQ(group["btn"].as<cui::Button>().status(), cui::Button::Status::over);
  tab.setChecked(false);
  walk("tap 300 300");
  EXPECT_EQ(checks, 2);
}

TEST_F(Controls, ATabWithoutAStrokeNameDrawsItsCaptionBare) {
  const Node group = newGroup().at(300, 300);
  group.insertWithTag("btn", cui::newButton({.normal = "assets/image/button/btn6.png"}));
  group.insertWithTag("btnName", newText("个人"));
  const Tab tab = gUI::pakTab(group, {.overColor = "newTabOver", .overStrokeColor = ""});
  const auto name = group["btnName"].as<Text>();
  // Unchecking first gives the caption the stroke of the normal state, so the check that follows
  // proves that the stroke is taken away again.
  tab.setChecked(false);
  EXPECT_EQ(name.style().strokeColor, gColor::h2t("color2"));
  tab.setChecked(true);
  EXPECT_EQ(name.style().strokeColor, std::nullopt);
}

TEST_F(Controls, ABarHoldsAPercentage) {
  const BarProgress bar = gUI::pakProgress(newRect(400, 20));
  // Values are clamped to 0 to 100: 150 becomes 100, -5 becomes 0 and 37.5 stays.
  for (const auto& [given, shown] : {std::pair{150.0, 100.0}, {-5, 0}, {37.5, 37.5}}) {
    EXPECT_DOUBLE_EQ(bar.setValue(given).value(), shown);
  }
}

TEST_F(Controls, OldButtonArtWinsAndSomeOfItRaisesTheCaption) {
  // Both an old and a new type are given, and the old picture is used. With it the caption sits at
  // -5, which is 15 above the 10 asked for.
  const CommonButton button = gUI::createCommonButton({.btnType = 153, .btnNewType = 2, .textY = 10});
  EXPECT_EQ(button.btn().as<cui::Button>().face().as<Image>().filePath(), "assets/image/button/btn153.png");
  EXPECT_EQ(button.txtLabel().y(), -5);
}

TEST_F(Controls, FramesTakeTheirSizes) {
  const OldBox old = gUI::createCommonBox(700, 1020);
  // The background is larger than the box asked for: 15 wider, 700 to 715, and 70 taller, 1020 to
  // 1090, spread evenly over both sides.
  EXPECT_EQ(old.imgBg().contentBounds(), Bounds::at(old.x() - 357.5, old.y() - 35, 715, 1090));
  EXPECT_EQ(old.btnClose().x(), 358 - old.btnClose().width() / 2);
  walk("shot oldBox.png");
  const CommonBox small = gNewUI::createCommonBox(1);
  EXPECT_FALSE(small.gTop().isVisible());
  EXPECT_EQ(small.imgBase().boundsInParent(), Bounds::at(-334, 30, 668, 270));
  EXPECT_EQ(gNewUI::createCommonBox(5).imgBg().contentBounds().centre(), (Point{_MW, _MH}));
  for (int style = 1; style <= 5; ++style) EXPECT_TRUE(gNewUI::createTopView(style));
}

TEST_F(Controls, DelayedRowsStopWithTheirList) {
  std::vector<Node> rows;
  const RowView list =
      gUI::createRowView({.width = 400,
                          .height = 300,
                          .rowHeight = 100,
                          .rowNum = 50,
                          .createItemFunc = [&](Node row, int) { rows.push_back(row.add(newRect(80, 40))); },
                          .delayRow = 2,
                          .rowAnchor = {0.5, 0.5},
                          .left = 0,
                          .top = 0});
  // Two of the fifty rows exist at once and the others would follow later. Removing the list has
  // to stop them, as the callback would otherwise go on adding to rows.
  ASSERT_EQ(rows.size(), 2u);
  // The second row spans 100 to 200, and its anchor lies in the middle of 400 by 100, hence 200
  // and 150.
  EXPECT_EQ(rows[1].contentBounds().centre(), (Point{200, 150}));
  list.removeSelf();
  walk("wait 100");
  EXPECT_EQ(rows.size(), 2u);
}

// There are no expectations here: the pieces are spread over the stage and judged by one
// screenshot.
TEST_F(Controls, TheSmallPiecesHaveTheirArt) {
  const char* const title = "assets/newImage/scene/allianceWar/title/cn_11.png";
  gUI::createBattlefieldBox(650, 250).setY(60);
  gUI::createRedCommonBox({.height = 260, .titlePath = title}).setY(-130);
  gUI::createAlphaBox({.width = 600, .height = 200, .titlePath = title}).setY(150);
  gUI::createBoxWithAngle(200, 90).at(130, 1040);
  gUI::newAreaImage(5012).at(260, 990);
  gUI::createSwitch({.isON = false}).at(500, 1005);
  gNewUI::createSwitch({}).at(650, 1005);
  gUI::pakProgress(newRect(400, 20).at(450, 1060), 25);
  gUI::createNumImg({.num = "-12.5万/¥9折", .imgType = 5, .x = 40, .y = 1130});
  gUI::getTextScrollow({.tTexts = {"第一行", "第二行"}, .height = 80}).at(540, 1140);
  double x = 0;
  for (const int style : {4, 7, 18, 20, 21}) gUI::createRuleBtn(style).at(x += 125, 1250);
  walk("shot smallPieces.png");
}

}  // namespace
