/*
 * Turns an activity's dates into the count-down to show, the player's standing into one-key access
 * with its hint, and a number of awards into a frame height. The functions keep no state and take
 * the time as an argument, so equal input gives equal output. The row clock builds on the
 * count-down, and the height on the row count.
 */
#include "scene/active/limitAward/goalRules.hpp"

#include "util/stringUtil.hpp"

namespace limitAward {
namespace {

constexpr size_t awardsPerRow = 5;
constexpr double oneRowHeight = 270, rowHeight = 135;

}  // namespace

// The claims follow play, through the settlement too, and end at `iEnd`.
std::optional<Countdown> countdownOf(const ActivityTime& run, int64_t now) {
  using Phase = ActivityTime::Phase;
  switch (run.phaseAt(now)) {
    case Phase::before:
    case Phase::preview: return Countdown{"活动开始倒计时：", run.aStart - now};
    case Phase::running: return Countdown{"活动结束倒计时：", run.aEnd - now};
    case Phase::settling:
    case Phase::claiming: return Countdown{"领奖倒计时：", run.iEnd - now};
    case Phase::over: break;
  }
  return std::nullopt;
}

RowClock rowClockOf(const ActivityTime& run, int64_t now) {
  if (const auto countdown = countdownOf(run, now)) return {countdown->label, countdown->seconds, true};
  // When nothing counts down any more, the question is put again for the last second before
  // `iEnd`, only to get that moment's label; its seconds are dropped.
  const auto last = countdownOf(run, std::min(now, run.iEnd - 1));
  return {last ? last->label : "", 0, false};
}

OneKeyAccess oneKeyAccess(const OneKeyRule& rule) {
  if (!rule.isOn) return {};
  const bool byOffice = rule.officeLV >= rule.officeNeeded;
  // With a VIP level set, either condition is enough, and the hint names both.
  if (rule.vipNeeded > 0) {
    if (byOffice || rule.vipLV >= rule.vipNeeded) return {true, ""};
    return {false, stringUtil::format("*官品达到{1}或VIP≥{2}解锁一键领取", rule.officeName, rule.vipNeeded)};
  }
  if (byOffice) return {true, ""};
  return {false, stringUtil::format("*官品达到{1}解锁一键领取", rule.officeName)};
}

int tierAwardRows(size_t awards) {
  // Rounds up: 5 awards take one row, 6 take two. No awards still count as one row, which keeps
  // `tierHeight` from falling below 270; 11 awards give three rows and 270 + 2 * 135 = 540.
  return awards == 0 ? 1 : static_cast<int>((awards + awardsPerRow - 1) / awardsPerRow);
}

double tierHeight(size_t awards) { return oneRowHeight + rowHeight * (tierAwardRows(awards) - 1); }

}  // namespace limitAward
