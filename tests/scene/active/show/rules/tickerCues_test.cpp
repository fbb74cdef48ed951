#include <gtest/gtest.h>

#include "scene/active/show/rules/tickerCues.hpp"

namespace show {
namespace {

// The positions of a pass at which the cues fire.
std::vector<double> firings(TickerCues& cues, double from, double to) {
  std::vector<double> fired;
  for (double x = from; x >= to; --x)
    if (cues.reached(x)) fired.push_back(x);
  return fired;
}

// A notice whose left edge stands at x on the line is greeted once the line has moved floor(x - 749) to the
// left: one at the pen's start on the first move. Each is greeted once a pass, and again after the line has
// come round.
TEST(ShowTickerCues, GreetEachMarkedNoticeAsItComesInOnceAPass) {
  TickerCues cues(750);
  cues.mark(750);
  cues.mark(1320.5);
  using Xs = std::vector<double>;
  EXPECT_EQ(firings(cues, -1, -1900), (Xs{-1, -571}));
  EXPECT_FALSE(cues.reached(0)) << "come round";
  EXPECT_EQ(firings(cues, -1, -600), (Xs{-1, -571}));

  // A move that skips a position still greets the notice, once.
  TickerCues skipping(750);
  skipping.mark(800);
  EXPECT_FALSE(skipping.reached(-50));
  EXPECT_TRUE(skipping.reached(-53));
  EXPECT_FALSE(skipping.reached(-54));

  TickerCues none(750);
  EXPECT_TRUE(firings(none, -1, -2000).empty());
}

}  // namespace
}  // namespace show
