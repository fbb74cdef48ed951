/*
 * Opens the player search bar with a chosen number of servers and checks its drop-down list: its
 * height, its movement and its fading. The list slides faster than it fades, so the timed checks
 * look at it while one has finished and the other has not.
 */
#include "cUI/prefab.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/shared/playerSearch/playerSearch.hpp"
#include "support/gameTest.hpp"

namespace {

class SearchBar : public GameTest {
 protected:
  SearchBar() { walk("login"); }

  // The fief's server picker: rows 48 high, the whole 490 from ten servers on, dropping in.
  Prefab open(int servers) const {
    // Servers are numbered from 1 without gaps, so the count also names the last one.
    std::vector<int64_t> areas;
    for (int area = 1; area <= servers; ++area) areas.push_back(area);
    const Prefab bar = stage()
                           .add(playerSearch::createSearchBar({.areas = areas,
                                                               .area = 1,
                                                               .areaRowHeight = 48,
                                                               .areaListHeight = 490,
                                                               .areaListFullFrom = 10,
                                                               .slidesAreas = true}))
                           .at(375, 300)
                           .as<Prefab>();
    return bar;
  }
};

TEST_F(SearchBar, TheServerListFitsItsServersUntilTenFillIt) {
  // Below ten the height is rows times 48: 3 give 144 and 9 give 432. Ten would need 480 but
  // already take the full 490, and 12 scroll within it.
  for (const auto& [servers, height] : {std::pair{3, 144.0}, {9, 432.0}, {10, 490.0}, {12, 490.0}}) {
    const Prefab bar = open(servers);
    EXPECT_EQ(bar.scroll("_gAreas/_areaScroll").height(), height) << servers;
    EXPECT_EQ(bar["_gAreas/imgFrame"].height(), height) << servers;
    bar.removeSelf();
  }
}

TEST_F(SearchBar, TheServerListDropsInAndLiftsAwayFading) {
  const Prefab bar = open(12);
  const Node table = bar["_gAreas"];
  const ScrollView list = bar.scroll("_gAreas/_areaScroll");
  walk("tap _btnDrop");
  EXPECT_TRUE(table.isVisible());
  // 25 points every 20 ms from 250 above its place, while it fades in over half a second.
  walk("wait 100");
  // After 100 ms five steps have covered 125 of the 250. The margins allow for the frames that the
  // tap itself takes.
  EXPECT_NEAR(list.getContentPosition().y, -125, 50);
  EXPECT_NEAR(table.alpha(), 0.25, 0.1);
  walk("wait 150");
  // Ten steps bring the list to its place at about 200 ms, when the fade is not yet half done.
  EXPECT_EQ(list.getContentPosition().y, 0);
  EXPECT_LT(table.alpha(), 1);
  walk("wait 300\nshot fief-servers-open.png");
  EXPECT_EQ(table.alpha(), 1);

  walk("tap _btnDrop\nwait 300");
  EXPECT_TRUE(table.isVisible()) << "still fading";
  // Closing mirrors this: the list is back at -250 while the table is still visible, and it is
  // hidden only when the fade ends.
  EXPECT_EQ(list.getContentPosition().y, -250);
  walk("wait 300");
  EXPECT_FALSE(table.isVisible());

  // Opened again it shows the servers from the first; a choice closes it at once.
  walk("tap _btnDrop\nwait 600\nexpect text \"10区\"\ntap \"3区\"");
  EXPECT_FALSE(table.isVisible());
  walk("tap _btnDrop\nwait 600");
  EXPECT_TRUE(table.isVisible());
  // The choice hid the table without a fade, and the next opening must still end fully opaque.
  EXPECT_EQ(table.alpha(), 1);
}

}  // namespace
