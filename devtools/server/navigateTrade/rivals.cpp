/*
 * Makes up the thirty other traders of the sea trade and works out what the map and the alliance
 * ranking show of them. The list is built once and then kept, so the pointers that findRival and
 * mapSet hand out stay valid. Ship positions are not stored: shipOf derives them from the clock.
 */
#include "server/navigateTrade/rivals.hpp"

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/navigateTrade/market.hpp"

namespace server::navigateTrade {
namespace {

constexpr int rivalCount = 30, shownAtOnce = 14;
constexpr int ring[] = {9, 1,  3,  18, 16, 6,  34, 30, 25, 31, 22, 28, 35, 17, 33, 27, 20, 4,
                        2, 19, 21, 23, 14, 32, 11, 24, 26, 12, 29, 15, 13, 10, 8,  5,  7};
constexpr const char* alliances[] = {"青云阁", "听雨楼", "醉仙居", "天机府",
                                     "凌霄殿", "烟波阁", "望月台", "沧浪亭"};

std::vector<Rival> made() {
  std::vector<Rival> all;
  for (int index = 0; index < rivalCount; ++index) {
    // The ids run from 41001 to 41030, and shipOf subtracts 41001 to get the index back. Index 5
    // alone is given alliances[0]; index % 7 + 1 reaches just entries 1 to 7.
    const int64_t userID = 41001 + index;
    all.push_back({.areaType = index % 12 + 1,
                   .userID = userID,
                   .name = playerName(userID),
                   .alliance = index == 5 ? alliances[0] : alliances[index % 7 + 1],
                   .level = index % 13,
                   .funds = 150000.0 + index * 37000,
                   .goodsValue = 40000.0 + index * 9000});
  }
  return all;
}

}  // namespace

const std::vector<Rival>& rivals() {
  static const std::vector<Rival> all = made();
  return all;
}

const Rival* findRival(int64_t areaType, int64_t userID) {
  for (const Rival& rival : rivals()) {
    if (rival.areaType == areaType && rival.userID == userID) return &rival;
  }
  return nullptr;
}

int64_t sailSeconds(int level) {
  const Value ships = configuration()["ship"];
  // Rows count from 1, so level 0 reads row 1; levels past the table stay on its last row. The
  // column holds minutes.
  return ships[std::clamp(level + 1, 1, ships.size())][2].integer() * 60;
}

Value shipOf(const Rival& rival) {
  const int index = static_cast<int>(rival.userID - 41001);
  // Each ship repeats a two-hour cycle, shifted by 977 seconds per index: it sails while the phase
  // is below the sailing time, then lies at `to` until the cycle restarts.
  const int64_t cycle = 2 * 3600, phase = (now() + index * 977) % cycle, sail = sailSeconds(rival.level);
  // Index 0 sails from city 9 to city 3. For indexes 0 to 29 the two ends always differ.
  const int from = ring[index % 35], to = ring[(index * 3 + 2) % 35];
  const bool isSailing = phase < sail;
  return Value::list({rival.areaType, rival.userID, rival.name, rival.alliance, rival.level,
                      isSailing ? from : to, isSailing ? to : 0, isSailing ? now() - phase + sail : 0,
                      isSailing ? now() - phase : 0});
}

std::vector<const Rival*> mapSet(int64_t generation) {
  std::vector<const Rival*> shown;
  // The window moves by five, so neighbouring sets share nine rivals; generation 5 shows 25 to 29,
  // then 0 to 8, and generation 6 equals generation 0.
  for (int step = 0; step < shownAtOnce; ++step)
    shown.push_back(&rivals()[(generation * 5 + step) % rivalCount]);
  return shown;
}

Value allianceRows(const std::string& ownAlliance, int ownPlace, double ownFunds) {
  Value rows = Value::list();
  int rival = 1;
  for (int place = 1; place <= 10; ++place) {
    if (place == ownPlace) {
      rows.push(Value::list({1, 1001, ownAlliance, ownFunds}));
      continue;
    }
    // With 2,800,000 at place 4, place 1 gets 4,060,000 and place 5 gets 2,576,000, so the rows
    // fall in order.
    const double funds = place < ownPlace ? ownFunds + (ownPlace - place) * 420000.0
                                          : ownFunds * (1 - 0.08 * (place - ownPlace));
    rows.push(Value::list({rival % 12 + 2, 2000 + rival, alliances[rival % 7 + 1], funds}));
    ++rival;
  }
  return rows;
}

}  // namespace server::navigateTrade
