#pragma once

#include <map>
#include <set>

#include "server/server.hpp"

// One player's march in the white-lotus campaign, for each of its two types.
namespace server::whiteReligion {

constexpr const char* calendar = "whiteReligion";
constexpr int pStart = 10, pEnd = 22;
constexpr int restoreToken = 71, keyProp = 4301;

enum Kind { start = 0, soldier, guardian, boss, chest, cellar, gain, story, mystery, pack };

// A point of a route: its plate's place in the map, its level along the route and its number on the plate.
struct Spot {
  int route = 0, plate = 0, level = 0, pointNo = 0;

  static Spot of(int64_t id);
  int64_t id() const;
  int tier() const { return pointNo / 10; }
};

struct Npc {
  int npcID = 0;
  int64_t hpFull = 0, hpLeft = 0;
  int64_t fighters = 0;
  std::string killerName;
  int64_t killerID = 0, killerArea = 0;
  std::map<int64_t, int64_t> damage;  // by user id: the rivals' and the player's
};

struct ServantDay {
  int state = 0, fights = 0;
};

struct Buff {
  double increase = 0, decrease = 0;
  int extra = 0;
};

struct Cellar {
  std::map<int, Value> cells;  // dug: cell id to awards
  Value history = Value::list();
};

struct Campaign {
  int route = 0;
  int64_t point = 0;
  int state = 1;  // the start counts as passed
  std::set<int64_t> passed;
  std::map<int, ServantDay> servants;
  std::map<int, Buff> buffs;
  std::map<int64_t, Npc> npcs;  // by point
  std::map<int64_t, int> chestsLeft, plots, gains;
  std::map<int64_t, Cellar> cellars;
  std::map<int64_t, Value> offers;  // the mystery shop's, by point
  int64_t score = 0, points = 0;
  std::map<int, int64_t> exchanged;
  bool isClaimed = false, isRouteCleared = false, hadGain = false;
  Value notices = Value::list();
};

bool isArea(Call& call);
int typeOf(Call& call);
Campaign& campaignOf(Call& call);
// The player's own server.
int64_t ownArea(Call& call);

// The route's plates from the start: {plate id, link id}.
const Value& mapRows();
std::string mapVersion();
int maxLevel();
int pointKind(const Spot& spot);
// The points one may go to from here.
std::vector<Spot> nextSpots(const Spot& spot);
// Point rows of the plate the player stands on and of the next one.
Value revealed(const Spot& spot);
Spot startOf(int route);
// Throws a refusal outside today's hours of the running activity.
void refuseOutsideHours();

}  // namespace server::whiteReligion
