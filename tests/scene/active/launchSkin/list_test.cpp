/*
 * Drives the launch list without a display and checks that no portrait frame reaches into a
 * neighbour's card and that one tap on the go button sounds once. The fixture logs in and opens
 * the list, and both tests find their nodes by tag among what is on screen.
 */
#include "data/clientData.hpp"
#include "drive/headless.hpp"
#include "drive/screen.hpp"
#include "platform/audio/audio.hpp"
#include "platform/input/input.hpp"
#include "support/gameTest.hpp"

namespace {

class LaunchList : public GameTest {
 protected:
  LaunchList() { walk("login\ntap \"锦衣新裳\""); }

  static std::vector<Bounds> seen(std::string_view tag) {
    std::vector<Bounds> found;
    for (const drive::Sight& sight : drive::sights())
      if (sight.tag == tag) found.push_back(sight.seen);
    return found;
  }
};

// Each portrait frame stands higher than its card, so items spaced by the card alone overlap.
TEST_F(LaunchList, APortraitFrameCoversNoOtherCard) {
  walk("tap _rectTap");
  const std::vector<Bounds> frames = seen("imgFrame"), cards = seen("_imgBg");
  ASSERT_GE(frames.size(), 3U);
  for (const Bounds& frame : frames) {
    int covered = 0;
    for (const Bounds& card : cards)
      if (frame.intersection(card).height() > 0.5) ++covered;
    // A frame always meets its own card, so the right count is 1 and not 0.
    EXPECT_EQ(covered, 1) << frame.yMin << "-" << frame.yMax;
  }
}

TEST_F(LaunchList, TheGoButtonClicksOnce) {
  const std::string click = clientData::table("effectData")["button"].text();
  const Point at = seen("_btnGo").at(0).centre();
  input::touch(Touch::Phase::began, at);
  drive::runFrames(1);
  input::touch(Touch::Phase::ended, at);
  int clicks = 0;
  for (int frame = 0; frame < 3; ++frame) {
    int now = 0;
    for (int channel = 2; channel < audio::channelCount; ++channel)
      if (audio::playing(channel) == click) ++now;
    // The peak over three frames is kept, not a sum, as a click still playing in the next frame
    // would be counted twice.
    clicks = std::max(clicks, now);
    drive::runFrames(1);
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
