/*
 * Checks list filling, stepped work, scrolling and a countdown by running frames and reading what
 * has been built or reported so far. Row builders append their index to heard, and completion
 * appends a full stop, so "7." means that row 7 was built and then the work ended. afterFrames
 * returns and empties that string, which lets one test follow a fill batch by batch.
 */
#include "cUI/rowList.hpp"
#include "cUI/timing.hpp"
#include "support/gameTest.hpp"

namespace {

class Lists : public GameTest {
 protected:
  cui::RowList::Rows rows(int count, int delayRow = 0) {
    const auto build = [this](Node row, int index) {
      built.push_back(row);
      row.add(newRect(80, 30));
      heard += concat(index);
    };
    return {.rowNum = count, .rowHeight = 50, .createItemFunc = build, .delayRow = delayRow};
  }

  std::string afterFrames(int count) {
    drive::runFrames(count);
    return std::exchange(heard, "");
  }

  // This has to be declared before options, which copies it while the fixture is being
  // constructed.
  const Callback done = [this] { heard += "."; };
  const cui::RowList::Options options{.width = 200, .height = 120, .onComplete = done};
  std::vector<Node> built;
  std::string heard;
};

TEST_F(Lists, RowsComeInStepsUntilTheListGoesOrIsRefilled) {
  const cui::RowList list = cui::newDelayScrollView(options).setFuncAndRow(rows(7, 3));
  // With a step of three the first batch is built inside the call, before a frame has run; one
  // more batch follows on each frame.
  EXPECT_EQ(afterFrames(0), "123");
  EXPECT_EQ(afterFrames(1), "456");
  EXPECT_EQ(afterFrames(9), "7.");
  list.refresh().setFuncAndRow(rows(0, 3));
  EXPECT_EQ(afterFrames(9), "123.");
  // Without a step the rows are built at once and no completion is reported. Clearing and
  // refreshing afterwards does not build them again.
  list.setFuncAndRow(rows(2)).clearGroup().refresh();
  EXPECT_EQ(afterFrames(9), "12");
  // Removing the list drops the batches still waiting, so only the first pair is heard.
  list.setFuncAndRow(rows(9, 2)).removeSelf();
  EXPECT_EQ(afterFrames(9), "12");
}

TEST_F(Lists, RowsStandTheirHeightApart) {
  cui::RowList::Rows wanted = rows(4);
  wanted.topHeight = 10;
  const cui::RowList list = cui::newDelayScrollView(options).at(100, 60).setFuncAndRow(wanted);
  // The list's corner is at (0, 0). An 80 wide rect centred in 200 starts at x 60, and row n
  // starts at 10 + 50 * (n - 1), so the third is at 110.
  EXPECT_EQ(built[0].contentBounds(), Bounds::at(60, 10, 80, 30));
  EXPECT_EQ(built[2].contentBounds(), Bounds::at(60, 110, 80, 30));
  EXPECT_EQ(list.view().contentSize().height, 210);
}

TEST_F(Lists, ATableBuildsWhatIsInSightAndCanBeAppendedTo) {
  const cui::RowList list = cui::newDelayTableView(options).setFuncAndRow(rows(6));
  // Three rows of 50 are at least partly in sight in a height of 120.
  EXPECT_EQ(afterFrames(1), "123");
  cui::RowList::Rows more = rows(3);
  more.beginIndex = 2;
  more.isAllDelete = false;
  const TableView table = list.setFuncAndRow(more).view().as<TableView>();
  // Counting from 2 up to 3 adds two rows to the six that were kept.
  EXPECT_EQ(table.getNumRows(), 8);
  table.jumpTo(table.endPosition());
  // Eight rows are 400 high, so the end shows 280 to 400, which touches rows 6, 7 and 8. Appended
  // rows are built with their place in the table, not their place in the added batch.
  EXPECT_EQ(afterFrames(1), "678");
  list.setFuncAndRow(rows(50, 1)).setFuncAndRow(rows(2, 1));
  // The first 1 belongs to the fill of fifty, which the refill stops before its next step.
  EXPECT_EQ(afterFrames(60), "112.");
  EXPECT_EQ(table.getNumRows(), 2);
}

TEST_F(Lists, SteppedWorkCompletesOnTheStepThatFindsNothingLeft) {
  const auto note = [this](int item) { heard += concat(item); };
  gFunc::delayToFunc({.group = stage(), .delayFunc = note, .totalTimes = 3, .onComplete = done});
  // The first item is handled inside the call and one more on each frame. The third uses up the
  // work exactly, so completion waits for another step.
  EXPECT_EQ(afterFrames(2), "123");
  EXPECT_EQ(afterFrames(5), ".");
  gFunc::delayToFunc(
      {.group = stage(), .delayFunc = note, .totalTimes = 3, .doTimes = 2, .onComplete = done});
  // With two items a step, the second step finds only one left and completes straight away.
  EXPECT_EQ(afterFrames(1), "123.");
  gFunc::delayToFunc({.group = stage(), .delayFunc = note, .totalTimes = 3, .onComplete = done}).cancel();
  EXPECT_EQ(afterFrames(5), "1");
}

TEST_F(Lists, ScrollingToAnItem) {
  struct Case {
    double itemY;
    bool isToTop, isToDown;
    double position;
  };
  // The view shows 200 of 1000, so positions run from 0 to -800. Without a flag, the item at 500
  // needs 500 + 50 - 200 = 350 to come into sight. The item at 20 already is, so the view keeps
  // its starting -7, and completion is still reported.
  for (const Case& each : {Case{500, false, false, -350},
                           {500, true, false, -500},
                           {990, false, true, -800},
                           {20, false, false, -7}}) {
    const ScrollView view = newScrollView({.width = 200, .height = 200}).setScrollHeight(1000);
    view.jumpTo({0, -7});
    const Node item = view.add(newRect(50, 50)).at(0, each.itemY);
    gFunc::scrollToItem(
        {.view = view, .item = item, .isToTop = each.isToTop, .isToDown = each.isToDown, .onComplete = done});
    EXPECT_EQ(afterFrames(40), ".");
    EXPECT_EQ(view.getContentPosition().y, each.position);
  }
}

TEST_F(Lists, ACountdownShowsZeroForASecond) {
  const Text text = newText("");
  gFunc::displayCountdown({.txtObj = text, .iCountSeconds = 3, .onComplete = done});
  EXPECT_EQ(text.text(), "00:00:03");
  drive::wait(3900ms);
  // The zero stays up for its own second, so at 3.9 seconds nothing has been reported yet.
  EXPECT_EQ(text.text() + heard, "00:00:00");
  EXPECT_EQ(afterFrames(200), ".");
  // With no seconds given, completion is reported only if isCallback is set, so the two calls give
  // a single stop.
  gFunc::displayCountdown({.txtObj = text, .onComplete = done});
  gFunc::displayCountdown({.txtObj = text, .isCallback = true, .onComplete = done});
  EXPECT_EQ(afterFrames(200), ".");
}

}  // namespace
