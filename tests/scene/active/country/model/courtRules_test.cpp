#include "scene/active/country/model/courtRules.hpp"

#include "support/gameTest.hpp"

namespace country {
namespace {

constexpr int64_t now = 1'000'000, hour = 3600;
constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();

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
      // A damaged time or period holds at the ends of time.
      {{0, least, 2, 12}, "1/2", {1, least + 12 * hour, 2, 12}},
      {{0, now - 10, 2, double(most / 1000)}, "1/2", {1, most, 2, double(most / 1000)}},
  };
  for (const RegainCase& each : cases) {
    EdictCounter counter = each.before;
    EXPECT_EQ(regainStep(counter, now), each.shown);
    EXPECT_EQ(counter.left, each.after.left);
    EXPECT_EQ(counter.regainAt, each.after.regainAt);
  }
}

TEST_F(Court, TheSliderSharesItsTrackAmongAllTheSteps) {
  const std::pair<double, int> fourSteps[] = {{-0.5, 1}, {0, 1},    {0.3, 1}, {0.5, 2},
                                              {0.74, 2}, {0.75, 3}, {1, 4},   {1.7, 4}};
  for (const auto& [value, step] : fourSteps) EXPECT_EQ(sliderStep(value, 4), step) << value;
  // More than ten steps are all reachable by dragging, and a thumb set to step i / n reads step i.
  EXPECT_EQ(sliderStep(1, 14), 14);
  EXPECT_EQ(sliderStep(12.0 / 14, 14), 12);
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
