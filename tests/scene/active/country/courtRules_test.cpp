#include "scene/active/country/courtRules.hpp"

#include "support/gameTest.hpp"

namespace country {
namespace {

constexpr int64_t now = 1'000'000, hour = 3600;

struct RegainCase {
  EdictCounter before;
  std::string shown;
  EdictCounter after;
};

class Court : public GameTest {};

TEST_F(Court, ARegainStepCountsDownRegainsOneIssueOrKeepsTheCount) {
  const RegainCase cases[] = {
      // None left and one on its way: the countdown.
      {{0, now + 65, 2, 12}, "00:01:05", {0, now + 65, 2, 12}},
      // None left and the regain already past: one back, the next a period after the old time.
      {{0, now - 10, 2, 12}, "1/2", {1, now - 10 + 12 * hour, 2, 12}},
      // Some left and one on its way: nothing changes.
      {{1, now + 65, 2, 12}, "", {1, now + 65, 2, 12}},
      // Already full: nothing is regained past the maximum.
      {{2, now - 10, 2, 12}, "", {2, now - 10, 2, 12}},
  };
  for (const RegainCase& each : cases) {
    EdictCounter counter = each.before;
    EXPECT_EQ(regainStep(counter, now), each.shown);
    EXPECT_EQ(counter.left, each.after.left);
    EXPECT_EQ(counter.regainAt, each.after.regainAt);
  }
}

TEST_F(Court, TheSliderTakesTenPositionsClampedToTheSteps) {
  const std::pair<double, int> fourSteps[] = {{-0.5, 1}, {0, 1}, {0.15, 1}, {0.2, 2}, {0.39, 3}, {0.4, 4}, {1, 4}, {1.7, 4}};
  for (const auto& [value, step] : fourSteps) EXPECT_EQ(sliderStep(value, 4), step) << value;
  // Above ten steps the slider reaches the tenth at most.
  EXPECT_EQ(sliderStep(1, 14), 10);
}

TEST_F(Court, AnAnswerLineNamesTheMemberAndHisTributeOrHisRefusal) {
  const AnswerLine paid = answerLine({Value(7), "沈听雨", 2, Value(), 1}, 3, "5000");
  EXPECT_EQ(paid.text, "成员沈听雨(2区)上贡银两+5000");
  EXPECT_FALSE(paid.isRefusal);
  const AnswerLine refused = answerLine({Value(7), "沈听雨", 2, Value(), 2}, 3, "5000");
  EXPECT_EQ(refused.text, "成员沈听雨(2区)抗旨拒不上贡");
  EXPECT_TRUE(refused.isRefusal);
}

}  // namespace
}  // namespace country
