/*
 * Checks a count chosen with two buttons and a slider, and how a slider's fraction becomes a
 * count. The fixture builds the control on the stage and collects each reported count in `shown`.
 */
#include "gamelib/widgets/countControl.hpp"

#include "cUI/cui.hpp"
#include "support/gameTest.hpp"

namespace {

class Counts : public GameTest {
 protected:
  // A control over `most`; every count it reports is kept.
  const gUI::CountControl& make(int64_t most) {
    const Node holder = stage().add(newGroup());
    minus = holder.add(newRect(40, 40)).at(100, 600);
    plus = holder.add(newRect(40, 40)).at(650, 600);
    // The holder owns the control, so the returned reference is good for as long as the holder
    // stands.
    return holder.own<gUI::CountControl>(
        gUI::CountControlOptions{.sliderHolder = holder.add(newGroup()).at(375, 600),
                                 .minus = minus,
                                 .plus = plus,
                                 .most = most,
                                 .onChange = [this](int64_t count) { shown.push_back(count); }});
  }

  Node minus, plus;
  std::vector<int64_t> shown;
};

TEST_F(Counts, AControlOverNothingStandsAtZero) {
  const gUI::CountControl& counter = make(0);
  walk("tap 650 600\ntap 100 600");
  EXPECT_EQ(counter.count(), 0);
  // One report comes from creating the control and one from each tap, even though nothing changes.
  EXPECT_EQ(shown, std::vector<int64_t>(3, 0));
}

TEST_F(Counts, ButtonsStepWithinOneToTheMost) {
  const gUI::CountControl& counter = make(2);
  walk("tap 100 600\ntap 650 600\ntap 650 600");
  EXPECT_EQ(counter.count(), 2);
  EXPECT_EQ(shown, (std::vector<int64_t>{1, 1, 2, 2}));
  EXPECT_EQ(gUI::countAt(1, 12), 12);
  EXPECT_EQ(gUI::countAt(0, 12), 1);
  // Fractions are rounded up, with 1 as the least: 0.5 of 12 is exactly 6, while 0.51 gives 6.12
  // and so 7.
  EXPECT_EQ(gUI::countAt(0.5, 12), 6);
  EXPECT_EQ(gUI::countAt(0.51, 12), 7);
}

}  // namespace
