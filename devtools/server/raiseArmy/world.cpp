/*
 * Keeps each account's races, one for each theme, and computes from them the powers, ladders and
 * rows that the requests answer with. A race is seeded when its theme is first asked for, with
 * rivals, past attacks and notices made by fixed formulas. Random draws come from a number kept in
 * the race, so the same account making the same sequence of draws gets the same results.
 */
#include "server/raiseArmy/world.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/tables.hpp"
#include "util/tablelib.hpp"

namespace server::raiseArmy {
namespace {

// A map keeps its elements in place, so a `World` may refer to a race while other themes are
// added.
struct Races {
  std::map<int, Race> byTheme;
};

// Makes rivals weaker as `at` grows and deals them out to the servers in turn, so `areas` must not
// be empty. Entry 0 of an army is unused, since generals count from 1.
Fighter rival(int at, const std::vector<int64_t>& areas) {
  Fighter fighter{firstRival + at, areas[at % areas.size()], playerName(firstRival + at)};
  const int64_t strength = rivalCount - at;
  fighter.army = {0,          40 + at % 7,      20 + at % 5,  12 + strength / 5,
                  8 + at % 3, 5 + strength / 4, strength / 3, 2 + at % 4};
  if (at % 17 == 0) fighter.army = {0, 0, 0, 0, 0, 0, 0, 4};  // only cannons: cannot be attacked
  fighter.figureID = 1 + at % 6;
  fighter.officeLV = 4 + at % 10;
  return fighter;
}

void seed(Call& call, Race& race, int theme) {
  race.isSeeded = true;
  // Mixes in the account and the theme, so that players and themes draw differently.
  race.seed = uint64_t(call.account.userID) * 2654435761u + uint64_t(theme);
  race.pay = 600;
  race.credited = 300;
  race.army = {0, 20, 8, 5, 3, 2, 1, 6};
  const std::vector<int64_t> areas = contest::configOf(theme)["areaList"].integers();
  for (int at = 1; at <= rivalCount; ++at) {
    Fighter fighter = rival(at, areas);
    race.rivals[fighter.userID] = fighter;
  }
  const int64_t start = times("raiseArmy").aStart;
  for (int at = 1; at <= 3; ++at) {
    // This and the notices below reach up to rival 24; with fewer rivals, the brackets would add
    // blank fighters to the map.
    const Fighter& from = race.rivals[firstRival + at * 7];
    // The second attack is a miss, with general 0.
    race.defends.push_back(Value::list(
        {from.name, from.area, start + 3600 * at, at == 2 ? 0 : at, from.userID, at == 3 ? 1 : 0}));
  }
  for (int at = 1; at <= 4; ++at) {
    const Fighter& a = race.rivals[firstRival + at];
    const Fighter& b = race.rivals[firstRival + at + 20];
    race.notices.push_back(
        Value::list({a.name, a.area, a.userID, 0, b.name, b.area, b.userID, 500 * at, start + 1800 * at}));
  }
}

}  // namespace

World worldOf(Call& call, bool isOwnArea) {
  const int theme = call["areaID"].asInt();
  if (theme < 240 || theme > 243) refuse("活动不存在");
  Race& race = call.account.of<Races>().byTheme[theme];
  if (!race.isSeeded) seed(call, race, theme);
  // Remembers the player's server from the latest request; one without `areaType` keeps the server
  // known before.
  if (isOwnArea) race.ownArea = call["areaType"].integer(race.ownArea);
  return {theme, race, race.ownArea};
}

// Multiplies each count by its table value: 3 generals at 10 and 2 at 25 make 80.
int64_t powerOf(int theme, const Army& army) {
  int64_t power = 0;
  for (const Value& row : findRow("raiseArmyGeneralConfig", "areaID", theme)["areaDetail"]) {
    const int id = row["generalID"].asInt();
    if (id >= 1 && id <= cannon) power += army[id] * row["generalAdd"].integer();
  }
  return power;
}

int64_t growthOf(int theme) {
  const Times dates = times("raiseArmy");
  // The clock stands at 0 before the start and stops at the end. Two hours into theme 241 the
  // growth is 9500 + 700 + 120 * 5 = 10800.
  const int64_t minutes = std::max<int64_t>(0, std::min(now(), dates.aEnd) - dates.aStart) / 60;
  return 9500 + (theme - 240) * 700 + minutes * 5;
}

std::vector<Standing> standings(Call& call, const World& world) {
  std::vector<Standing> ranks;
  for (const auto& [userID, fighter] : world.race.rivals) {
    const int64_t power = powerOf(world.theme, fighter.army);
    if (power > 0) ranks.push_back({userID, fighter.area, power, fighter.name});
  }
  const int64_t own = powerOf(world.theme, world.race.army);
  // Without a voucher the player has no place, however strong the army is.
  if (contest::holdsVoucher(call.account, world.theme) && own > 0)
    ranks.push_back({call.account.userID, world.ownArea, own, call.account.nickName, true});
  tablelib::bubbleSort(ranks, [](const Standing& a, const Standing& b) {
    // At equal power the player goes ahead of the rivals.
    return a.power != b.power ? a.power > b.power : a.isOwn && !b.isOwn;
  });
  return ranks;
}

// Places count from 1; 0 means not on the ladder.
int placeOf(const std::vector<Standing>& ranks, int64_t userID, int64_t area) {
  for (size_t at = 0; at < ranks.size(); ++at) {
    if (ranks[at].userID == userID && ranks[at].area == area) return int(at) + 1;
  }
  return 0;
}

Value rankCell(int place) { return place > 0 ? Value(place) : Value("10000+"); }

Value armyRows(const Army& army) {
  Value rows = Value::list();
  for (int id = 1; id <= cannon; ++id) rows.push(Value::list({id, army[id]}));
  return rows;
}

// Keeps the order of `areas` and gives a server without ranked players a row with power 0; the
// rows are not sorted by power.
Value areaRows(const std::vector<Standing>& ranks, const std::vector<int64_t>& areas) {
  Value rows = Value::list();
  for (const int64_t area : areas) {
    int64_t power = 0;
    for (const Standing& standing : ranks) power += standing.area == area ? standing.power : 0;
    rows.push(Value::list({area, power, area}));
  }
  return rows;
}

Value personalRows(const std::vector<Standing>& ranks, std::optional<int64_t> area) {
  Value rows = Value::list();
  for (const Standing& standing : ranks) {
    if (area && standing.area != *area) continue;
    // The last cell is rounded down: a power of 100 gives 2.
    rows.push(
        Value::list({standing.userID, standing.name, standing.area, standing.power, standing.power / 40}));
  }
  return rows;
}

// Steps the race's generator, whose unsigned overflow wraps by design, and uses the high bits
// because the low ones repeat after short periods. The result lies from 0 to `bound` - 1; a bound
// of 0 gives 0 but still uses up a step.
int64_t draw(Race& race, int64_t bound) {
  race.seed = race.seed * 6364136223846793005ull + 1442695040888963407ull;
  return bound > 0 ? int64_t((race.seed >> 33) % uint64_t(bound)) : 0;
}

const Value& baseConfig(int position) { return table("raiseArmyBaseConfig")[position]; }

// The entry holds minutes: with 10, this turns true 600 seconds before the end and stays so
// afterwards.
bool isNearTheEnd(int position) {
  return now() >= times("raiseArmy").aEnd - baseConfig(position).integer() * 60;
}

}  // namespace server::raiseArmy
