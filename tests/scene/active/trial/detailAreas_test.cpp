/*
 * Opens the cross-server case's details, taps through to the list of servers and measures the
 * popup that holds it. The walk checks the texts; the code after it finds the popup's node from
 * the text it shows.
 */
#include "drive/screen.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "support/gameTest.hpp"

namespace {

using CourtDetails = GameTest;

TEST_F(CourtDetails, TheServersOfTheCrossServerCaseOpenInTheBattlefieldFrame) {
  walk(R"(login
          open active.trialView {"openType": 423}
          tap 375 667
          tap 375 667
          wait 600
          expect text "1区、2区、3区、4区..."
          expect no text "4区...区"
          tap "参赛区服"
          wait 400
          expect text "1-8区"
          shot trial-details-servers.png)");
  OldBox box;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text != "1-8区") continue;
    // Climbs from the text to its nearest ancestor with a "list" field. Once a box is found the
    // loop no longer runs, so the first match stays.
    for (Node node = sight.node; node && !box; node = node.parent()) {
      if (node.f("list")) box = node.as<OldBox>();
    }
  }
  ASSERT_TRUE(box);
  const ScrollView list = box.f("list").as<ScrollView>();
  EXPECT_EQ(Size(list.width(), list.height()), (Size{640, 475}));
  EXPECT_EQ(box.imgBg().width(), 709 + 15);
  bool hasPlate = false;
  // The plate is known only by its size, 660 by 500.
  for (const Node child : box.children())
    hasPlate = hasPlate || (child.width() == 660 && child.height() == 500);
  EXPECT_TRUE(hasPlate);
  walk("tap btnClose\nwait 400\nexpect no text \"1-8区\"");
}

}  // namespace
