#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/account.hpp"
#include "server/shared/damageRank.hpp"
#include "server/shared/eventShop.hpp"

// What the players of one server have found of the demon empress's court, and the player's own day.
namespace server::areaRootDemon {

constexpr int empressID = 1, lastEnemyID = 7, kinds = 10;

struct Entry {
  int index = 0, npcID = 0;
  int64_t hpLeft = 0, hpFull = 0;
  std::string finder;
  bool isTaken = false;  // killed or opened
  std::string taker;
  int64_t takerArea = 0, orderKey = 0;
  Value awards = Value::list();
  std::vector<Damage> damage;
  int joins = 0;

  bool isEnemy() const { return npcID <= lastEnemyID; }
  Value npcRow() const;
  Value intelRow() const;
  Value damageRows() const { return server::damageRows(damage); }
};

struct Pool {
  bool isSeeded = false;
  std::vector<Entry> entries;
  std::map<int, int64_t> left;  // of each kind, still to be found
  Value notices = Value::list();
  int nextIndex = 1, draws = 0;

  // Exploring, fights and chests, per day.
  int64_t explores = 5, nextExploreAt = 0, boughtExplores = 0;
  int pending = 0;  // the index of the encounter found and not yet dealt with
  std::map<int, int> fights;
  std::set<int> spent;
  EventShop shop;
  int64_t score = 0;

  void seed(int64_t ownArea);
  Entry* find(int index);
  // Found by this player; none when nothing is left to find.
  Entry* draw(const std::string& finder, int64_t area);
  int64_t aliveCount() const;
  Value remainingRows() const;
};

Pool& poolOf(Account& account, int64_t ownArea);

}  // namespace server::areaRootDemon
