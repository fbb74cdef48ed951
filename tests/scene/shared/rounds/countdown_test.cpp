/*
 * Checks how runCountdown words the time left, ends once, and stops with the node that owns it.
 * Each test starts a countdown through the fixture, lets time pass with wait commands, then reads
 * what the callbacks recorded.
 */
#include "scene/shared/rounds/countdown.hpp"
#include "support/gameTest.hpp"

namespace rounds {
namespace {

class RoundCountdown : public GameTest {
 protected:
  RoundCountdown() { walk("login"); }

  void start(int64_t left) {
    runCountdown({.owner = owner,
                  .countdown = {.counting = "淘汰倒计时：{1}", .left = left},
                  .write = [this](const std::string& text) { shown = text; },
                  .onEnd = [this] { ++ends; }});
  }

  Node owner = newGroup();
  std::string shown;
  int ends = 0;
};

TEST_F(RoundCountdown, EndsOnceAtItsSecondAndNeverShowsLessThanNothing) {
  start(3);
  EXPECT_EQ(shown, "淘汰倒计时：00:00:03");
  // At 2100 ms the third second is still running; the next wait brings the total to 3100, just
  // past the end.
  walk("wait 2100");
  EXPECT_EQ(ends, 0);
  walk("wait 1000");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shown, "淘汰倒计时：00:00:00");
  walk("wait 3000");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shown, "淘汰倒计时：00:00:00");
}

TEST_F(RoundCountdown, OneThatStartsSpentNeverEnds) {
  start(0);
  start(-5);
  walk("wait 3000");
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(shown, "淘汰倒计时：00:00:00");
}

TEST_F(RoundCountdown, StopsWithItsOwner) {
  start(2);
  owner.removeSelf();
  walk("wait 3000");
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace rounds
