/*
 * Checks the rules of a theme as plain functions of a run, a clock value and table rows, so most
 * cases need no server or screen. The first half pins the seconds at which a run changes: preview,
 * play, settlement, claiming and the daily hours. The second half covers how raw rows become
 * packs, previews, probability runs and award tiers, and how a rank then finds its award. Daily
 * cases count from today's midnight, while edge cases use small fixed numbers.
 */
#include "scene/active/multiActive/themeRules.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace multiActive {
namespace {

using ThemeRules = GameTest;

// Adds hours and minutes to today's midnight, so that the daily hours can be tested whatever day
// the clock stands on.
int64_t todayAt(int hour, int minute = 0) {
  return timelib::getZeroTime() + hour * timelib::hour + minute * timelib::minute;
}

// The run began yesterday and ends two days after today's midnight, so any hour of today lies in
// play and only pStart and pEnd decide the day's status. The settlement lasts one hour.
ActivityTime runningDays(int pStart, int pEnd) {
  const int64_t day = timelib::getZeroTime();
  return {.aStart = day - timelib::day,
          .aEnd = day + 2 * timelib::day,
          .computeTime = 3600,
          .pStart = pStart,
          .pEnd = pEnd};
}

TEST_F(ThemeRules, DayStatusWaitsForTheOpeningHourAndEndsAfterTheSettlement) {
  const ActivityTime time = runningDays(10, 22);
  // Before the opening hour the seconds count towards it: from 9 to 10 is 3600.
  EXPECT_EQ(timeStatus(time, todayAt(9)), (DayStatus{Day::notYet, 3600}));
  // Once open, they count to midnight and not to the closing hour: from 10 o'clock that is 14
  // hours, from 23 it is one.
  EXPECT_EQ(timeStatus(time, todayAt(10)), (DayStatus{Day::open, 14 * 3600}));
  EXPECT_EQ(timeStatus(time, todayAt(23)), (DayStatus{Day::open, 3600}))
      << "past the closing hour still open";
  // The extra second matters, since the day is not over yet at aEnd + computeTime itself.
  EXPECT_EQ(timeStatus(time, time.aEnd + time.computeTime + 1), (DayStatus{Day::over, 0}));
}

// Each reading at the seconds around the edges of a run: the item button's dot while play runs, the buy dots
// and the list's dot from the preview to play's end, the list's ended group from `aEnd`, the play view's
// settlement up to its last second, the claims and the award dots from the settlement's end, and the day
// over only after it.
TEST_F(ThemeRules, TheRunsReadingsChangeAtTheirEdgeSeconds) {
  const ActivityTime run{.iStart = 100, .aStart = 200, .aEnd = 1000, .computeTime = 100, .iEnd = 2000};
  struct Row {
    int64_t now;
    bool isPreviewOrPlay, isRunning, hasPlayEnded, isSettling, isSettled, isSettlementOver;
  };
  // The settlement ends at 1000 + 100 = 1100. In that second the claims are open already, yet the
  // settlement counts as over only from 1101. The row at 2001 lies past iEnd and reads the same as
  // 1101.
  for (const Row& row : {Row{99, false, false, false, false, false, false},
                         {100, true, false, false, false, false, false},
                         {199, true, false, false, false, false, false},
                         {200, true, true, false, false, false, false},
                         {999, true, true, false, false, false, false},
                         {1000, false, false, true, true, false, false},
                         {1099, false, false, true, true, false, false},
                         {1100, false, false, true, false, true, false},
                         {1101, false, false, true, false, true, true},
                         {2001, false, false, true, false, true, true}}) {
    EXPECT_EQ(isPreviewOrPlay(run, row.now), row.isPreviewOrPlay) << row.now;
    EXPECT_EQ(isRunning(run, row.now), row.isRunning) << row.now;
    EXPECT_EQ(hasPlayEnded(run, row.now), row.hasPlayEnded) << row.now;
    EXPECT_EQ(isSettling(run, row.now), row.isSettling) << row.now;
    EXPECT_EQ(isSettled(run, row.now), row.isSettled) << row.now;
    EXPECT_EQ(isSettlementOver(run, row.now), row.isSettlementOver) << row.now;
    // The day's status and isSettlementOver have to agree on every row, or a screen could close
    // the day while its awards still wait.
    EXPECT_EQ(timeStatus(run, row.now).status == Day::over, row.isSettlementOver) << row.now;
  }
}

TEST_F(ThemeRules, TheSettlementCountdownShowsFromPlaysEndThroughItsLastSecond) {
  const ActivityTime run{.iStart = 100, .aStart = 200, .aEnd = 1000, .computeTime = 100, .iEnd = 2000};
  // The text counts down to 1100: at 1000 there are 100 seconds left, shown as 00:01:40. The zero
  // still shows at 1100 and the text is empty from 1101 on.
  for (const auto& [now, text] : {std::pair{999, ""},
                                  {1000, "结算倒计时：00:01:40"},
                                  {1099, "结算倒计时：00:00:01"},
                                  {1100, "结算倒计时：00:00:00"},
                                  {1101, ""}})
    EXPECT_EQ(settlementCountdown(run, now), text) << now;
}

// The settlement is the theme's own: where it outlasts the end of claiming, it still runs to its last second,
// and only then are the claims open and the day over.
TEST_F(ThemeRules, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  // The settlement ends at 1000 + 2000 = 3000, well past iEnd at 2000, so a rule that stopped at
  // iEnd would fail on the middle rows.
  const ActivityTime run{.iStart = 100, .aStart = 200, .aEnd = 1000, .computeTime = 2000, .iEnd = 2000};
  struct Row {
    int64_t now;
    bool isSettling, isSettled, isSettlementOver;
    const char* countdown;
  };
  // At 2000 there are 1000 seconds left, which is 16 minutes and 40 seconds.
  for (const Row& row : {Row{2000, true, false, false, "结算倒计时：00:16:40"},
                         {2001, true, false, false, "结算倒计时：00:16:39"},
                         {2999, true, false, false, "结算倒计时：00:00:01"},
                         {3000, false, true, false, "结算倒计时：00:00:00"},
                         {3001, false, true, true, ""}}) {
    EXPECT_TRUE(hasPlayEnded(run, row.now)) << row.now;
    EXPECT_EQ(isSettling(run, row.now), row.isSettling) << row.now;
    EXPECT_EQ(isSettled(run, row.now), row.isSettled) << row.now;
    EXPECT_EQ(isSettlementOver(run, row.now), row.isSettlementOver) << row.now;
    EXPECT_EQ(timeStatus(run, row.now).status == Day::over, row.isSettlementOver) << row.now;
    EXPECT_EQ(settlementCountdown(run, row.now), row.countdown) << row.now;
  }
}

TEST_F(ThemeRules, ItemsDropOnlyInsideTheHoursBothIncluded) {
  const ActivityTime time = runningDays(10, 22);
  // The hours are exact to the second: 22:00:00 still drops and the next second is refused. The
  // refusal text is empty inside the hours, so callers can show it without a case of its own.
  for (const auto& [now, check, text] : {std::tuple{todayAt(10), DropCheck::inside, ""},
                                         {todayAt(22), DropCheck::inside, ""},
                                         {todayAt(10) - 1, DropCheck::notYet, "今日活动尚未开启！"},
                                         {todayAt(22) + 1, DropCheck::closed, "今日活动已结束！"}}) {
    EXPECT_EQ(dropCheck(time, now), check) << now;
    EXPECT_STREQ(dropRefusal(check), text);
  }
  EXPECT_EQ(bossStatus(time, todayAt(21, 59)), BossStatus::standing);
  // The target leaves at 22:00 sharp, although items still drop in that same second.
  EXPECT_EQ(bossStatus(time, todayAt(22)), BossStatus::gone);
}

TEST_F(ThemeRules, TargetImageFollowsTheHourRows) {
  for (const auto& [hour, image] : {std::pair{8, 4}, {12, 3}, {17, 2}, {18, 1}})
    EXPECT_EQ(imageType({}, hour), image) << hour;
  // Only a list of four hours is used as given. With three, hour 16 is judged by the standard
  // hours.
  EXPECT_EQ(imageType({9, 12, 15}, 16), 2) << "three rows fall back to the standard hours";
  // Hour 9 lies past the second row's 8 and before the third row's 10. Images count down from 4,
  // so the second row gives 3.
  EXPECT_EQ(imageType({6, 8, 10, 20}, 9), 3);
}

TEST_F(ThemeRules, AnAnimationOtherThanOneOrTwoPlaysTheThird) {
  using enum UseAnimation;
  // Zero and negative cells fall to the third kind as well, so a damaged cell still gives an
  // animation that exists.
  for (const auto& [cell, kind] :
       {std::pair{"1", rain}, {"2", shrink}, {"3", rise}, {"7", rise}, {"0", rise}, {"-1", rise}})
    EXPECT_EQ(ThemeRow::from(Value::fromJson(concat(R"({"animation": )", cell, "}"))).animation, kind)
        << cell;
}

TEST_F(ThemeRules, APackIsBoughtWithGoldOrSilverAndKeepsAPlaceNumberItGoesTo) {
  // The last cell is a number written as text. It names none of the listed types, yet the value is
  // kept, because the pack later uses it as the place to go to.
  const struct {
    const char* cell;
    PackType type;
    bool isBought;
  } cases[] = {{"1", PackType::gold, true},        {"3", PackType::silver, true},
               {"2", PackType::recharge, false},   {"4", PackType::goShop, false},
               {"5", PackType::goRecharge, false}, {"\"6001\"", PackType(6001), false}};
  for (const auto& [cell, type, isBought] : cases) {
    const PackRow pack = PackRow::from(Value::fromJson(concat(R"({"packType": )", cell, "}")));
    EXPECT_EQ(pack.packType, type) << cell;
    EXPECT_EQ(pack.isBought(), isBought) << cell;
  }
}

TEST_F(ThemeRules, PreviewDropsPlayerValuesIdTwoAndRepeatsSortedById) {
  // The second entry is nested one level deeper and is still recognised as another 5, so the first
  // 5 with count 1 stays. The entry that starts with 1 is dropped by its type, and the one with id
  // 2 by its id.
  const Value list =
      Value::fromJson("[[2, 5, 0, 1], [[2, 5, 0, 3]], [1, 4, 0, 100], [2, 2, 0, 1], [2, 3, 0, 1]]");
  EXPECT_EQ(previewAwards(list), (Awards{Award::prop(3, 1), Award::prop(5, 1)}));
}

TEST_F(ThemeRules, ProbabilityRowsBreakWhereIdsStopRising) {
  // The ids read 1, 4, 2, 3, 9. The fall from 4 to 2 closes the first run; the row with 2 is left
  // out for its type, and 3 and 9 rise from it into the second run.
  const Value rows = Value::fromJson(
      "[[[2, 1, 0, 1], 50], [[2, 4, 0, 1], 50], [[1, 2, 0, 9], 10], [[2, 3, 0, 1], 5], [[2, 9, 0, 1], 5]]");
  const auto runs = risingRuns(rows);
  ASSERT_EQ(runs.size(), 2U) << "the skipped row's id 2 is still compared";
  EXPECT_EQ(runs[0], (Awards{Award::prop(1), Award::prop(4)}));
  EXPECT_EQ(runs[1], (Awards{Award::prop(3), Award::prop(9)}));
  // These rows carry no probability, which does not matter to the split. The skipped 9 is higher
  // than 1, so no new run opens.
  EXPECT_EQ(risingRuns(Value::fromJson("[[[2, 1, 0, 1]], [[1, 9, 0, 1]]]")).size(), 1U)
      << "a skipped last row keeps the open run";
}

TEST_F(ThemeRules, CrossServerAllianceTiersMergeByRange) {
  // The first two rows share the range 1 to 3 and differ only in positionId, so they fill the two
  // slots of a single tier.
  const auto tiers = mergedTiers(Value::fromJson(R"([
    {"min": 1, "max": 3, "positionId": 1, "rewardFormat": [[2, 7, 0, 3]]},
    {"min": 1, "max": 3, "positionId": 2, "rewardFormat": [[2, 7, 0, 1]]},
    {"min": 4, "max": 10, "positionId": 2, "rewardFormat": [[2, 8, 0, 1]]}])"));
  ASSERT_EQ(tiers.size(), 2U);
  EXPECT_EQ(tiers[0].slots[0], (Awards{Award::prop(7, 3)}));
  EXPECT_EQ(tiers[0].slots[1], (Awards{Award::prop(7, 1)}));
  // No row gave position 1 for ranks 4 to 10, so that slot stays empty and the award does not
  // slide over from the other one.
  EXPECT_TRUE(tiers[1].slots[0].empty());
  EXPECT_EQ(awardOf(tiers, true, 2, 1), (Awards{Award::prop(7, 3)})) << "position 1 takes slot 1";
  // Rank 10 is the range's upper bound and still inside it. Position 4 takes the second slot, like
  // position 2.
  EXPECT_EQ(awardOf(tiers, true, 10, 4), (Awards{Award::prop(8, 1)}));
  EXPECT_TRUE(awardOf(tiers, true, 11, 1).empty());
  // A missing rank yields no award, just as a rank beyond the last range does.
  EXPECT_TRUE(awardOf(tiers, true, std::nullopt, 1).empty());
}

TEST_F(ThemeRules, LocalAllianceTiersHoldBothSlotsInOneRow) {
  // One row carries both slots here, each wrapped in one more list than in the cross-server rows,
  // so the two formats need separate readers.
  const auto tiers = pairedTiers(
      Value::fromJson(R"([{"min": 1, "max": 1, "rewardFormat": [[[[2, 7, 0, 5]]], [[[2, 7, 0, 2]]]]}])"));
  EXPECT_EQ(awardOf(tiers, true, 1, 1), (Awards{Award::prop(7, 5)}));
  EXPECT_EQ(awardOf(tiers, true, 1, 2), (Awards{Award::prop(7, 2)}));
}

TEST_F(ThemeRules, AwardIsClaimableOnlyWhenOverRankedInBoundsAndUnclaimed) {
  const std::vector<Tier> tiers{{.min = 1, .max = 3}, {.min = 4, .max = 20}};
  // A standing row holds the rank first and the claim state second. State 2 can be claimed, state
  // 3 cannot.
  const auto own = [](const char* row) { return Standing::from(Value::fromJson(row)); };
  // Rank 20 is the last one covered by the tiers and 21 the first outside. Each refused case below
  // changes one condition, so that a failure points to the rule that broke.
  EXPECT_TRUE(isClaimable(tiers, own("[20, 2]"), Day::over));
  EXPECT_FALSE(isClaimable(tiers, own("[21, 2]"), Day::over));
  EXPECT_FALSE(isClaimable(tiers, own("[\"未上榜\", 2]"), Day::over)) << "a text rank is unranked";
  EXPECT_FALSE(isClaimable(tiers, own("[1, 3]"), Day::over));
  EXPECT_FALSE(isClaimable(tiers, own("[1, 2]"), Day::open));
  EXPECT_FALSE(isClaimable({}, own("[1, 2]"), Day::over));
}

TEST_F(ThemeRules, EffectImagesUseWhatThePackHolds) {
  const std::vector<ItemRow> items{{101}, {102}, {103}, {104}, {105}};
  // The returned lambda copies the set, since the parameter is gone by the time effectPaths asks
  // for a file.
  const auto having = [](std::set<std::string> files) {
    return [files](const std::string& path) { return files.contains(path); };
  };
  // Numbered images are assigned by the item's place. There are four for five items, so the fifth
  // item repeats the last one.
  EXPECT_EQ(effectPaths("p/", items,
                        having({"p/1_effect.png", "p/2_effect.png", "p/3_effect.png", "p/4_effect.png"})),
            (std::vector<std::string>{"p/1_effect.png", "p/2_effect.png", "p/3_effect.png", "p/4_effect.png",
                                      "p/4_effect.png"}));
  // The numbers are followed only until the first gap: with 2 missing, 3 is not reached and the
  // second item repeats 1.
  EXPECT_EQ(effectPaths("p/", {{101}, {102}}, having({"p/1_effect.png", "p/3_effect.png"})),
            (std::vector<std::string>{"p/1_effect.png", "p/1_effect.png"}));
  // Without any numbered image the path is built from the item's id instead.
  EXPECT_EQ(effectPaths("p/", {{101}, {102}}, having({})),
            (std::vector<std::string>{"p/101_effect.png", "p/102_effect.png"}));
}

TEST_F(ThemeRules, ServerTextFillsOnePlaceholderAsPlainText) {
  // Only %s and %d count as placeholders, so the bare percent sign in the second pattern stays. In
  // the third, the inserted %d is not filled again and the second %s is left as it is.
  for (const auto& [pattern, value, filled] : {std::tuple{"使用%s攻击", "铜锤", "使用铜锤攻击"},
                                               {"暴击100%！获得%d积分", "50", "暴击100%！获得50积分"},
                                               {"%s击中%s", "%d", "%d击中%s"},
                                               {"没有占位", "铜锤", "没有占位"}})
    EXPECT_EQ(fillPlaceholder(pattern, value), filled) << pattern;
}

}  // namespace
}  // namespace multiActive
