/*
 * Checks how touches find their target and what lists, fields and controls make of them. Touches
 * are driven by hand through drive and input, and listeners write into heard, so the order in
 * which nodes are reached can be read as text. Later objects lie above earlier ones, and a touch
 * goes on to the next node until a listener consumes it or one takes the focus. The scrolling
 * tests depend on the time between phases, so their waits and durations are part of what is
 * checked.
 */
#include "platform/input/input.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/textField.hpp"
#include "platform/scroll/tableView.hpp"
#include "support/gameTest.hpp"

namespace {

using enum Touch::Phase;

class Input : public GameTest {
 protected:
  Node listening(Node node, const std::string& name, bool consumes) {
    // Only the start of a touch is written down, so a tap leaves one name for each node it
    // reaches. The name and the flag are copied because the listener outlives this call.
    return node.onTouch([=, this](const Touch& touch) {
      if (touch.phase == began) heard += name;
      return consumes;
    });
  }

  std::string heardAt(Point point) {
    drive::tapAt(point);
    // Empties the record as it is read, so that each tap is judged on its own.
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(Input, ATouchPassesDownUntilConsumed) {
  listening(newRect(100, 100), "a", true);
  listening(newRect(100, 100).setAlpha(0.01), "b", true);
  const Node group = listening(newGroup(), "g", false);
  listening(group.add(newRect(100, 100)), "c", false);
  listening(newRect(100, 100).hide(), "hidden", true);
  // The child comes before its group, and the group before what lies below. The almost transparent
  // b still takes the touch and keeps it from a, while the hidden node is skipped. The edge at 50
  // belongs to the rectangle.
  EXPECT_EQ(heardAt({50, 0}), "cgb");
  EXPECT_EQ(heardAt({51, 0}), "");
}

TEST_F(Input, ContainersAndMasksBoundTouches) {
  listening(newContainer(20, 20).at(100, 100).add(newRect(100, 100)), "c", true);
  listening(newRect(100, 100).at(300, 100).setMask("samples/mask.png"), "m", true);
  EXPECT_EQ(heardAt({105, 105}) + heardAt({310, 110}), "cm");
  // These points lie within the 100 by 100 rectangles, but outside the container or the mask that
  // bounds them.
  EXPECT_EQ(heardAt({115, 100}) + heardAt({327, 127}) + heardAt({340, 100}), "");
}

TEST_F(Input, FocusCapturesTheRestOfATouch) {
  const Node holder = newRect(10, 10);
  int phases = 0;
  holder.onTouch([&] {
    input::setFocus(holder);
    return ++phases > 0;
  });
  input::touch(began, {});
  input::touch(moved, {500, 500});
  input::touch(ended, {500, 500});
  drive::tapAt({500, 500});
  // One call each for began, moved and ended, although the last two lie far outside the node. The
  // focus ends with the touch, so the tap afterwards is not counted.
  EXPECT_EQ(phases, 3);
}

TEST_F(Input, AReleaseMayCloseItsDialogAndTheTapReachesNeitherWhatWasUnderItNorWhatItOpened) {
  const auto tapped = [this] { return !(heard += "tap").empty(); };
  newRect(100, 100).onTap(tapped);
  const Node dialog = newGroup();
  dialog.add(newRect(100, 100)).onTouch([=](const Touch& touch) {
    if (touch.phase != ended) return true;
    // The old dialog goes and a new node opens in its place while the release is still being
    // handled. Neither that node nor the one underneath may take this release for a tap, but both
    // are there for the next one.
    dialog.removeSelf();
    newRect(100, 100).onTap(tapped);
    return true;
  });
  EXPECT_EQ(heardAt({}), "");
  EXPECT_EQ(heardAt({}), "tap");
}

TEST_F(Input, AFieldTakesComposedTextAndGivesUpTheKeyboardOnATouchElsewhere) {
  const TextField field = newTextField({.width = 200, .height = 40}).at(100, 100);
  drive::tapAt({100, 100});
  textEntry::compose("daren");
  // Shortens the text still being composed. The typed characters then replace the composition, so
  // none of its letters stay in the field.
  textEntry::eraseLast();
  textEntry::type("大人们");
  // Takes away a whole character, not one byte of it.
  textEntry::eraseLast();
  drive::tapAt({500, 500});
  textEntry::type("x");
  EXPECT_EQ(field.text(), "大人");
}

TEST_F(Input, ASecureFieldShowsOneStarForEachCharacterAlsoWhileItIsComposed) {
  const TextField field = newTextField({.width = 200, .height = 40, .isSecure = true});
  field.takeKeyboard();
  textEntry::type("大人1");
  textEntry::compose("ab");
  // Three typed characters and two still being composed make five stars.
  EXPECT_TRUE(std::ranges::any_of(field.children(), [](Node child) { return child.text() == "*****"; }));
}

TEST_F(Input, AListFlingsStopsAtItsEndAndSpringsBack) {
  const ScrollView list =
      newScrollView({.width = 200, .height = 400, .bottomPadding = 20, .horizontalScrollDisabled = true})
          .at(100, 200);
  list.add(newRect(200, 1000)).setAnchor(0, 0);
  drive::drag({100, 300}, {150, 200}, 100ms);
  drive::wait(1s);
  EXPECT_EQ(list.getContentPosition(), (Point{0, -100}));
  drive::drag({100, 390}, {100, 10});
  drive::wait(3s);
  // The fling stops at 400 − 1000 − 20 = −620, where the bottom padding has just come into view.
  EXPECT_EQ(list.getContentPosition(), (Point{0, -620}));
  input::touch(began, {100, 300});
  input::touch(moved, {100, 200});
  // Beyond the end the content follows at half the distance: 100 points of drag move it by 50. On
  // release it returns to −620.
  EXPECT_EQ(list.getContentPosition().y, -670);
  input::touch(ended, {100, 200});
  drive::wait(400ms);
  EXPECT_EQ(list.getContentPosition().y, -620);
}

TEST_F(Input, AFlickWithinOneFrameCountsAsAFrameLong) {
  const ScrollView list = newScrollView({.width = 200, .height = 400}).at(100, 200).setScrollHeight(5000);
  // All three phases fall into one frame, with no time between them to divide by. The speed is
  // taken as 20 points for that frame.
  input::touch(began, {100, 300});
  input::touch(moved, {100, 280});
  input::touch(ended, {100, 280});
  drive::wait(3s);
  // 20 points a frame, slowing by 0.972 until 0.5 are left.
  EXPECT_NEAR(list.getContentPosition().y, -20 - (20 - 0.5) / 0.028, 1);
}

TEST_F(Input, AScrollBarShowsOnlyOnRequestAndFollowsTheContent) {
  const auto barOf = [](bool hideScrollBar) {
    const ScrollView list = newScrollView({.width = 200, .height = 400, .hideScrollBar = hideScrollBar});
    list.at(100, 200).setScrollHeight(1600).jumpTo({0, -1200});
    // The front node is the topmost one at the list's right edge. If that is the list itself, no
    // bar lies over it.
    const Node hit = input::nodesAt({198, 399}).front();
    return hit == list ? Node() : hit;
  };
  EXPECT_FALSE(barOf(true));
  // A quarter of the content is in sight, so the bar is 100 long. At the end of the content it
  // covers 300 to 400.
  EXPECT_EQ(barOf(false).contentBounds().yMin, 300);
}

TEST_F(Input, AControlHandsItsDragToTheListThatCanFollowIt) {
  const ScrollView outer = newScrollView({.width = 200, .height = 400, .horizontalScrollDisabled = true})
                               .at(100, 200)
                               .setScrollHeight(900);
  const ScrollView inner =
      outer.add(newScrollView({.width = 200, .height = 200, .verticalScrollDisabled = true})).at(100, 300);
  const Node control = inner.add(newRect(600, 200)).setAnchor(0, 0);
  control.onTouch([&](const Touch& touch) {
    if (touch.phase == began) input::setFocus(control);
    // The inner list moves only sideways, so this upward drag has to pass over it to the outer
    // one. The control then hears a cancel instead of a release and does not take the drag for a
    // tap.
    if (touch.phase == moved) scroll::handOver(control, touch);
    if (touch.isOver()) heard += touch.phase == cancelled ? "cancelled" : "ended";
    return true;
  });
  drive::drag({100, 380}, {100, 260}, 100ms);
  EXPECT_EQ(heard, "cancelled");
  // 110 of the 120 points dragged: the first 10 do not move the list.
  EXPECT_EQ(outer.getContentPosition(), (Point{0, -110}));
  EXPECT_EQ(inner.getContentPosition(), Point{});
}

TEST_F(Input, AListOutlivesARowThatRemovesItsOwnParent) {
  const ScrollView list = newScrollView({.width = 200, .height = 400}).at(100, 200);
  // Removes the group that holds the list's content. The drag afterwards has to cope with a list
  // that has nothing left to move.
  list.add(newRect(200, 1000)).parent().removeSelf();
  drive::drag({100, 300}, {100, 200});
  EXPECT_EQ(list.numChildren(), 0);
}

TEST_F(Input, ATableHoldsOnlyTheRowsInSight) {
  std::vector<int> built;
  const TableView table = newTableView({.width = 200, .height = 250});
  table.onRowRender([&](Node, int index) { built.push_back(index); }).insertRows(10000, 100);
  table.scrollToIndex(10000);
  drive::runFrames(1);
  // A height of 250 shows three rows of 100, the last one cut off. Jumping to the end builds the
  // last three and none of the rows between.
  EXPECT_EQ(built, (std::vector{1, 2, 3, 9998, 9999, 10000}));
  EXPECT_EQ(table.numChildren(), 3);
  EXPECT_EQ(table.deleteAllRows().numChildren(), 0);
}

}  // namespace
