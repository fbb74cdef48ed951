/*
 * Checks layout, text measuring, animations and particles on real nodes by reading their bounds,
 * scale or text. Animations need time to pass, so the tests wait through the driver before they
 * look at where a node came to rest.
 */
#include "cUI/cui.hpp"
#include "support/gameTest.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/layout.hpp"
#include "tools/particleDesigner.hpp"

namespace {

using DisplayTools = GameTest;

TEST_F(DisplayTools, RowsAndColumns) {
  const Node a = newRect(100, 20), b = newRect(50, 40).setScale(-2, 1), gone;
  // The scale of -2 makes b 100 wide and the null node takes neither width nor gap: 100 + 10 + 100
  // = 210, centred on 375, starts at 270 and puts b at 380.
  layout::centerInX(375, 10, {a, gone, b});
  EXPECT_EQ(a.x(), 270);
  EXPECT_EQ(b.contentBounds(), Bounds::at(380, -20, 100, 40));
  layout::centerInY(100, 10, {a, b});
  EXPECT_EQ(a.contentBounds(), Bounds::at(270, 65, 100, 20));
  EXPECT_EQ(b.contentBounds(), Bounds::at(380, 95, 100, 40));
  layout::leftInX(200, {a, b});
  EXPECT_EQ(a.x(), 0);

  const Node c = newRect(100, 9), d = newRect(40, 9), e = newRect(20, 9);
  // With three nodes the middle one is centred on 375. With two, their seam lies there, so d, 40
  // wide, is centred on 395.
  layout::centerInXmidAnchor(375, {c, d, e});
  EXPECT_EQ(d.x(), 375);
  layout::centerInXmidAnchor(375, {c, d});
  EXPECT_EQ(d.x(), 395);
}

TEST_F(DisplayTools, TextsAreMeasuredByLine) {
  // Three characters of 30 fit into 100 and a fourth would need 120. The last line has two, hence
  // 60.
  const common::WrappedText wrapped = common::uWidthTwo("一二三四五\n六七", 100, 30);
  EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"一二三", "四五", "六七"}));
  EXPECT_EQ(wrapped.lastWidth, 60);
  const Edges edges = cui::defaultEdges({100, 50});
  EXPECT_EQ((std::array{edges.top, edges.right, edges.bottom, edges.left}), (std::array{16., 33., 18., 34.}));
}

TEST_F(DisplayTools, ADialogPopsAboutItsContentAndLeavesNoBlocker) {
  const Node dialog = newGroup();
  animations::popIn(dialog);
  // The panel is added after the pop has begun, so the pivot must follow content that arrives
  // late.
  const Node panel = dialog.at(10, 0).add(newRect(200, 200)).at(365, 600);
  drive::wait(50ms);
  EXPECT_LT(dialog.xScale(), 1);
  EXPECT_NEAR(panel.contentBounds().centre().x, 375, 1e-6);
  drive::wait(1s);
  EXPECT_EQ(panel.contentBounds(), Bounds::at(275, 500, 200, 200));

  int taps = 0;
  panel.onTap([&] { return ++taps; });
  const int before = stage().numChildren();
  animations::popOut(dialog, {.onComplete = [dialog] { dialog.removeSelf(); }});
  // The tap falls into the closing animation and must not reach the panel.
  drive::tapAt({375, 600});
  drive::wait(1s);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(stage().numChildren(), before - 1);
}

TEST_F(DisplayTools, AnimationsThatOverlapEndWhereTheNodeStood) {
  const Node node = newRect(10, 10).at(40, 50).setScale(2);
  // Each round starts before the last has ended; taking a half-way scale or position for the
  // resting one would make the node drift.
  for (int time = 0; time < 3; ++time) {
    animations::zoomObject(node);
    animations::aniView(node, {.y = -60});
    drive::wait(100ms);
  }
  drive::wait(1s);
  animations::shake200ms(node, {.shakeNum = 2});
  drive::wait(1s);
  EXPECT_NEAR(node.xScale(), 2, 1e-9);
  EXPECT_NEAR(node.x(), 40, 1e-9);
  EXPECT_NEAR(node.y(), 50, 1e-9);
}

TEST_F(DisplayTools, EndingAnimationsReport) {
  const Text text = newText("");
  // This is 2^53 + 1, which a double cannot hold, so the final text must come from the integer.
  const int64_t huge = 9'007'199'254'740'993;
  animations::changeValue(text, {.toValue = huge});
  bool hasLanded = false;
  animations::sealEffect({stage(), "nothing.png", text, [&] { hasLanded = true; }});
  // The image is missing on purpose; taking the error keeps TearDown from failing the test, and
  // the effect must still report its landing.
  EXPECT_TRUE(drive::takeError("nothing.png"));
  const Emitter emitter = particleDesigner::newEmitter("assets/particle/4.json");
  drive::wait(1s);
  EXPECT_EQ(text.text(), concat(huge));
  EXPECT_TRUE(hasLanded);
  EXPECT_GT(emitter.particleCount(), 0);
}

}  // namespace
