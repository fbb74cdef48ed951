/*
 * Opens the server list by taps and checks the sizes of the frame, the plate and the list it is
 * drawn with.
 */
#include "drive/screen.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "support/gameTest.hpp"

namespace {

using ArmyDetails = GameTest;

// The battlefield frame of 709 by 593 over a 660 by 500 plate, its list 640 by 475.
TEST_F(ArmyDetails, TheServersOpenInTheBattlefieldFrameOverItsPlate) {
  walk(R"(login
open active.raiseArmyView {"gotoTab": 1}
wait 300
tap 375 667
tap 375 667
wait 1000
tap 375 667
tap 375 667
wait 800
tap "参赛区服"
wait 400
expect text "1-12区")");
  OldBox box;
  // The box is found from the label on screen: the climb stops at the first ancestor that has a
  // "list" child. A box still unset afterwards means that the label or such an ancestor was not
  // found.
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text != "1-12区") continue;
    for (Node node = sight.node; node && !box; node = node.parent())
      if (node.f("list")) box = node.as<OldBox>();
  }
  ASSERT_TRUE(box);
  const ScrollView list = box.f("list").as<ScrollView>();
  EXPECT_EQ(Size(list.width(), list.height()), (Size{640, 475}));
  EXPECT_EQ(box.imgBg().width(), 709 + 15);
  bool hasPlate = false;
  for (const Node child : box.children())
    hasPlate = hasPlate || (child.width() == 660 && child.height() == 500);
  EXPECT_TRUE(hasPlate);
}

}  // namespace
