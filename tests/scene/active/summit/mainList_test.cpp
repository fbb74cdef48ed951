/*
 * Scrolls the summit's rank list away from the top, switches tabs and checks that the list is back
 * at its first row.
 */
#include "cUI/rowList.hpp"
#include "drive/screen.hpp"
#include "platform/scroll/scrollView.hpp"
#include "support/gameTest.hpp"

namespace {

// Returns an empty view when no visible list is found, which the caller must check before
// scrolling.
ScrollView rankList() {
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == "_list" && sight.node.isVisible()) return sight.node.as<cui::RowList>().view();
  return {};
}

class SummitMainList : public GameTest {
 protected:
  SummitMainList() { walk("login\nopen active.summitView\nwait 500"); }
};

// Each tab shows its list from the first row, however far the other was scrolled.
TEST_F(SummitMainList, ATabStartsAtItsFirstRow) {
  const ScrollView list = rankList();
  ASSERT_TRUE(list);
  // The second tab goes first because the first is already open. One view handle serves both
  // rounds, so an offset left by the other tab would show.
  for (const char* tab : {"_btnTab2", "_btnTab1"}) {
    list.jumpTo({0, -100});
    ASSERT_NE(list.getContentPosition().y, 0) << "the stand-in's list is too short to scroll";
    walk(concat("tap ", tab, "\nwait 600"));
    EXPECT_EQ(list.getContentPosition().y, 0) << tab;
  }
}

}  // namespace
