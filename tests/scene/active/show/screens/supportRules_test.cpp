/*
 * Checks the support, store and claim helpers as plain functions: values go in, the returned value
 * is compared, and no login or screen is needed. Two of the tests loop over a table of cases, so a
 * new boundary is one more row there. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "scene/active/show/model/rules.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/chance.hpp"
#include "scene/active/show/screens/claimPopup.hpp"

namespace show {
namespace {

TEST(ShowSupport, ARestrictedPlayerSupportsOnlyWithinTheRankLimit) {
  const struct {
    int flag;
    int64_t rank;
    bool expected;
  } cases[] = {
      {1, 0, true},  {4, 0, true},                     // no limit, or the VIP level lifts it
      {2, 36, true}, {2, 100, true}, {2, 101, false},  // the limit is 100
      {3, 0, false}, {3, 1, true},                     // 0 is not ranked
  };
  // The rank counts under flags 2 and 3, while flags 1 and 4 pass even a rank of 0. Flag and rank
  // are printed because a failure in any row reports the same source line.
  for (const auto& c : cases)
    EXPECT_EQ(canSupport(c.flag, c.rank, 100), c.expected) << c.flag << " " << c.rank;
}

// The held count is capped at five before it multiplies the score: 200 with nine held gives 200 *
// 5 = 1000. With false as the last argument the count is left out and the score comes back as it
// is.
TEST(ShowSupport, TheScoreLineCountsAtMostFiveHeldProps) {
  EXPECT_EQ(nextSupportScore(200, 3, true), 600) << "five-fold with three held";
  EXPECT_EQ(nextSupportScore(200, 9, true), 1000);
  EXPECT_EQ(nextSupportScore(200, 9, false), 200);
  // Half of INT64_MAX times five does not fit in an int64_t, and signed overflow is undefined, so
  // the product has to stop at the limit. The next check covers the same at the negative end.
  EXPECT_EQ(nextSupportScore(INT64_MAX / 2, 9, true), INT64_MAX) << "a damaged prop score holds at the top";
  EXPECT_EQ(nextSupportScore(INT64_MIN, 2, true), INT64_MIN);
  EXPECT_EQ(nextSupportScore(200, 0, true), 0) << "no prop";
}

// The link decides only while none is held: "6002" leads to buying at 0 but to picking at 3.
TEST(ShowStore, APropNotHeldLeadsToWhereItIsGot) {
  EXPECT_EQ(storeAction(0, "6002"), StoreAction::buy);
  EXPECT_EQ(storeAction(0, "5001"), StoreAction::obtain);
  EXPECT_EQ(storeAction(0, ""), StoreAction::pick) << "no link: it can still be picked";
  EXPECT_EQ(storeAction(3, "6002"), StoreAction::pick);
}

TEST(ShowClaim, TheCaptionFollowsTheOutcomeKindOrTheRank) {
  const struct {
    ClaimCaption caption;
    const char* expected;
  } cases[] = {
      {{AwardKind::selection, 1, "皇后"}, "领取中选（必中）皇后奖励"},
      {{AwardKind::selection, 2, "皇后"}, "领取中选（随中）皇后奖励"},
      {{AwardKind::selection, 3, "皇后"}, "领取落选皇后奖励"},
      {{AwardKind::selection, 4, "皇后"}, ""},
      {{AwardKind::chanceRank, 0, "", 7}, "恭喜大人夺得排行第7名"},
  };
  // A selection kind of 4 gives an empty caption rather than one of the three known texts, and the
  // rank caption is built without a title.
  for (const auto& c : cases) EXPECT_EQ(claimCaption(c.caption), c.expected);
}

// Rounded to two decimals, 0.004 would read 0.00%, so the text states the bound instead.
TEST(ShowClaim, ChanceRankTextsReadTinyChancesAsBelowOneHundredth) {
  EXPECT_EQ(chanceRankText(0.004), "<0.01%");
  EXPECT_EQ(chanceRankText(37.25), "37.25%");
  EXPECT_EQ(chanceRankText(0), "<0.01%") << "only a player who sent no child reads 0.00%";
}

}  // namespace
}  // namespace show
