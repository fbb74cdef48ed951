/*
 * Builds map prefabs straight from their builders, without the views that normally use them, and
 * checks where things end up on screen. The tests drag maps to their end, tap and press buttons,
 * and look at positions, screenshots or single pixels. Prefabs that share a tag are removed
 * between rounds where the next round has to find its own.
 */
#include "cUI/prefab.hpp"
#include "drive/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/render/graphics.hpp"
#include "support/gameTest.hpp"

namespace {

using MapLayouts = GameTest;

// Three drags of 1000 points upwards cover 3000, more than the longest map here needs to reach
// -2001. Each also moves 300 sideways, so an x of 0 in the result shows that the map does not slip
// sideways. The wait lets the scrolling come to rest before the position is read.
Point draggedToTheEnd(ScrollView map) {
  for (int time = 0; time < 3; ++time) drive::drag({600, 1200}, {300, 200});
  drive::wait(2s);
  return map.getContentPosition();
}

TEST_F(MapLayouts, OnlyTheLargestPalaceScrolls) {
  const std::tuple<const char*, const char*, double> palaces[] = {{"createMainView3", "_10_800", 0},
                                                                  {"createMainView2", "_22_2780", 0},
                                                                  {"createMainView", "_27_3390", -366}};
  for (const auto& [builder, lastBuilding, end] : palaces) {
    const Prefab root = gFabsMgr("map.palaceView.palaceViewFabs").create(builder);
    EXPECT_EQ(draggedToTheEnd(root.scroll("_cusScrollView_1")), (Point{0, end}));
    EXPECT_EQ(root["_imgName"].parent(), root[lastBuilding]);
  }
}

TEST_F(MapLayouts, TheZombieMapRunsFromItsLastPointToItsFirstUnderAFixedBar) {
  const Prefab root = gFabsMgr("map.allianceView.zombieViewFabs").create("createMainView");
  // A point counts as in sight when the origin of its group lies within the screen, even if parts
  // of it reach outside. The three parts are shown first so that the photograph has them all.
  const auto pointsInSight = [&](const char* photograph) {
    std::vector<int> points;
    for (int point = 1; point <= 13; ++point) {
      const Node group = root[concat("_group", point)];
      for (const char* part : {"imgBuild", "_imgTip1", "_imgFull"}) group[part].show();
      if (Bounds::at(0, 0, _W, _H).contains(group.localToContent())) points.push_back(point);
    }
    walk(concat("shot ", photograph));
    return points;
  };
  EXPECT_EQ(pointsInSight("zombieTop.png"), (std::vector{11, 12, 13}));
  EXPECT_EQ(draggedToTheEnd(root.scroll("_cusScrollView")), (Point{0, -2001}));
  EXPECT_EQ(pointsInSight("zombieBottom.png"), (std::vector{1, 2, 3, 4, 5, 6, 7}));
  // Read after the drag: the bar keeps its place although the map has moved by 2001.
  EXPECT_EQ(root["gTop"].localToContent(), (Point{375, 45}));
}

TEST_F(MapLayouts, ATouchOutsideTheTributeButtonsReachesTheTouchMask) {
  const Prefab root = gFabsMgr("map.allianceView.tributeViewFabs").create("createMainView");
  int taps = 0;
  // The handler returns true on each call, because the count has just been raised above nought. Of
  // the three taps only the first misses both buttons, hence the count of 1.
  root["_touchMask"].onTap([&] { return ++taps > 0; });
  walk("tap 375 400\ntap _btnOffer\ntap _btnMyCar");
  EXPECT_EQ(taps, 1);
}

TEST_F(MapLayouts, APressShowsOnlyOnButtonsThatHaveAPressedFace) {
  const std::tuple<const char*, const char*, const char*, bool> buttons[] = {
      {"map.allianceView.tributeViewFabs", "createMainView", "_btnMyCar", true},
      {"map.allianceView.tributeViewFabs", "createMainView", "_btnOffer", false},
      {"map.allianceView.tributeViewFabs", "createMsgView", "_btn2", true},
      {"map.allianceView.tributeViewFabs", "createMsgView", "_btnClose", true},
      {"map.allianceView.tributeView1Fabs", "createSelectTribute", "_btnClose", false},
      {"map.academyView.academyViewFabs", "createMsgView", "_btnClose", false}};
  for (const auto& [module, builder, tag, isShown] : buttons) {
    const Prefab root = gFabsMgr(module).create(builder);
    const Point centre = root[tag].contentBounds().centre();
    // Brings the centre of the button to the centre of the screen, so one fixed touch point serves
    // each prefab whatever its layout.
    root.moveBy(_MW - centre.x, _MH - centre.y);
    const auto lookAfter = [](Touch::Phase phase) {
      input::touch(phase, {_MW, _MH});
      return graphics::captureScreen().at(_MW, _MH + 20);
    };
    // The two captures must stay in this order, since a touch has to begin before it can end.
    // Declarators in one statement are initialised from left to right.
    const render::Pixel pressed = lookAfter(Touch::Phase::began), released = lookAfter(Touch::Phase::ended);
    EXPECT_EQ(pressed.r != released.r, isShown) << module << ' ' << tag;
    root.removeSelf();
  }
}

TEST_F(MapLayouts, WindowsHoldTheirPieces) {
  for (const char* module : {"map.allianceView.tributeViewFabs", "map.academyView.academyViewFabs"}) {
    const Prefab window = gFabsMgr(module).create("createMsgView").at(_MW, _MH);
    const Prefab find = window.add(gFabsMgr(module).create("createMsgFind"));
    // Both groups hold a piece with the same tag, so the full path must lead to two different
    // nodes.
    EXPECT_NE(find["gTop/gSelectArea/img_168"], find["gTop/gSelectPlayer/img_168"]);
    EXPECT_FALSE(find.f("_btnArea"));
    walk(concat("tap _btnArea\nshot ", module, ".png"));
    window.removeSelf();
  }
}

}  // namespace
