#pragma once

#include <vector>

#include "util/value.hpp"

namespace server::navigateTrade {

// The other traders of the group, made up and always the same.
struct Rival {
  int64_t areaType = 0, userID = 0;
  std::string name, alliance;
  int level = 0;
  double funds = 0, goodsValue = 0;
};

const std::vector<Rival>& rivals();
// Null for an unknown player.
const Rival* findRival(int64_t areaType, int64_t userID);
// Its ship as the map shows it now.
Value shipOf(const Rival& rival);
// The rivals that a set of the map shows; each refresh shows another.
std::vector<const Rival*> mapSet(int64_t generation);
// Ten alliances; the player's own among them at `ownPlace`.
Value allianceRows(const std::string& ownAlliance, int ownPlace, double ownFunds);
int64_t sailSeconds(int level);

}  // namespace server::navigateTrade
