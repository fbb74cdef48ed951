/*
 * Drives the record panels of gNewUI and gUI through scripted taps and checks which texts are on
 * screen. The fixture holds the list and the options, which each test adjusts before it builds a
 * panel. Opening a panel runs checkMoreFunc, and the list handed to its callback is what the
 * opened panel shows.
 */
#include "gamelib/widgets/recordPanel.hpp"

#include "cUI/prefab.hpp"
#include "cUI/richText.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "support/gameTest.hpp"

namespace {

// Positions in an entry count from 1, so entry[1] is its text. A place that is open gets an empty
// group, and a place without a width falls back to 620.
Node createItem(const Value& entry, const RecordOptions::Place& place) {
  const Node item = newGroup();
  if (place.isOpen) return item;
  const Node text = cui::newRichText(entry[1].text(), {.size = 24, .width = place.width.value_or(620)});
  item.insertWithTag("txtMultiInfo", text.setAnchor(0, 0));
  return item;
}

class Records : public GameTest {
 protected:
  Value entries = Value::fromJson(R"([
    ["顾长风在华府后园寻寻觅觅，历经三笑之缘，终于抽中了秋香，可喜可贺", 0, "08:00", "08:30", 0, "09:00"],
    ["陆清和抽中了秋香", 0, "07:00"]])");
  // checkMoreFunc reads entries at the moment of the call, so a test can change the list between
  // two openings.
  RecordOptions options{.initData = entries,
                        .createItem = createItem,
                        .checkMoreFunc = [this](Fn<void(const Value&)> show) { show(entries); },
                        .isNewTextFormat = true};
};

TEST_F(Records, TheNewPanelFetchesAtEachOpeningAndClosesEitherWay) {
  options.timeIndex = 4;
  options.sTip = "上榜条件";
  gNewUI::createRecord(options);
  walk(R"(
    expect text "..."
    shot recordClosed.png
    tap _rectTap
    wait 300
    expect text "时间：08:30"
    expect text "上榜条件"
    shot recordOpen.png)");
  EXPECT_EQ(gUI::curSceneIndex(), 1012);
  walk("back\nwait 300\nexpect no text \"上榜条件\"\nexpect no text \"陆清和\"\nexpect text \"顾长风\"");
  entries = Value::list();
  walk(
      "tap _rectTap\nwait 300\nexpect no text \"顾长风\"\ntap _rectTap\nwait 300\nexpect text "
      "\"暂无流水信息\"");
  walk("expect no tag _btnOpen");
  EXPECT_NE(gUI::curSceneIndex(), 1012);
}

TEST_F(Records, TheBarCutsAMultiColourTextToItsFirstLine) {
  options.isNewTextFormat = false;
  options.createItem = [](const Value&, const RecordOptions::Place& place) {
    const Node item = newGroup();
    item.insertWithTag("txtMultiInfo",
                       cui::newMultiText({{"首行\n次行"}}, {.size = 24, .width = place.width.value_or(620)}));
    return item;
  };
  gNewUI::createRecord(options);
  walk("shot recordMultiColour.png\nexpect text \"首行\"\nexpect text \"...\"\nexpect no text \"次行\"");
}

TEST_F(Records, AListThatArrivesAfterClosingStaysDown) {
  // The callback is kept instead of called, which lets the test deliver the list by hand once back
  // has closed the panel.
  Fn<void(const Value&)> show;
  options.checkMoreFunc = [&](Fn<void(const Value&)> pending) { show = pending; };
  gNewUI::createRecord(options);
  walk("tap _rectTap\nback\nwait 300");
  show(entries);
  walk("wait 300\nexpect no text \"陆清和\"");
}

TEST_F(Records, TheOldPanelFindsTheTimeByTheEntrysLength) {
  // Without timeFlag the time is the last element: the sixth, 09:00, in the long entry and the
  // third, 07:00, in the short one. With the flag the long entry shows its third, 08:00.
  const RecordPanel panel = gUI::createRecord(options);
  walk(R"(
    expect text "...."
    tap _btnOpen
    wait 300
    expect text "时间：09:00"
    expect text "时间：07:00"
    shot oldRecordOpen.png)");
  panel.removeSelf();
  options.timeFlag = true;
  options.height = 70;
  gUI::createRecord(options).checkMore();
  walk("wait 300\nexpect text \"时间：08:00\"\nback\nwait 300\nexpect no text \"时间\"");
}

}  // namespace
