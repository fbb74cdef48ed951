#pragma once

#include <map>
#include <optional>
#include <vector>

#include "server/server.hpp"

// The territory war as the stand-in plays it: thirteen alliances of six servers hold the regions of a tall
// map. The player's alliance declares and is declared on; each battle is resolved at its war start by the
// client's own rules from the line-ups that the replay request sends, and moves one region.
namespace server::allianceWar {

constexpr int type = 422;
constexpr const char* calendar = "allianceWar";
constexpr int pStart = 10, pEnd = 22;
constexpr int tilesPerSeat = 25, mainTile = 13;

struct Alliance {
  int index = 0;  // 0 is the player's
  int64_t area = 0, id = 0;
  std::string name, leader;
  int level = 1;
  int64_t power = 0;
  int mapPosition = 0;  // of its main city
};

struct Seat {
  int servantID = 0;
  int64_t power = 0;
  int planID = 0, ambushServantID = 0;
  int64_t ambushPower = 0;
};

struct Fight {
  int64_t id = 0;
  int attacker = 0, defender = 0;  // alliance indexes
  int64_t declaredAt = 0;
  std::map<int, Seat> seats;  // the player's, by seat
  int result = -1;
  int wonPosition = 0;
  bool isReported = false;
  bool isDefenderEmpty = false;              // nobody of the defender dispatched
  std::vector<int> servantsBack, cardsBack;  // the player's, from seats that never fought

  int kindFor(int alliance) const { return attacker == alliance ? 1 : 2; }
  int opponentOf(int alliance) const { return attacker == alliance ? defender : attacker; }
};

struct Record {
  bool isMade = false;
  std::vector<int> regions;  // by alliance index
  std::vector<int> ownLands;
  int moraleLv = 0;
  int64_t nextFightID = 9001;
  std::vector<Fight> fights;
  bool isClaimed = false;
};

struct Times {
  int64_t dispatchEnd = 0, warStart = 0, resultAt = 0;
};

// The event's base list and morale rows, as the configuration gives them.
Value configuration();
Times timesOf(const Fight& fight, int kind);

bool takesPart(Call& call);
std::vector<Alliance> alliances(Call& call);
// Made on first use; fights whose result time has come are settled.
Record& recordOf(Call& call);
Fight* fightByID(Call& call, int64_t fightID);
std::optional<int> indexOf(Call& call, int64_t area, int64_t id);
// Positional rows of the answers.
Value landRows(Call& call);
Value relations(Call& call);
Value reportRows(Call& call, bool onlyNew);
Value warEntries(Call& call, int kind);
Value reviewRows(Call& call, int kind);
Value memberRows(Call& call, int alliance);
Value sendRows(Call& call, const Fight& fight, int alliance);
Value seatRows(const Fight& fight);
// Side of a replay: {area, id, name, level, members, look, morale level}.
Value sideOf(Call& call, const Fight& fight, int alliance);
int rankOf(Call& call, int alliance);
int64_t seatPower(Call& call, int servantID);

}  // namespace server::allianceWar
