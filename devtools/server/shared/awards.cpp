/*
 * Pays out a ranked activity's award and finds the tier that a place falls in.
 */
#include "server/shared/awards.hpp"

namespace server {

Value payOnce(Account& account, const Times& dates, bool& isClaimed, const Value& reward,
              const std::string& outOfTime, const std::string& noReward) {
  if (!dates.isClaiming()) refuse(outOfTime);
  if (reward.isAbsent()) refuse(noReward);
  // Setting the flag comes after the other refusals, so a claim made too early or without a reward
  // does not use it up.
  if (std::exchange(isClaimed, true)) refuse("奖励已领取");
  return account.grant(reward);
}

// Where tiers overlap, the first in the list wins.
const Value& tierAt(const Value& tiers, int place, Value::Key min, Value::Key max) {
  const Value* found = std::find_if(tiers.begin(), tiers.end(), [&](const Value& tier) {
    return tier[min].asInt() <= place && place <= tier[max].asInt();
  });
  return found == tiers.end() ? tiers[""] : *found;
}

}  // namespace server
