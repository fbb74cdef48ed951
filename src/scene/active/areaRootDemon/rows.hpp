#pragma once

#include "model/award.hpp"
#include "model/rank.hpp"
#include "scene/shared/boss/fightModel.hpp"

// The rows of the event's answers, read once.
namespace areaRootDemon {

// NPC ids run from 1 to 10; anything else reads as none.
inline int npcIDFrom(const Value& cell) {
  const int64_t id = cell.integer();
  return id >= 1 && id <= 10 ? int(id) : 0;
}

// What is still to be found of one kind: the empress's HP in percent, or how many are left.
struct Remaining {
  double left = 0;
  std::string killerName;  // the empress's, once she is dead
  int64_t killerArea = 0;

  static Remaining from(const Value& row) { return {row[5].number(), row[6].text(), row[7].integer()}; }
};

// A kill or a chest opened.
struct Notice {
  std::string name;
  int npcID = 0;
  Awards awards;  // a kill's first is its score
  int64_t area = 0;

  static Notice from(const Value& row) {
    return {row[1].text(), npcIDFrom(row[3]), Award::listFrom(row[4]), row[5].integer()};
  }
};

// One entry of the server's shared pool, found and perhaps killed or opened.
struct Intel {
  int index = 0, npcID = 0;
  int64_t hpLeft = 0, hpFull = 0;
  std::string finder, taker;  // the taker killed or opened it
  Awards awards;
  int64_t orderKey = 0, takerArea = 0;

  static Intel from(const Value& row) {
    return {row[1].asInt(), npcIDFrom(row[2]),       row[4].integer(), row[5].integer(), row[6].text(),
            row[7].text(),  Award::listFrom(row[8]), row[9].integer(), row[10].integer()};
  }
};

// What the last explore drew.
enum class Found { nothing = 0, enemy = 1, chest = 2 };

struct ExploreInfo {
  Found npcType = Found::nothing;
  int npcID = 0, npcIndex = 0;
};

// An own place and its score.
struct Standing {
  Rank rank;
  int64_t score = 0;

  static Standing from(const Value& row) { return {Rank::from(row[1]), row[2].integer()}; }
};

// The fight as the join and fight answers give it.
boss::Fight fightFrom(const Value& answer);

}  // namespace areaRootDemon
