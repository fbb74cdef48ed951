/*
 * Plays a war of thirteen alliances in which everyone but the player is computed from the fight
 * ID, the alliance index and the member number, so their line-ups need no storage. The lasting
 * state is the Record on the account, built on first use with past and running fights. No timer
 * drives it: recordOf settles fights that have come due whenever it is asked. Settling builds both
 * sides with sideOf, lets the fight rules decide and moves one region. The other functions turn
 * this state into positional lists, which are indexed from 1.
 */
#include "server/allianceWar/world.hpp"

#include <algorithm>

#include "model/allianceFight/fightStream.hpp"
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/player/role.hpp"
#include "server/shared/fightSides.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace server::allianceWar {
namespace {

using timelib::hour;
using timelib::minute;

constexpr const char* names[] = {"青云阁",   "白鹿书院", "凌霄殿",  "紫微垣", "金戈铁马",
                                 "龙吟虎啸", "醉月楼",   "听雨轩",  "天机阁", "长风破浪",
                                 "九州同盟", "烟雨江南", "铁血丹心"};
constexpr int allianceCount = std::size(names);
constexpr int startRegions = 25;
constexpr int64_t firstMember = 62000;
constexpr int servantPool[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                               14, 15, 16, 17, 22, 24, 26, 27, 28, 30, 31};
constexpr int poolSize = std::size(servantPool);
// Shares its id with the player's alliance on another server.
constexpr int twinIndex = 7;

int64_t basePower(int alliance) { return 300'000'000 - 12'000'000 * alliance; }
int positionOf(int m) { return m == 0 ? 1 : m == 1 ? 2 : m <= 3 ? 3 : 4; }
int memberCount(int alliance) { return 8 + alliance % 4; }
// Each alliance has a block of 100 IDs and at most 11 members, so blocks can't overlap. Member 2
// of alliance 3 is 62302.
int64_t memberID(int alliance, int m) { return firstMember + 100 * alliance + m; }

Value base() { return configuration()["base"]; }

// A servant's strength as the stand-in reckons it from the role: level by aptitude.
int64_t ownPower(Call& call, int servantID) {
  const Value& servant = roleOf(call.account).home["servants"][servantID];
  double books = 0;
  for (const Value& book : servant["books"]) books += book[2].number();
  // A sum below 10 counts as 10, so a servant without books still has strength: level 20 with a
  // sum of 6 gives 20 * 10 * 10000 = 2,000,000.
  return static_cast<int64_t>(servant["lv"].number(1) * std::max(books, 10.0) * 10000);
}

void settle(Call& call, Record& record, Fight& fight);

Record& made(Call& call) {
  Record& record = call.account.of<Record>();
  if (std::exchange(record.isMade, true)) return record;
  record.regions.assign(allianceCount, startRegions);
  for (int t = 1; t <= tilesPerSeat; ++t) record.ownLands.push_back(t);
  const int64_t at = now();
  // Past battles, to review, and two declarations against the alliance whose seats are open.
  const auto add = [&](int attacker, int defender, int64_t declaredAt, bool isEmpty) {
    record.fights.push_back({.id = record.nextFightID++,
                             .attacker = attacker,
                             .defender = defender,
                             .declaredAt = declaredAt,
                             .isDefenderEmpty = isEmpty});
  };
  add(0, 4, at - 2 * timelib::day, false);
  add(6, 0, at - 2 * timelib::day + hour, false);
  add(0, 9, at - timelib::day, true);
  add(2, 0, at - 30 * minute, false);
  add(11, 0, at - 200 * minute, false);
  // Fights already over are settled and marked as reported, so reportRows with onlyNew stays
  // silent about them. The later ones keep result -1 until recordOf finds them due.
  for (Fight& fight : record.fights) {
    if (timesOf(fight, 1).resultAt <= at) {
      settle(call, record, fight);
      fight.isReported = true;
    }
  }
  return record;
}

std::vector<allianceFight::PlanRow> planRows() {
  std::vector<allianceFight::PlanRow> rows;
  for (const Value& row : table("newPlanDic")) rows.push_back(allianceFight::PlanRow::from(row));
  return rows;
}

double moraleBonus(int level) {
  const Value buffs = configuration()["buff"];
  for (const Value& row : buffs)
    if (row[1].asInt() == level) return row[3].number();
  return 0;
}

// Seats whose servant never fought give it back, with the card played on them.
void returnUnfought(Fight& fight, const std::set<int>& fought) {
  for (const auto& [seatID, seat] : fight.seats) {
    if (fought.contains(seat.servantID)) continue;
    fight.servantsBack.push_back(seat.servantID);
    if (seat.planID > 0)
      fight.cardsBack.push_back(findRow("newPlanDic", "planID", seat.planID)["propID"].asInt());
  }
}

// Writes the outcome: 1 when the attacker wins, 0 when the defender holds, 2 when the attacker has
// no region left and the fight is called off. The fight's result must still be -1, since a second
// run would move another region and list returned servants twice.
void settle(Call& call, Record& record, Fight& fight) {
  if (record.regions[fight.attacker] <= 0) {
    returnUnfought(fight, {});
    fight.result = 2;
    return;
  }
  const Value first = sideOf(call, fight, fight.attacker), second = sideOf(call, fight, fight.defender);
  const auto moraleOf = [&](const Value& side) { return moraleBonus(side[7].asInt()); };
  const allianceFight::LineUp sides{territorySide(first, moraleOf(first)),
                                    territorySide(second, moraleOf(second))};
  // Unfought, the attacker wins only against an empty defence and with members of its own.
  bool attackerWins = !sides[0].members.empty() && sides[1].members.empty();
  std::set<int> fought;
  if (!sides[0].members.empty() && !sides[1].members.empty()) {
    const int combo = base()[9].asInt(1);
    const allianceFight::FightResult result = allianceFight::calculateFightStream(
        sides, allianceFight::Rules::territoryWar(
                   allianceFight::planConfig(planRows(), combo), combo, [](int level, int position) {
                     return findRow("newPositionAdditionDic", "lv", level)["positionAdd"][position].number();
                   }));
    attackerWins = result.isLeftWin;
    // Either half of a pair may be empty. Only the player's servants are collected; one that never
    // came up is missing from the stream and counts as unfought.
    for (const allianceFight::FightPair& pair : result.tFightStream)
      for (const auto& fighter : {pair.left, pair.right})
        if (fighter && fighter->userID == call.account.userID) fought.insert(fighter->servantID);
  }
  // Without a battle the set is still empty, so winning against an undefended alliance returns
  // every servant and card.
  returnUnfought(fight, fought);
  fight.result = attackerWins ? 1 : 0;
  if (!attackerWins || record.regions[fight.defender] <= 0) return;
  --record.regions[fight.defender];
  ++record.regions[fight.attacker];
  const int lost = startRegions - record.regions[fight.defender];
  const int seatStart = fight.defender * tilesPerSeat;
  if (fight.defender == 0) {
    // The main city goes last.
    auto& lands = record.ownLands;
    // Searching from the back gives up the most recently won land first; lands.back() is used only
    // when nothing but main tiles is left.
    const auto taken = std::ranges::find_if(lands.rbegin(), lands.rend(),
                                            [](int tile) { return tile % tilesPerSeat != mainTile; });
    fight.wonPosition = taken == lands.rend() ? lands.back() : *taken;
    std::erase(lands, fight.wonPosition);
  } else {
    // Another alliance loses its tiles from the highest number down. When alliance 4 drops from 25
    // regions to 24, lost is 1 and tile 100 + 25 = 125 goes. The clamp covers a defender that had
    // grown beyond 25, where lost is zero or negative.
    fight.wonPosition = seatStart + std::clamp(tilesPerSeat + 1 - lost, 1, tilesPerSeat);
    if (fight.wonPosition == seatStart + mainTile) fight.wonPosition = seatStart + 1;
    if (fight.attacker == 0) record.ownLands.push_back(fight.wonPosition);
  }
}

Value cardList(int planID) { return Value::list({planID, 0, 0, 0, 0}); }

// Uses no randomness: the same fight, alliance and m yield the same servants each time, so the
// totals in sendRows match the line-up that sideOf sends and settle fights with.
Value generatedMember(const Fight& fight, int alliance, int m) {
  Value servants = Value::list();
  const int count = 1 + static_cast<int>((fight.id + m) % 3);
  for (int s = 0; s < count; ++s) {
    // Up to three neighbouring picks from a pool of 23 can't repeat a servant within one member.
    // Fight 9001, alliance 4, m 0 and s 0 give index 9021 % 23 = 5, which is servant 6.
    const int servant = servantPool[(alliance * 5 + m * 3 + s + fight.id) % poolSize];
    // Between 80 and 119 percent of the alliance's base. The same example gives 252,000,000 * 93 /
    // 100 = 234,360,000, with a product that needs 64 bits before the division.
    const int64_t power = basePower(alliance) * (80 + (alliance * 13 + m * 7 + s * 5 + fight.id) % 40) / 100;
    // About one servant in five carries a card, from plans 2 to 8. Plan 1, the ambush, doesn't
    // occur here, as cardList leaves its servant and power at zero.
    const int planID = (alliance + m + s + fight.id) % 5 == 0 ? 2 + static_cast<int>((alliance + m) % 7) : 0;
    servants.push(Value::list({servant, power, 0, cardList(planID)}));
  }
  const int64_t userID = memberID(alliance, m);
  return Value::list({userID, positionOf(m), playerName(userID), servants});
}

bool isDispatched(const Fight& fight, int alliance, int m) {
  if (fight.isDefenderEmpty && alliance == fight.defender) return false;
  // Of four consecutive members exactly one stays at home, so a generated side is empty only
  // through isDefenderEmpty. In fight 9001 member 1 of alliance 4 stays, as 9001 + 3 + 4 = 9008
  // divides by 4.
  return (fight.id + m * 3 + alliance) % 4 != 0;
}

}  // namespace

Value configuration() { return fixedAnswer("000001_GC-422-1"); }

// Only the end of dispatch depends on kind. War start and result time are the same for both, so
// callers that need just those can pass 1. Base entries 1 to 3 are scaled from minutes, while
// entry 4 is added unscaled.
Times timesOf(const Fight& fight, int kind) {
  const int64_t dispatch = base()[kind == 1 ? 1 : 2].integer() * minute;
  const int64_t warStart = fight.declaredAt + base()[3].integer() * minute;
  return {fight.declaredAt + dispatch, warStart, warStart + base()[4].integer()};
}

bool takesPart(Call& call) { return contest::isAllianceEntrant(call.account, type); }

// Built anew on each call, with every alliance at the position of its index, so
// all[fight.attacker] finds the right one.
std::vector<Alliance> alliances(Call& call) {
  // Any server the client names, a damaged one too, is counted round the six to one of them.
  const int64_t own = call.ownArea();
  std::vector<Alliance> all;
  for (int k = 0; k < allianceCount; ++k) {
    Alliance alliance{.index = k,
                      .area = k == 0 ? own : 1 + (mathlib::wrapped(own, 6) + k) % 6,
                      .id = k == 0 || k == twinIndex ? call.account.allianceID : 3000 + k,
                      .name = names[k],
                      .leader = k == 0 ? call.account.nickName : playerName(memberID(k, 0)),
                      .level = 3 + k % 5,
                      .power = basePower(k) * memberCount(k) * 2,
                      .mapPosition = k * tilesPerSeat + mainTile};
    // The twin has the player's alliance ID, so the area alone tells the two apart; were it equal,
    // indexOf would answer 0 for both.
    if (k == twinIndex && alliance.area == own) alliance.area = mathlib::wrapped(own, 6) + 1;
    all.push_back(alliance);
  }
  return all;
}

Record& recordOf(Call& call) {
  Record& record = made(call);
  // The test for -1 makes sure each fight is decided once. isReported stays false here, so these
  // are the fights that reportRows later shows as new.
  for (Fight& fight : record.fights)
    if (fight.result == -1 && timesOf(fight, 1).resultAt <= now()) settle(call, record, fight);
  return record;
}

// The pointer leads into Record::fights and may dangle once a fight is appended to that vector.
Fight* fightByID(Call& call, int64_t fightID) {
  for (Fight& fight : recordOf(call).fights)
    if (fight.id == fightID) return &fight;
  return nullptr;
}

std::optional<int> indexOf(Call& call, int64_t area, int64_t id) {
  for (const Alliance& alliance : alliances(call))
    if (alliance.area == area && alliance.id == id) return alliance.index;
  return std::nullopt;
}

Value landRows(Call& call) {
  const Record& record = recordOf(call);
  Value rows = Value::list();
  for (const Alliance& alliance : alliances(call))
    rows.push(Value::list({alliance.area, alliance.id, record.regions[alliance.index]}));
  return rows;
}

Value relations(Call& call) {
  const auto all = alliances(call);
  Value made = Value::list(), against = Value::list();
  for (const Fight& fight : recordOf(call).fights) {
    if (timesOf(fight, 1).resultAt <= now() || (fight.attacker != 0 && fight.defender != 0)) continue;
    const Alliance& other = all[fight.opponentOf(0)];
    (fight.attacker == 0 ? made : against).push(Value::list({other.area, other.id, fight.declaredAt}));
  }
  return Value::list({made, against});
}

Value reportRows(Call& call, bool onlyNew) {
  const auto all = alliances(call);
  Value rows = Value::list();
  for (Fight& fight : recordOf(call).fights) {
    // The exchange is reached only for settled fights and with onlyNew set, so asking for the full
    // list marks nothing as seen, and an undecided fight isn't used up before it has a result.
    if (fight.result == -1 || (onlyNew && std::exchange(fight.isReported, true))) continue;
    const Alliance &attacker = all[fight.attacker], &defender = all[fight.defender];
    Value servantsBack = Value::list(), cardsBack = Value::list();
    for (const int id : fight.servantsBack) servantsBack.push(id);
    for (const int id : fight.cardsBack) cardsBack.push(id);
    rows.push(Value::list({fight.id, attacker.area, attacker.id, defender.area, defender.id, fight.result, 0,
                           servantsBack, cardsBack, timesOf(fight, 1).warStart, fight.wonPosition}));
  }
  return rows;
}

Value seatRows(const Fight& fight) {
  Value rows = Value::list();
  for (const auto& [seatID, seat] : fight.seats)
    rows.push(Value::list({seatID, seat.servantID, seat.power,
                           Value::list({seat.planID, seat.ambushServantID, seat.ambushPower})}));
  return rows;
}

Value sendRows(Call& call, const Fight& fight, int alliance) {
  Value rows = Value::list();
  // The player takes slot 0 and appears only with seats filled; the loop below starts at 1 for
  // this alliance so that no generated member gets that slot.
  if (alliance == 0 && !fight.seats.empty()) {
    int64_t power = 0;
    for (const auto& [seatID, seat] : fight.seats) power += seat.power;
    rows.push(Value::list({call.account.userID, 0, power, static_cast<int64_t>(fight.seats.size())}));
  }
  for (int m = alliance == 0 ? 1 : 0; m < memberCount(alliance); ++m) {
    if (!isDispatched(fight, alliance, m)) continue;
    const Value member = generatedMember(fight, alliance, m);
    int64_t power = 0;
    for (const Value& servant : member[4]) power += servant[2].integer();
    rows.push(Value::list({member[1], m, power, member[4].size()}));
  }
  return rows;
}

Value memberRows(Call& call, int alliance) {
  Value rows = Value::list();
  if (alliance == 0) rows.push(Value::list({call.account.userID, call.account.nickName, 1}));
  for (int m = alliance == 0 ? 1 : 0; m < memberCount(alliance); ++m)
    rows.push(Value::list({memberID(alliance, m), playerName(memberID(alliance, m)), positionOf(m)}));
  return rows;
}

Value sideOf(Call& call, const Fight& fight, int alliance) {
  const Alliance a = alliances(call)[alliance];
  Value members = Value::list();
  if (alliance == 0 && !fight.seats.empty()) {
    Value servants = Value::list();
    for (const auto& [seatID, seat] : fight.seats) {
      const Value card = seat.planID == 1 ? Value::list({1, 0, seat.ambushServantID, seat.ambushPower, 0})
                                          : cardList(seat.planID);
      servants.push(Value::list({seat.servantID, seat.power, 0, card}));
    }
    members.push(Value::list({call.account.userID, 1, call.account.nickName, servants}));
  }
  for (int m = alliance == 0 ? 1 : 0; m < memberCount(alliance); ++m)
    if (isDispatched(fight, alliance, m)) members.push(generatedMember(fight, alliance, m));
  const Value look = Value::list({a.id, a.leader, 1 + alliance % 4, 1 + alliance % 3, 18 - alliance % 6, 0});
  // The record is read straight from the account, not through recordOf: settle calls this while
  // the fight's result is still -1, and recordOf would try to settle it again without end.
  const int morale = alliance == 0 ? call.account.of<Record>().moraleLv : alliance % 4;
  return Value::list({a.area, a.id, a.name, a.level, members, look, morale});
}

int64_t seatPower(Call& call, int servantID) { return ownPower(call, servantID); }

int rankOf(Call& call, int alliance) {
  const Record& record = recordOf(call);
  int place = 1;
  // Equal region counts are ordered by the lower index, so no two alliances share a place: with
  // all at 25, alliance 4 is 5th.
  for (int k = 0; k < allianceCount; ++k) {
    const bool isAhead = record.regions[k] > record.regions[alliance] ||
                         (record.regions[k] == record.regions[alliance] && k < alliance);
    place += isAhead ? 1 : 0;
  }
  return place;
}

}  // namespace server::allianceWar

namespace server::allianceWar {
namespace {

bool isOwnKind(const Fight& fight, int kind) { return kind == 1 ? fight.attacker == 0 : fight.defender == 0; }

int64_t totalPower(const Value& rows) {
  int64_t total = 0;
  for (const Value& row : rows) total += row[3].integer();
  return total;
}

}  // namespace

Value warEntries(Call& call, int kind) {
  const auto all = alliances(call);
  Value rows = Value::list();
  for (const Fight& fight : recordOf(call).fights) {
    // A fight stays here up to and including its war start; reviewRows takes over with the
    // opposite test, so at a given moment it is in one list only. There it shows result -1 until
    // it is settled.
    if (!isOwnKind(fight, kind) || now() > timesOf(fight, kind).warStart) continue;
    const Alliance& other = all[fight.opponentOf(0)];
    const Value own = sendRows(call, fight, 0), theirs = sendRows(call, fight, other.index);
    const bool isOwnDeclaration = kind == 1;
    rows.push(Value::list({fight.id, 0, other.area, other.id, fight.declaredAt, own.size(), totalPower(own),
                           seatRows(fight), isOwnDeclaration ? call.account.nickName : other.leader, 1,
                           theirs.size()}));
  }
  return rows;
}

Value reviewRows(Call& call, int kind) {
  const auto all = alliances(call);
  Value rows = Value::list();
  for (const Fight& fight : recordOf(call).fights) {
    const Times times = timesOf(fight, kind);
    if (!isOwnKind(fight, kind) || now() <= times.warStart) continue;
    const Alliance& other = all[fight.opponentOf(0)];
    rows.push(Value::list({fight.id, sendRows(call, fight, 0).size(), fight.result, fight.declaredAt,
                           Value::list({other.area, other.id, sendRows(call, fight, other.index).size()}),
                           times.warStart}));
  }
  return rows;
}

}  // namespace server::allianceWar
