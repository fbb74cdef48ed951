/*
 * Opens the list of participating servers from the race's screen and checks the size of the list,
 * its box and its plate.
 */
#include "drive/screen.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "support/gameTest.hpp"

namespace {

using RaceServers = GameTest;

TEST_F(RaceServers, TheWholeListOpensInTheBattlefieldFrameWithItsPlate) {
  walk(R"(login
          open active.areaHorseRaceView
          wait 300
          tap "参赛区服"
          wait 500
          expect text "44、47、")");
  OldBox box;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text.find("44、47、") == std::string::npos) continue;
    // Climbs from the found text to the nearest ancestor with a list field, which is the box
    // itself.
    for (Node node = sight.node; node && !box; node = node.parent()) {
      if (node.f("list")) box = node.as<OldBox>();
    }
  }
  ASSERT_TRUE(box);
  const ScrollView list = box.f("list").as<ScrollView>();
  EXPECT_EQ(Size(list.width(), list.height()), (Size{640, 475}));
  EXPECT_EQ(box.imgBg().width(), 709 + 15);
  bool hasPlate = false;
  // The plate is recognised by its size alone.
  for (const Node child : box.children())
    hasPlate = hasPlate || (child.width() == 660 && child.height() == 500);
  EXPECT_TRUE(hasPlate);
}

}  // namespace
