#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"
#include "scene/shared/boss/fightModel.hpp"
#include "util/counts.hpp"

// The rows that the campaign's answers carry, read once.
namespace whiteReligion {

using team::PlayerKey;

// route × 100000000 + plate × 100000 + level × 100 + point number.
struct PointID {
  int route = 0, plate = 0, level = 0, pointNo = 0;

  static PointID split(int64_t id);
  int64_t id() const;
  bool operator==(const PointID&) const = default;
};
int64_t getPointID(int route, int plate, int level, int pointNo);

// 1 to 3 share the fight screens; 0 is a point the server has not revealed.
enum class PointType { none = 0, soldier, guardian, boss, chest, cellar, gain, story, mystery, pack };
PointType getPointType(int64_t value);

enum class PointState { arrived = 0, finished = 1, givenUp = 2, buffed = 3 };
constexpr bool isPassed(PointState state) {
  return state == PointState::finished || state == PointState::givenUp;
}

// The point the player stands on; none until the map is first entered.
struct CurrentPoint {
  int64_t id = 0;
  PointState state = PointState::arrived;

  static CurrentPoint from(const Value& row) { return {row[1].integer(), PointState{row[2].asInt()}}; }
};

struct PointRow {
  int64_t id = 0, value = 0;

  static PointRow from(const Value& row) { return {row[1].integer(), row[2].integer()}; }
  PointType type() const { return getPointType(value); }
};

struct RouteRow {
  int route = 0;
  int64_t members = 0, progress = 0;  // the level reached

  static RouteRow from(const Value& row) { return {row[1].asInt(), row[2].integer(), row[3].integer()}; }
};

// A fight's enemy, whose hit points every player shares.
struct Npc {
  int npcID = 0;
  int64_t hpFull = 0, hpLeft = 0;
  Awards killAward;
  int64_t fighters = 0;
  std::string killerName;
  PlayerKey killer;  // user id 0 while alive

  static Npc from(const Value& row);
  bool hasKiller() const { return killer.userID != 0; }
};

// A row of the damage, march or points ranking: [server, name, _, amount, user id].
using RankRow = boss::DamageRow;

// The march ranking: the own place (none while unranked) and the rows by level reached.
struct MarchRank {
  std::optional<int> ownPlace;
  std::vector<RankRow> rows;

  static MarchRank from(const Value& answer);
};

struct Notice {
  enum class Kind { npcKilled = 1, bossKilled, routeCleared, dug, gain, mysteryBuy };

  std::string name;
  Kind kind{};
  std::vector<double> numbers;  // the data list, where it holds numbers
  Awards awards;                // a dig's
  int64_t area = 0;

  static Notice from(const Value& row);
};

struct CellRow {
  int cellID = 0;
  Awards awards;

  static CellRow from(const Value& row) { return {row[1].asInt(), Award::listFrom(row[2])}; }
};

struct DigRow {
  std::string name;
  Awards awards;
  int64_t area = 0;

  static DigRow from(const Value& row) { return {row[1].text(), Award::listFrom(row[2]), row[3].integer()}; }
};

// An offer of the mystery shop.
struct Offer {
  enum class Kind { power = 1, restore = 2 };

  int slot = 0, servantID = 0;
  Kind kind{};
  double value = 0;       // percent of power; a restore always adds one
  bool isSilver = false;  // else gold
  int64_t cost = 0;

  static Offer from(const Value& row);
};

// The ids and counts of the servants' standing that the route answer sends.
struct ServantStateRow {
  int servantID = 0;
  int state = 0;  // 0 free, 1 fought
  int fights = 0;

  static ServantStateRow from(const Value& row) {
    return {row[1].asInt(), row[2].asInt(), tallyFrom(row[3])};
  }
};

struct ServantBuff {
  int servantID = 0;
  double increase = 0, decrease = 0;  // percent; the decrease is 0 or less
  int extraRestores = 0;

  bool operator==(const ServantBuff&) const = default;
};

// A story row of the configuration: what its NPC asks and gives.
struct StoryRow {
  int npcID = 0;
  Awards needProp, getProp;
};

// A weighted prop: the chest's rewards and the cellar's notable ones.
struct WeightedProp {
  int propID = 0;
  int64_t weight = 0;

  static WeightedProp from(const Value& row) { return {row[1].asInt(), row[2].integer()}; }
  bool operator==(const WeightedProp&) const = default;
};

}  // namespace whiteReligion
