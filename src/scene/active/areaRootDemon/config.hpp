#pragma once

#include <map>

#include "model/award.hpp"
#include "scene/shared/boss/shopModel.hpp"

// The event's tables, as the server configures them.
namespace areaRootDemon {

// 1 is the empress, up to 7 her followers; above that the chests.
constexpr int empressID = 1, lastEnemyID = 7, lastChestID = 10;
inline bool isEnemy(int npcID) { return npcID <= lastEnemyID; }

struct Npc {
  std::string name;
  int keyPropID = 0;  // what opens a chest
  int infoOrder = 0;  // its kind's place in the shared list, 1 to 10
};

// What a kill pays besides the fight's score; either may be empty.
struct KillAward {
  Awards killAward, randomAward;
};

struct Tables {
  std::map<int, Npc> npcs;
  std::vector<boss::PackRow> shop;  // in the table's order
  std::vector<boss::ExchangeRow> exchange;
  std::vector<KillAward> killAwards;

  static Tables read();
  // An empty row for an id that the table lacks.
  const Npc& npc(int npcID) const;
};

const Tables& tables();

}  // namespace areaRootDemon
