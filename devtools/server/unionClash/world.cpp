#include "server/unionClash/world.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace server::unionClash {
namespace {

// The damage of a beaten servant by office, then the chase figures.
constexpr std::array<int64_t, 3> damages{300, 200, 100}, chases{600, 400, 200};
constexpr int64_t refreshSeconds = 30, lampSeconds = 20, bloodLimit = 30;

void start(Call& call, Clash& clash) {
  clash = {.iStart = times(calendar).iStart};
  clash.named = {1, 0, 3, 5};
  for (int group = 0; group < groups; ++group) {
    for (int city = 0; city < citiesPerGroup; ++city)
      clash.hp[group][city] = city == 0 ? imperialHP : borderHP;
  }
  // One coalition has lost its border cities; another burns.
  for (int city = 1; city < citiesPerGroup; ++city) clash.hp[3][city] = 0;
  clash.hp[2][1] = 90000;
  // Any server the client names, a damaged one too, is counted round the sixteen to one of them.
  const int64_t own = call.ownArea();
  for (int i = 0; i < 4; ++i) {
    const int64_t area = 1 + (mathlib::wrapped(own, 16) + 3 + i * 5) % 16;
    const int64_t userID = 36000 + area * 100 + i;
    const Place from = placeOf(area);
    clash.lamps.push_back(
        Value::list({unionOf(clash, from.group), from.city, playerName(userID), 5, 2 + i % 3, 3 - i % 3}));
  }
  // Rivals have already struck the player's coalition, so the notices hold someone to challenge.
  const int ownGroup = placeOf(own).group;
  for (int i = 0; i < 3; ++i) {
    const int64_t area = 1 + (mathlib::wrapped(own, 16) + 5 + i * 4) % 16;
    if (placeOf(area).group == ownGroup) continue;
    const int64_t attacker = 36000 + area * 100 + 50 + i,
                  defended = areaAt({ownGroup, 1 + i % citiesPerGroup});
    const int64_t defender = 36000 + defended * 100 + 60 + i;
    clash.notices.push_back(
        Value::list({attacker, playerName(attacker), area, defender, playerName(defender), defended, 20 + i,
                     2 + i, timelib::formatMDHMTime(now() - 600 * (i + 1)), i == 1 ? 1 : 0, i == 1 ? 4 : 2,
                     i == 2 ? 5 : 3, 3, 1 + i, 0}));
  }
}

}  // namespace

Clash& clashOf(Call& call) {
  Clash& clash = call.account.of<Clash>();
  if (clash.iStart != times(calendar).iStart) start(call, clash);
  // Once the war begins every group has a name.
  if (now() > times(calendar).aStart) {
    for (int& name : clash.named) {
      if (name != 0) continue;
      for (int free = 1; free <= names; ++free) {
        if (groupOf(clash, free) == 0) {
          name = free;
          break;
        }
      }
    }
  }
  return clash;
}

Place placeOf(int64_t area) {
  // Any area the client sends, a damaged or negative one too, lands on a place without overflow.
  const int64_t index = (mathlib::wrapped(area, groups * citiesPerGroup) + 5) % (groups * citiesPerGroup);
  return {static_cast<int>(index / citiesPerGroup) + 1, static_cast<int>(index % citiesPerGroup) + 1};
}

int64_t areaAt(Place place) {
  for (int64_t area = 1; area <= groups * citiesPerGroup; ++area) {
    const Place at = placeOf(area);
    if (at.group == place.group && at.city == place.city) return area;
  }
  return 0;
}

int unionOf(const Clash& clash, int group) {
  return group >= 1 && group <= groups ? clash.named[static_cast<size_t>(group - 1)] : 0;
}

int groupOf(const Clash& clash, int unionID) {
  for (int group = 1; group <= groups; ++group) {
    if (unionID != 0 && clash.named[static_cast<size_t>(group - 1)] == unionID) return group;
  }
  return 0;
}

int64_t& hpOf(Clash& clash, Place place) {
  return clash.hp[static_cast<size_t>(place.group - 1)][static_cast<size_t>(place.city - 1)];
}

int positionOf(int64_t userID) { return userID % 7 == 0 ? 1 : userID % 7 == 1 ? 2 : 3; }

int64_t damageOf(int position, bool isChase) {
  const size_t index = static_cast<size_t>(std::clamp(position, 1, 3) - 1);
  return isChase ? chases[index] : damages[index];
}

Value configInfo() {
  return Value::list({refreshSeconds, lampSeconds, damages[0], damages[1], damages[2], chases[0], chases[1],
                      chases[2], bloodLimit});
}

Value bloodConfig() { return Value::list({imperialHP, borderHP}); }

Value unionInfo(const Clash& clash) {
  Value rows = Value::list();
  for (int group = 1; group <= groups; ++group) {
    const int unionID = unionOf(clash, group);
    if (unionID == 0) continue;
    Value cities = Value::list();
    // Sent from the last city down: the client orders them.
    for (int city = citiesPerGroup; city >= 1; --city)
      cities.push(Value::list({city, clash.hp[static_cast<size_t>(group - 1)][static_cast<size_t>(city - 1)],
                               areaAt({group, city})}));
    rows.push(Value::list({unionID, cities}));
  }
  return rows;
}

Value mappingRows(const Clash& clash) {
  Value rows = Value::list();
  for (int64_t area = 1; area <= groups * citiesPerGroup; ++area) {
    const Place place = placeOf(area);
    const int unionID = unionOf(clash, place.group);
    if (unionID != 0) rows.push(Value::list({area, unionID, place.city, times(calendar).iEnd}));
  }
  return rows;
}

}  // namespace server::unionClash
