/*
 * Drives the real screens with walk scripts and then measures what is on display. Each case opens
 * a panel, finds a visible node by tag or text and climbs or descends the node tree to the frame,
 * list or mask it checks. The waits in the scripts must come first, as the nodes are read once and
 * not polled.
 */
#include "drive/screen.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/scroll/scrollView.hpp"
#include "support/gameTest.hpp"

namespace {

using SiegePanels = GameTest;

// Gives the first visible match, or an empty node, which tests as false; callers rely on that to
// stop.
Node tagged(std::string_view tag) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) return sight.node;
  }
  return {};
}

// Matches the whole text, not a part of it.
Node texted(std::string_view text) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text == text) return sight.node;
  }
  return {};
}

TEST_F(SiegePanels, TheTiersAndTheKillPreviewTakeTheSiegesFramesAndLists) {
  walk(R"(login
          open active.deadRisingView {"openType": 428}
          tap "排名奖励"
          wait 400)");
  struct Tab {
    const char* caption;
    double frame, list;
  };
  for (const Tab& tab : {Tab{"击杀预览", 1150, 1140}, {"个人排名", 960, 950}, {"联盟排名", 960, 950}}) {
    walk(concat("tap \"", tab.caption, "\"\nwait 400"));
    // Looked up again for each tab, after the tap has changed the panel.
    const Node frame = tagged("_imgFrame");
    ASSERT_TRUE(frame) << tab.caption;
    EXPECT_EQ(frame.height(), tab.frame) << tab.caption;
    const ScrollView list = frame.parent().f("_gContent").children().front().f("_scroll").as<ScrollView>();
    EXPECT_EQ(list.height(), tab.list) << tab.caption;
    // The list is 10 shorter than its frame, and the bounds show that it also lies within it
    // vertically.
    const Bounds window = list.contentBounds(), panel = frame.contentBounds();
    EXPECT_GE(window.yMin, panel.yMin) << tab.caption;
    EXPECT_LE(window.yMax, panel.yMax) << tab.caption;
  }
  walk("shot siege-awards-frames.png");
}

TEST_F(SiegePanels, TheJoinedServersOpenInTheOldFrameOverAPlate) {
  walk(R"(login
          await text "僵尸入侵"
          tap "僵尸入侵"
          tap "参赛区服"
          wait 400
          expect text "1-6区")");
  OldBox box;
  // Climbs from the text to the nearest ancestor that is an OldBox holding a `list`. Running out
  // of parents leaves the box empty, which the assertion below catches.
  for (Node node = texted("1-6区"); node && !box; node = node.parent()) {
    if (node.f("list")) box = node.as<OldBox>();
  }
  ASSERT_TRUE(box);
  const ScrollView list = box.f("list").as<ScrollView>();
  EXPECT_EQ(Size(list.width(), list.height()), (Size{640, 475}));
  EXPECT_EQ(box.imgBg().width(), 709 + 15);
  // The plate lies behind the list, centred on it.
  const Bounds window = list.contentBounds();
  bool hasPlate = false;
  // The plate is recognised by its size, 660 by 500. Half its height, 250, gives its middle, which
  // may differ from the list's by less than one point.
  for (const Node child : box.children()) {
    const Bounds bounds = child.contentBounds();
    if (child.width() == 660 && child.height() == 500)
      hasPlate = std::abs(bounds.yMin + 250 - (window.yMin + window.height() / 2)) < 1;
  }
  EXPECT_TRUE(hasPlate);
}

TEST_F(SiegePanels, TheRankListDimsTheScreenAt70Percent) {
  walk(R"(login
          open active.deadRisingView {"openType": 428}
          tap "排名奖励"
          wait 400
          tap "个人榜单"
          wait 400
          expect text "活动分数")");
  // Starts from the empty list's message if it shows, otherwise from the column heading, and
  // climbs until a popup with a mask is found.
  Popup popup;
  for (Node node = texted("暂无排名信息") ? texted("暂无排名信息") : texted("活动分数");
       node && !popup.mask(); node = node.parent())
    popup = node.as<Popup>();
  ASSERT_TRUE(popup.mask());
  EXPECT_DOUBLE_EQ(popup.mask().alpha(), 0.7);
}

// Opened after the claims, the screen tells of the end once, though its first second ticks more than once.
TEST_F(SiegePanels, TheEndIsToldOnceToAScreenOpenedAfterIt) {
  walk(R"(login
          phase over
          open active.deadRisingView {"openType": 428}
          wait 2500)");
  // Each notice would bring its own confirm button, so one button means one notice.
  EXPECT_EQ(std::ranges::count(drive::sights(), "确定", &drive::Sight::text), 1);
}

}  // namespace
