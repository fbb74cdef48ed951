/*
 * Pairs each of the player's servants outside exile with its power and lets `servantOrder` sort
 * them by the event's day records.
 */
#include "scene/shared/boss/ownServants.hpp"

#include "model/queries.hpp"
#include "model/servant.hpp"

namespace boss {

double servantPower(int servantID, bool hasFiefBonus) {
  return hasFiefBonus ? double(servantModel::getFightValue(servantID))
                      : servantModel::getFightValue_new(servantID);
}

std::vector<ServantTurn> ownServantOrder(const std::vector<ServantDay>& days, bool hasFiefBonus,
                                         bool ascending) {
  // With no such servant the list goes on empty, and the ordering still runs.
  std::vector<ServantPower> servants;
  for (const Servant* servant : userModel::getNotExileServants())
    servants.push_back({servant->servantID, servantPower(servant->servantID, hasFiefBonus)});
  return servantOrder(servants, days, ascending);
}

}  // namespace boss
