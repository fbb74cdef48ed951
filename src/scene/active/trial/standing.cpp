/*
 * Holds the trial's rules as free functions that keep no state: the daily window, the right to
 * claim, the regrowth of charges and the sorting of awards. The time is passed in as `now`, so a
 * caller can judge several rules at one moment. The model and the screen build their dots,
 * refusals and end view on these answers.
 */
#include "scene/active/trial/standing.hpp"

#include <algorithm>
#include <cmath>

#include "gamelib/navigation/activeState.hpp"
#include "util/mathlib.hpp"

namespace trial {

Window dailyWindow(const ActivityTime& time, int64_t now) {
  switch (time.phaseAt(now, ActivityTime::playThroughEnd)) {
    case ActivityTime::Phase::before:
    case ActivityTime::Phase::preview: return {false, Closed::notStarted};
    case ActivityTime::Phase::running: break;
    case ActivityTime::Phase::settling:
    case ActivityTime::Phase::claiming:
    case ActivityTime::Phase::over: return {false, Closed::ended};
  }
  const DailyHours hours = hoursOfDay(time, now);
  // Tested before `contains`, so whatever is left outside the hours must lie before them. With
  // hours from 10 to 22, 9:00 gives beforeHours, 21:59 is open and 22:00 gives afterHours.
  if (hours.close <= now) return {false, Closed::afterHours};
  return hours.contains(now) ? Window{true, Closed::none} : Window{false, Closed::beforeHours};
}

bool claimsHaveEnded(const ActivityTime& time, int64_t now) {
  return time.phaseAt(now, ActivityTime::claimThroughEnd) == ActivityTime::Phase::over;
}

bool mayClaimRank(bool isParticipant, bool isClaimed, const Rank& rank, const Config& config) {
  // isNumber has to come before place(), since an unranked player's rank is text. The last
  // rewarded place is included: if it is 100, place 100 may claim and 101 may not.
  return isParticipant && !isClaimed && rank.isNumber() && rank.place() <= config.lastRewardedPlace();
}

namespace {

bool isClaimed(const std::vector<int64_t>& claimed, int64_t grade) {
  return std::ranges::find(claimed, grade) != claimed.end();
}

}  // namespace

bool hasGradeToClaim(bool isParticipant, const Config& config, int64_t highest,
                     const std::vector<int64_t>& claimed) {
  return isParticipant && std::ranges::any_of(config.personReward, [&](const GradeTier& tier) {
           return tier.grade <= highest && !isClaimed(claimed, tier.grade);
         });
}

// Returns 1 both when nothing is claimed and when everything is. With grades 10, 20 and 30 and
// only 10 claimed it returns 2, whether or not 20 has been reached.
int firstUnclaimedTier(const Config& config, const std::vector<int64_t>& claimed) {
  if (claimed.empty()) return 1;
  const auto& tiers = config.personReward;
  const auto open =
      std::ranges::find_if(tiers, [&](const GradeTier& tier) { return !isClaimed(claimed, tier.grade); });
  return open == tiers.end() ? 1 : static_cast<int>(open - tiers.begin()) + 1;
}

bool chargesAreFull(int64_t charges, int64_t chargedAt, const Config& config, int64_t now) {
  // Times and counts from answers: both the span and the sum are held at the ends of the range.
  const int64_t regrown = mathlib::wholeOf(
      std::floor(static_cast<double>(mathlib::subtracted(now, chargedAt)) / config.secondsPerCharge));
  // Only whole charges count: at 600 seconds a charge, 1250 seconds regrow 2, so 8 charges meet a
  // cap of 10.
  return mathlib::added(charges, regrown) >= config.chargeCap;
}

bool isReputation(const Award& award) {
  // Reputation comes in two forms, as a player award and as an award of kind 14, and both must
  // match here.
  return (award.kind == Award::Kind::player && award.id == 47) ||
         (static_cast<int>(award.kind) == 14 && award.id == 1);
}

bool isCharge(const Award& award) {
  return award.kind == Award::Kind::player && (award.id == 50 || award.id == 53);
}

// Reputation goes into neither part, as reqChoose takes it from the reply's own total. Awards of 2
// charges, 30 reputation and a prop give `charges` 2 and only the prop in `others`.
AnswerAwards splitAnswerAwards(const Awards& awards) {
  AnswerAwards split;
  for (const Award& award : awards) {
    if (isCharge(award)) {
      split.charges = mathlib::added(split.charges, award.amount);
    } else if (!isReputation(award)) {
      split.others.push_back(award);
    }
  }
  return split;
}

}  // namespace trial
