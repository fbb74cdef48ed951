#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "support/gameTest.hpp"

namespace {

using StampSeal = GameTest;

// What waits for the stamp runs once: when it stands, or at once when a rebuilt strip takes it first.
TEST_F(StampSeal, RunsWhatWaitsOnceWhenItStandsOrGoesFirst) {
  const Node strip = newGroup(stage());
  int landed = 0;
  phaseStrip::sealStamp(strip, {565, 1260}, [&landed] { ++landed; });
  walk("wait 100");
  EXPECT_EQ(landed, 0);
  walk("wait 300");
  EXPECT_EQ(landed, 1);
  strip.removeChildren();
  walk("wait 100");
  EXPECT_EQ(landed, 1);

  phaseStrip::sealStamp(strip, {565, 1260}, [&landed] { ++landed; });
  walk("wait 100");
  strip.removeChildren();
  EXPECT_EQ(landed, 2);
  walk("wait 500");
  EXPECT_EQ(landed, 2);
}

}  // namespace
