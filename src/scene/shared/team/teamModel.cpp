/*
 * Keeps the checks common to all activities: the price of a team and the pause between
 * applications to one captain.
 */
#include "scene/shared/team/teamModel.hpp"

#include "gamelib/config/products.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace team {

bool TeamModel::isCreate() const {
  const bool canPay = userModel::data().gold >= createCost;
  if (!canPay) gUI::gotoRecharge();
  return canPay;
}

// Applied at second 100, the captain is still locked at 115 and free at 116.
bool TeamModel::isRefreshOver(PlayerKey captain) const {
  constexpr int64_t lockSeconds = 15;
  return !appliedAt_.contains(captain) || timelib::getCurTime() - appliedAt_.at(captain) > lockSeconds;
}

// An application recorded during the lock does not prolong it.
void TeamModel::recordApplication(PlayerKey captain) {
  if (isRefreshOver(captain)) appliedAt_[captain] = timelib::getCurTime();
}

}  // namespace team
