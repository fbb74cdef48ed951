#include "scene/active/trial/standing.hpp"

#include <algorithm>
#include <cmath>

#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace trial {

Window dailyWindow(const ActivityTime& time, int64_t now) {
  if (now < time.aStart) return {false, Closed::notStarted};
  if (now > time.aEnd) return {false, Closed::ended};
  const int64_t start = timelib::getTimeByDian(time.pStart), end = timelib::getTimeByDian(time.pEnd);
  if (now >= start && now < end) return {true, Closed::none};
  return {false, Closed::outsideHours};
}

bool mayClaimRank(bool isParticipant, bool isClaimed, const Rank& rank, const Config& config) {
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
  return mathlib::added(charges, regrown) >= config.chargeCap;
}

bool isReputation(const Award& award) {
  return (award.kind == Award::Kind::player && award.id == 47) ||
         (static_cast<int>(award.kind) == 14 && award.id == 1);
}

bool isCharge(const Award& award) {
  return award.kind == Award::Kind::player && (award.id == 50 || award.id == 53);
}

AnswerAwards splitAnswerAwards(const Awards& awards) {
  AnswerAwards split;
  for (const Award& award : awards) {
    if (isCharge(award)) {
      split.charges += award.amount;
    } else if (!isReputation(award)) {
      split.others.push_back(award);
    }
  }
  return split;
}

}  // namespace trial
