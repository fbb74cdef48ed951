#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "server/server.hpp"

// The stand-in's race: the player's army in each theme, and rivals of other servers who keep what they lose.
namespace server::raiseArmy {

constexpr int cannon = 7, specialCannon = 2781;
constexpr int rivalCount = 60, attackWidth = 51;
constexpr int64_t firstRival = 240000;

using Army = std::array<int64_t, 8>;  // by general id, 1 to 7

struct Fighter {
  int64_t userID = 0, area = 0;
  std::string name;
  Army army{};
  int figureID = 1, officeLV = 4;
};

// One player's race in one theme.
struct Race {
  bool isSeeded = false;
  int64_t pay = 0, credited = 0, nextRecruit = 0, nextShot = 0;
  int missionID = 1;
  Army army{};
  std::map<int64_t, Fighter> rivals;  // by user id
  int64_t ownArea = 1;
  int64_t warnedTarget = 0;  // a special cannon aimed within the range, once
  bool hasUnread = true;
  uint64_t seed = 0;
  std::vector<Value> defends, notices;
};

struct Standing {
  int64_t userID = 0, area = 0, power = 0;
  std::string name;
  bool isOwn = false;
};

struct World {
  int theme = 0;
  Race& race;
  int64_t ownArea = 0;
};

// Refuses a theme that is not one of the four. A call whose `areaType` is not the player's own server uses
// the one last seen.
World worldOf(Call& call, bool isOwnArea = true);
int64_t powerOf(int theme, const Army& army);
int64_t growthOf(int theme);
// Army power descending: the player first of equals. Spectators and empty armies are not ranked.
std::vector<Standing> standings(Call& call, const World& world);
// 0: not ranked.
int placeOf(const std::vector<Standing>& ranks, int64_t userID, int64_t area);
Value rankCell(int place);
Value armyRows(const Army& army);
Value areaRows(const std::vector<Standing>& ranks, const std::vector<int64_t>& areas);
Value personalRows(const std::vector<Standing>& ranks, std::optional<int64_t> area = {});
// A number in [0, bound).
int64_t draw(Race& race, int64_t bound);
const Value& baseConfig(int position);
bool isNearTheEnd(int position);

}  // namespace server::raiseArmy
