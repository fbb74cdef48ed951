#include "drive/screen.hpp"
#include "support/gameTest.hpp"

namespace {

class LaunchList : public GameTest {};

// Each portrait frame stands higher than its card, so items spaced by the card alone overlap.
TEST_F(LaunchList, APortraitFrameCoversNoOtherCard) {
  walk("login\ntap \"锦衣新裳\"\ntap _rectTap");
  std::vector<Bounds> frames, cards;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == "img_30") frames.push_back(sight.seen);
    if (sight.tag == "_imgBg") cards.push_back(sight.seen);
  }
  ASSERT_GE(frames.size(), 3U);
  for (const Bounds& frame : frames) {
    int covered = 0;
    for (const Bounds& card : cards)
      if (frame.intersection(card).height() > 0.5) ++covered;
    EXPECT_EQ(covered, 1) << frame.yMin << "-" << frame.yMax;
  }
}

}  // namespace
