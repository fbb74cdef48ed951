#include "drive/screen.hpp"
#include "platform/display/image.hpp"
#include "support/gameTest.hpp"

namespace refute {
namespace {

using DebateVisits = GameTest;

// The one visible node of that tag, the frontmost.
Node shown(std::string_view tag) {
  Node found;
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) found = sight.node;
  return found;
}

// In the battlefield frame, both lists stand on a backing of 680 by 880 in tables of 660 by 860.
TEST_F(DebateVisits, TheRecordsStandInTheBattlefieldFrameWithTheirOwnLists) {
  walk(R"(login
open active.refuteView
wait 1500
tap "战况"
wait 1500
tap "备战"
wait 1000
clock +7200
wait 2500
tap "出使记录"
wait 1500
expect text "苏星河（41507）【精英】")");
  EXPECT_EQ(shown("imgBg").as<Image>().filePath(), "assets/image/scene/battlefield/bg/bigBg.png");
  for (const char* tab : {"防守消息", "仇人"}) {
    walk(std::string("tap \"") + tab + "\"\nwait 800");
    EXPECT_EQ(shown("_imgPanel").width(), 680) << tab;
    EXPECT_EQ(shown("_imgPanel").height(), 880) << tab;
    EXPECT_EQ(shown("_list").width(), 660) << tab;
    EXPECT_EQ(shown("_list").height(), 860) << tab;
  }
}

}  // namespace
}  // namespace refute
