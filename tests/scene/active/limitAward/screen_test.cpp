/*
 * Checks the countdowns, the one-key claim and the sizes used by the goal event screen, without
 * opening it. countdownOf gives the label and seconds of the phase a run is in, or nothing once it
 * is over, while rowClockOf still has a label to show after the end. Heights and award places
 * follow from the number of awards alone. Only the award table needs the game fixture; the other
 * tests pass in what they depend on, the current time included.
 */
#include <gtest/gtest.h>

#include "gamelib/awards/rewardView.hpp"
#include "scene/active/limitAward/goalPanels.hpp"
#include "scene/active/limitAward/goalRules.hpp"
#include "support/gameTest.hpp"

namespace limitAward {
namespace {

TEST(GoalScreen, TheRowCountsDownToEachPhaseEndAndThenNothing) {
  const ActivityTime run{.aStart = 100, .aEnd = 200, .iEnd = 260};
  struct Case {
    int64_t now;
    std::optional<std::pair<std::string, int64_t>> shown;
  };
  // A boundary second belongs to the phase it begins: at 199 one second of play is left, at 200
  // the 60 seconds of claiming start, and at 260 there is nothing to count.
  const Case cases[] = {{40, {{"活动开始倒计时：", 60}}}, {100, {{"活动结束倒计时：", 100}}},
                        {199, {{"活动结束倒计时：", 1}}}, {200, {{"领奖倒计时：", 60}}},
                        {259, {{"领奖倒计时：", 1}}},     {260, std::nullopt}};
  for (const Case& c : cases) {
    const auto countdown = countdownOf(run, c.now);
    ASSERT_EQ(countdown.has_value(), c.shown.has_value()) << c.now;
    // Presence was asserted equal above, so a countdown in hand means that the expected pair
    // exists too and can be dereferenced.
    if (countdown) EXPECT_EQ(std::pair(countdown->label, countdown->seconds), *c.shown) << c.now;
  }
}

// Past the claims the row shows no time left under the label that counted last, and can no longer be entered.
TEST(GoalScreen, AnEndedRowKeepsItsLastLabelAtZero) {
  const ActivityTime run{.aStart = 100, .aEnd = 200, .iEnd = 260};
  // The row at 900 checks that the seconds stay at 0 and do not run on to 260 - 900 = -640.
  const std::tuple<int64_t, std::string, int64_t, bool> cases[] = {
      {259, "领奖倒计时：", 1, true}, {260, "领奖倒计时：", 0, false}, {900, "领奖倒计时：", 0, false}};
  for (const auto& [now, label, seconds, isLive] : cases) {
    const RowClock clock = rowClockOf(run, now);
    EXPECT_EQ(std::tuple(clock.label, clock.seconds, clock.isLive), std::tuple(label, seconds, isLive))
        << now;
  }
}

// The settlement is already claiming time, and the preview still counts down to play.
TEST(GoalScreen, TheSettlementCountsDownTheClaimsAndThePreviewThePlay) {
  const ActivityTime run{.iStart = 50, .aStart = 100, .aEnd = 200, .computeTime = 30, .iEnd = 260};
  // At 49, before the preview, the count already aims at the start of play: 100 - 49 = 51. The
  // settlement ends at 230, but the count passes from 31 to 30 without a jump, as it runs to iEnd
  // on both sides.
  const std::pair<int64_t, std::pair<std::string, int64_t>> cases[] = {{49, {"活动开始倒计时：", 51}},
                                                                       {50, {"活动开始倒计时：", 50}},
                                                                       {200, {"领奖倒计时：", 60}},
                                                                       {229, {"领奖倒计时：", 31}},
                                                                       {230, {"领奖倒计时：", 30}}};
  for (const auto& [now, shown] : cases) {
    const auto countdown = countdownOf(run, now);
    ASSERT_TRUE(countdown) << now;
    EXPECT_EQ(std::pair(countdown->label, countdown->seconds), shown) << now;
  }
  EXPECT_FALSE(countdownOf(run, 260));
  // A settlement that outlasts the claims does not lengthen them.
  const ActivityTime late{.iStart = 50, .aStart = 100, .aEnd = 200, .computeTime = 100, .iEnd = 260};
  // The settlement would last until 300, yet the count is 260 - 259 = 1.
  EXPECT_EQ(countdownOf(late, 259)->seconds, 1);
  for (const int64_t now : {260, 299, 300}) EXPECT_FALSE(countdownOf(late, now)) << now;
}

TEST(GoalScreen, TheOneKeyClaimOpensByOfficeOrByVipWhenAVipLevelIsSet) {
  struct Case {
    bool isOn;
    int vipNeeded, officeLV, vipLV;
    bool isUnlocked;
    std::string hint;
  };
  // Either way is enough alone: office 9 with VIP 0, or VIP 3 with office 2. A vipNeeded of 0
  // switches the VIP way off instead of letting everyone through, so VIP 15 stays locked and the
  // hint leaves VIP out. With isOn false the claim is locked and no hint is given.
  const Case cases[] = {
      {true, 3, 9, 0, true, ""},
      {true, 3, 2, 3, true, ""},
      {true, 3, 2, 2, false, "*官品达到知府或VIP≥3解锁一键领取"},
      {true, 0, 2, 15, false, "*官品达到知府解锁一键领取"},
      {true, 0, 9, 0, true, ""},
      {false, 3, 2, 2, false, ""},
  };
  for (const Case& c : cases) {
    const OneKeyAccess access = oneKeyAccess({.isOn = c.isOn,
                                              .vipNeeded = c.vipNeeded,
                                              .officeNeeded = 9,
                                              .officeLV = c.officeLV,
                                              .vipLV = c.vipLV,
                                              .officeName = "知府"});
    EXPECT_EQ(access.isUnlocked, c.isUnlocked) << c.vipNeeded << " " << c.officeLV << " " << c.vipLV;
    EXPECT_EQ(access.hint, c.hint) << c.vipNeeded << " " << c.officeLV << " " << c.vipLV;
  }
}

TEST(GoalScreen, FramesGrowARowAtATime) {
  using Height = gUI::RewardViewOptions::Height;
  // A tier: 270 for up to five awards, 135 more for each further five.
  EXPECT_EQ(tierHeight(1), 270);
  EXPECT_EQ(tierHeight(5), 270);
  // The sixth award opens a second row: 270 + 135 = 405.
  EXPECT_EQ(tierHeight(6), 405);
  EXPECT_EQ(tierHeight(11), 540);
  // The result popup: 320 + 150 x floor((n - 1) / 4); the play view's: 150 x ceil(n / 4) + 300, at least 500.
  EXPECT_EQ(gUI::rewardViewHeight(1, Height::extraRows), 320);
  EXPECT_EQ(gUI::rewardViewHeight(4, Height::extraRows), 320);
  // These popups hold four a row, so the fifth award adds one: 320 + 150 = 470.
  EXPECT_EQ(gUI::rewardViewHeight(5, Height::extraRows), 470);
  EXPECT_EQ(gUI::rewardViewHeight(9, Height::extraRows), 620);
  // One row would come to 150 + 300 = 450, which the minimum lifts to 500.
  EXPECT_EQ(gUI::rewardViewHeight(1, Height::allRows), 500);
  EXPECT_EQ(gUI::rewardViewHeight(8, Height::allRows), 600);
  EXPECT_EQ(gUI::rewardViewHeight(9, Height::allRows), 750);
}

class TierAwards : public GameTest {};

// Five a line, 125 apart and lines 112 apart, the line filled with empty frames and every award glowing.
TEST_F(TierAwards, StandInTheSharedTableCentredOnTheRow) {
  const gUI::AwardGrid grid = createTierAwards(Awards(6, Award::prop(1)));
  const std::vector<gUI::AwardIcon> icons = grid.icons();
  // Six awards take two lines of five, so four empty frames fill the second.
  ASSERT_EQ(icons.size(), 10);
  // An icon's position is relative to the table, so the table's own is added to get its place on
  // the row.
  const auto place = [grid](gUI::AwardIcon icon) { return grid.position() + icon.position(); };
  // Five columns 125 apart and centred on 0 run from -250 to 250.
  EXPECT_EQ(place(icons[0]), (Point{-250, 0}));
  EXPECT_EQ(place(icons[2]), (Point{0, 0}));
  EXPECT_EQ(place(icons[4]), (Point{250, 0}));
  EXPECT_EQ(place(icons[5]), (Point{-250, 112}));
  // Icon 5 is the sixth and last award; icon 6 is the first empty frame and has no glow.
  EXPECT_TRUE(icons[5].glow());
  EXPECT_FALSE(icons[6].glow());
  // Exactly five awards fill one line and must not add an empty second one.
  EXPECT_EQ(createTierAwards(Awards(5, Award::prop(1))).icons().size(), 5);
}

}  // namespace
}  // namespace limitAward
