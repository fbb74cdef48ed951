#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/account.hpp"
#include "server/shared/damageRank.hpp"
#include "server/shared/eventShop.hpp"

// The field that the players of one server dig, and the player's own day.
namespace server::areaImperial {

constexpr int lastGuardianID = 7, layers = 300;

struct Block {
  int content = 0;
  int64_t hpLeft = 0;
  int64_t takerID = 0, takerArea = 0;
  std::string takerName;
  std::vector<Damage> damage;
  int fighters = 0, polls = 0;

  bool isGuardian() const { return content >= 1 && content <= lastGuardianID; }
  // [x, y, content, takerID, takerName, _, _, takerArea]
  Value gridRow(int x, int y) const;
  // [content, hpLeft, killerID, killerName, fighters, killerArea]
  Value enemyRow() const;
  Value damageRows() const { return server::damageRows(damage); }
};

struct Field {
  bool isSeeded = false;
  std::map<std::pair<int, int>, Block> dug;
  // Dug by an ally after the player last saw the field, or taken by one: each answers so when asked.
  std::set<std::pair<int, int>> dugUnseen, takenUnseen;

  int64_t digsLeft = 3, nextExploreAt = 0, boughtDigs = 0;
  std::map<int, int> fights;
  std::set<int> spent;
  bool isWelfareTold = false;  // the second release tells of a changed welfare once
  EventShop shop{.points = 900};
  int64_t score = 6400;

  void seed(int64_t ownArea);
};

// What lies under an undug block: the same for everybody.
int contentAt(int x, int y);
int64_t fullHP(int content);

Field& fieldOf(Account& account, int64_t ownArea);

}  // namespace server::areaImperial
