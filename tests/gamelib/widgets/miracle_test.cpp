/*
 * Checks that the banner moves from 450 to 350 when told to, shows its text, and is gone 5500 ms
 * after it was made.
 */
#include "gamelib/widgets/miracle.hpp"

#include "support/gameTest.hpp"

using Miracle = GameTest;

TEST_F(Miracle, TellsItsBonusAndGoes) {
  walk("login");
  const Node banner = gUI::miracle(2, true);
  EXPECT_EQ(banner["_gPanel"].y(), 450);
  walk("wait 3200\nexpect text \"府上喜添麟儿\"\nshot miracle.png");
  EXPECT_EQ(banner["_gPanel"].y(), 350);
  walk("wait 2300");
  EXPECT_FALSE(banner);
  EXPECT_EQ(gUI::miracle(2)["_gPanel"].y(), 350);
  EXPECT_EQ(gUI::miracle(6)["_gPanel"].y(), 450);
}
