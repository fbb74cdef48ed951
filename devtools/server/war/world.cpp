/*
 * Works out the tournament from fixed formulas on alliance index, member number and race, so
 * repeated requests agree without stored fixtures. Results feed forward: matchesOf pairs the
 * alliances and decides settled races, winsOf counts them, ranking orders the alliances, seeds
 * takes the top ones, and knockoutPairs brings those back into matchesOf. Index 0 is the player's
 * alliance, or another one of the same server for a watcher, and -1 is the empty seat. The
 * player's dispatches and admired alliance come from Record, while Cache keeps fights and seeds
 * from being worked out again.
 */
#include "server/war/world.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/player/role.hpp"
#include "server/shared/fightSides.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace server::war {
namespace {

using timelib::day;
using timelib::hour;

// A race settles 300 seconds after its start. Member ids are 41000 + 100 * alliance + k, and k
// stays below 10, so alliances cannot overlap.
constexpr int64_t countingTime = 300, firstMember = 41000;
constexpr int promotionRaces = 7;

constexpr const char* names[] = {"青云阁",   "白鹿书院", "凌霄殿",   "紫微垣",   "金戈铁马", "龙吟虎啸",
                                 "醉月楼",   "听雨轩",   "天机阁",   "长风破浪", "九州同盟", "烟雨江南",
                                 "铁血丹心", "碧落黄泉", "问鼎中原", "逐鹿天下", "风华绝代", "清风明月",
                                 "万里长城", "锦绣山河", "踏雪寻梅", "凤鸣岐山", "剑指苍穹"};
constexpr int allianceCount = std::size(names);
constexpr int servantPool[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15,
                               16, 17, 22, 24, 26, 27, 28, 30, 31, 35, 46, 54, 65};
constexpr int poolSize = std::size(servantPool);

// Results by race, the two alliances and the player's servant and card in it.
struct Cache {
  std::map<std::tuple<int, int, int, int, int>, bool> firstWins;
  // The knockout seeds, worked out once a second: the promotion is settled by then and cannot change.
  int64_t seededAt = -1;
  // Valid only while seededAt equals the current second.
  std::vector<int> seeds;
};

// Fills the "warConfig" table that races() reads back. The seven promotion races run every two
// hours from 10:00 to 22:00, two days after the start day; the three knockout rounds follow as
// races 8 to 10 and are worth 200, 300 and 400 points.
Value races_() {
  const int64_t day0 = timelib::getZeroTime(times(calendar).aStart);
  Value rows = Value::list();
  for (int i = 0; i < promotionRaces; ++i)
    rows.push({{"warID", i + 1},
               {"raceType", 1},
               {"raceTime", day0 + 2 * day + (10 + 2 * i) * hour},
               {"warIntegral", 100}});
  const int64_t knockouts[] = {3 * day + 20 * hour, 4 * day + 12 * hour, 4 * day + 20 * hour};
  for (int i = 0; i < 3; ++i)
    rows.push({{"warID", promotionRaces + i + 1},
               {"raceType", 2},
               {"raceTime", day0 + knockouts[i]},
               {"warIntegral", 200 + 100 * i}});
  return rows;
}

const Registered<TableMaker> maker{"warConfig", {races_}};
const Registered<Activity> activity{calendar, {contest::crossServerType, type, "群雄争霸"}};

// Strength falls with the index, from 1200000 for alliance 0 to 540000 for alliance 22.
int64_t basePower(int alliance) { return 1200000 - 30000 * alliance; }

int positionOf(int k) { return k == 0 ? 1 : k == 1 ? 2 : k <= 3 ? 3 : 4; }

// The same arguments give the same row. Alliance 2, member 1, race 3: pool index 16 is servant 22,
// and 102 percent of 1140000 is a power of 1162800. The percentage stays between 85 and 115.
Value memberRow(int alliance, int k, int warID) {
  const int64_t userID = firstMember + 100 * alliance + k;
  const int servant = servantPool[(alliance * 5 + k * 3 + warID) % poolSize];
  const int64_t power = basePower(alliance) * (85 + (alliance * 13 + k * 7 + warID * 5) % 31) / 100;
  Value plan = Value::list({0, 0, 0, 0, 0});
  // A member holds a card when the three numbers sum to a multiple of 4. Alliance 0, member 3,
  // race 5 gets card 1, the ambush, with servant 11 at four fifths of the member's power, 960000
  // of 1200000.
  if ((alliance + k + warID) % 4 == 0) {
    const int planID = 1 + (alliance * 3 + k + warID) % 8;
    const bool isAmbush = planID == 1;
    plan = Value::list({planID, 0, isAmbush ? servantPool[(alliance + k + 7) % poolSize] : 0,
                        isAmbush ? power * 4 / 5 : 0, 0});
  }
  return Value::list({userID, positionOf(k), playerName(userID), servant, power, plan, 0});
}

// Between 6 and 10 members, varying by alliance and race.
int memberCount(int alliance, int warID) { return 6 + (alliance * 7 + warID * 3) % 5; }

// Keeps the seven columns of memberRow, since fights, power sums and line-up lists read both kinds
// of row alike.
Value ownRow(Call& call, const Dispatch& sent) {
  const Value plan = Value::list({sent.plan.id, sent.planTime, sent.plan.ambushServantID,
                                  sent.plan.ambushPower, sent.plan.ambushSkinID});
  return Value::list(
      {call.account.userID, 3, call.account.nickName, sent.servantID, sent.power, plan, sent.skinID});
}

// The player's dispatch stands first and is added to the generated members, replacing none of
// them. A watcher has no row here, even though alliance 0 still has members.
Value membersOf(Call& call, int alliance, int warID) {
  Value rows = Value::list();
  if (alliance == 0 && takesPart(call)) {
    const auto& sent = recordOf(call).dispatches;
    if (const auto found = sent.find(warID); found != sent.end()) rows.push(ownRow(call, found->second));
  }
  for (int k = 0; k < memberCount(alliance, warID); ++k) rows.push(memberRow(alliance, k, warID));
  return rows;
}

allianceFight::Rules rules() {
  std::vector<allianceFight::PlanRow> rows;
  for (const Value& row : table("planDic")) rows.push_back(allianceFight::PlanRow::from(row));
  return allianceFight::Rules::tournament(allianceFight::planConfig(rows, 5), [](int level, int position) {
    return findRow("positionAdditionDic", "lv", level)["positionAdd"][position].number();
  });
}

// Decides a fight once and keeps the result. matchesOf asks only after the race has settled, so
// the dispatch that enters the key is past its lock.
bool firstWins(Call& call, int warID, int first, int second) {
  auto& cache = call.account.of<Cache>().firstWins;
  const auto& sent = recordOf(call).dispatches;
  const auto own = sent.find(warID);
  const bool isOwn = own != sent.end() && (first == 0 || second == 0);
  // Servant and card enter the key only when alliance 0 plays; other matches do not depend on the
  // dispatch and use zeros.
  const auto key =
      std::tuple{warID, first, second, isOwn ? own->second.servantID : 0, isOwn ? own->second.plan.id : 0};
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  const allianceFight::LineUp sides{tournamentSide(sideOf(call, first, warID)),
                                    tournamentSide(sideOf(call, second, warID))};
  // An empty second side loses without a fight, even to an empty first side; an empty first side
  // loses to one with members. The fight itself runs only when both have members.
  const bool wins =
      sides[1].members.empty() ||
      (!sides[0].members.empty() && allianceFight::calculateFightStream(sides, rules()).isLeftWin);
  return cache[key] = wins;
}

// A round robin with the player's alliance fixed and an empty seat that gives a bye; the player's falls in
// the third race.
std::vector<std::pair<int, int>> promotionPairs(int position) {
  std::vector<int> others;
  for (int i = 1; i < allianceCount; ++i) others.push_back(i);
  // Race 3 starts reading at index 2, so this spot for -1 is what puts the player's bye there.
  others.insert(others.begin() + 2, -1);
  const int seats = static_cast<int>(others.size());
  // The list turns by one seat per race, and position counts from 1. Race 1 gives the player
  // alliance 1 and race 4 alliance 3.
  const auto at = [&](int k) { return others[(k + position - 1) % seats]; };
  std::vector<std::pair<int, int>> pairs{{0, at(0)}};
  // Seats at equal distance from both ends meet. With 23 seats this makes 11 pairs beside the
  // player's; race 1 starts with 2 against 22.
  for (int k = 1; k < seats - k; ++k) pairs.push_back({at(k), at(seats - k)});
  // The empty seat must end up second, because matchesOf recognises a bye by a negative second
  // index.
  for (auto& [first, second] : pairs)
    if (first == -1) std::swap(first, second);
  return pairs;
}

// Pairs for knockout round 1 to 3; empty while they cannot be known yet.
std::vector<std::pair<int, int>> knockoutPairs(Call& call, int round) {
  if (round == 1) {
    const std::vector<int> s = seeds(call);
    if (std::ssize(s) < 8) return {};
    // The order of the pairs matters, because neighbours' winners meet in the next round. It keeps
    // the first and second seeds apart until the final.
    return {{s[0], s[7]}, {s[3], s[4]}, {s[1], s[6]}, {s[2], s[5]}};
  }
  const std::vector<Match> previous = matchesOf(call, promotionRaces + round - 1);
  std::vector<std::pair<int, int>> pairs;
  // Writing i + 1 < size, not i < size - 1, keeps an empty earlier round from wrapping the
  // unsigned size.
  for (size_t i = 0; i + 1 < previous.size(); i += 2) {
    // One undecided match holds back the whole round, so it does not appear with half its pairs.
    if (previous[i].winner < 0 || previous[i + 1].winner < 0) return {};
    pairs.push_back({previous[i].winner, previous[i + 1].winner});
  }
  return pairs;
}

}  // namespace

bool Race::isSettled() const { return now() >= start + countingTime; }
// The setting is in minutes, hence the factor 60.
int64_t Race::lock() const { return start - table("warBaseConfig")[1][2].integer() * 60; }

Record& recordOf(Call& call) { return call.account.of<Record>(); }

bool takesPart(Call& call) { return contest::isAllianceEntrant(call.account, type); }

// Builds the alliances in index order, so callers may use an index straight on the result.
// Alliance 3, for one, has area 4, id 2021, level 6 and popularity 3740.
std::vector<Alliance> alliances(Call& call) {
  const int64_t ownArea = call.ownArea();
  std::vector<Alliance> made;
  for (int a = 0; a < allianceCount; ++a) {
    Alliance alliance{.index = a,
                      .area = 1 + (a * 5) % 12,
                      .id = 2000 + 7 * a,
                      .name = names[a],
                      .level = 3 + a % 6,
                      .popularity = 1000 + (allianceCount - a) * 137,
                      .leader = playerName(firstMember + 100 * a)};
    // A player without the voucher watches: another alliance of his server stands in the first seat.
    if (a == 0 && takesPart(call)) {
      const Value& own = roleOf(call.account).login["role"]["alliance"];
      alliance.area = ownArea, alliance.id = call.account.allianceID, alliance.level = 6;
      alliance.name = own["allianceName"].text(names[0]);
    } else if (a == 0) {
      alliance.area = ownArea, alliance.id = 2999, alliance.name = "万象楼";
    }
    // The same id on another server, and two pairs whose area and id run together alike ("1" "23", "12" "3").
    if (a == 7) alliance.id = call.account.allianceID, alliance.area = ownArea % 12 + 1;
    if (a == 5) alliance.area = 1, alliance.id = 23;
    if (a == 6) alliance.area = 12, alliance.id = 3;
    // Popularities lie 137 apart, so this one point shows in the rows without changing who wins a
    // tie.
    if (recordOf(call).admired == a) ++alliance.popularity;
    made.push_back(alliance);
  }
  return made;
}

std::vector<Race> races() {
  std::vector<Race> made;
  for (const Value& row : table("warConfig")) {
    made.push_back({row["warID"].asInt(), row["raceType"] == 2, row["raceTime"].integer(),
                    row["warIntegral"].integer()});
  }
  return made;
}

std::optional<Race> raceOf(int warID) {
  const auto all = races();
  const auto found = std::ranges::find(all, warID, &Race::warID);
  return found == all.end() ? std::nullopt : std::optional(*found);
}

int finalists() { return table("warBaseConfig")[1][3].asInt(8); }

// The matches of one race, in a fixed order that their ids depend on. An unknown race gives none,
// and so does a knockout round whose pairs are still open.
std::vector<Match> matchesOf(Call& call, int warID) {
  const auto race = raceOf(warID);
  if (!race) return {};
  const auto pairs = race->isKnockout ? knockoutPairs(call, warID - promotionRaces) : promotionPairs(warID);
  std::vector<Match> matches;
  for (const auto& [first, second] : pairs) {
    // The id is the race times 100 plus the match's place from 1: the second match of race 8 is
    // 802. matchByID divides by 100 to get the race back.
    Match match{
        .matchID = warID * 100 + std::ssize(matches) + 1, .warID = warID, .first = first, .second = second};
    // Before this the winner keeps its default, which callers read as undecided. A bye must be
    // tested first, as firstWins expects two real alliances.
    if (race->isSettled())
      match.winner = second < 0 || firstWins(call, warID, first, second) ? first : second;
    matches.push_back(match);
  }
  return matches;
}

std::optional<Match> matchByID(Call& call, int64_t matchID) {
  for (const Match& match : matchesOf(call, static_cast<int>(matchID / 100)))
    if (match.matchID == matchID) return match;
  return std::nullopt;
}

// Empty when the alliance has no match in the race, as for those left out of the knockouts.
std::optional<Match> matchOf(Call& call, int warID, int alliance) {
  for (const Match& match : matchesOf(call, warID))
    if (match.first == alliance || match.second == alliance) return match;
  return std::nullopt;
}

// Six slots: area, id, name, level, member rows and look. Callers read them by number, and byeSide
// keeps the same shape, so neither can change alone.
Value sideOf(Call& call, int alliance, int warID) {
  if (alliance < 0) return byeSide();
  const Alliance a = alliances(call)[alliance];
  const Value look = Value::list({a.id, a.leader, 1 + alliance % 4, 1 + alliance % 3, 18 - alliance % 6, 0});
  return Value::list({a.area, a.id, a.name, a.level, membersOf(call, alliance, warID), look});
}

Value byeSide() { return Value::list({0, byeID, "轮空", 0, Value::list(), Value::list()}); }

// Numbers the rows from 1 in the seventh slot, which for the player's own row held the skin until
// then.
Value joinRows(Call& call, int warID) {
  Value rows = membersOf(call, 0, warID);
  for (int i = 1; i <= rows.size(); ++i) rows.slot(i).set(7, i);
  return rows;
}

// Counts byes as wins and leaves out undecided matches, whose winner is negative.
int64_t winsOf(Call& call, int alliance, bool promotionOnly) {
  int64_t wins = 0;
  for (const Race& race : races()) {
    if (promotionOnly && race.isKnockout) continue;
    if (const auto match = matchOf(call, race.warID, alliance); match && match->winner == alliance) ++wins;
  }
  return wins;
}

// More wins come first, and popularity settles equal wins.
std::vector<int> ranking(Call& call, bool promotionOnly) {
  const auto all = alliances(call);
  std::vector<std::pair<int64_t, int>> keyed;
  for (const Alliance& a : all) keyed.push_back({winsOf(call, a.index, promotionOnly), a.index});
  tablelib::bubbleSort(keyed, [&](const auto& x, const auto& y) {
    if (x.first != y.first) return x.first > y.first;
    return all[x.second].popularity > all[y.second].popularity;
  });
  std::vector<int> order;
  for (const auto& [wins, index] : keyed) order.push_back(index);
  return order;
}

// The best alliances of the promotion stage in order, or none until its last race settles.
std::vector<int> seeds(Call& call) {
  const auto last = raceOf(promotionRaces);
  if (!last || !last->isSettled()) return {};
  Cache& cache = call.account.of<Cache>();
  if (cache.seededAt == now()) return cache.seeds;
  // This must count promotion wins alone. Knockout wins would lead through matchesOf and
  // knockoutPairs back here before the cache is filled, without end.
  std::vector<int> order = ranking(call, true);
  order.resize(std::min<size_t>(order.size(), finalists()));
  cache.seededAt = now(), cache.seeds = order;
  return order;
}

// Place from 1 among the seeds, 0 for an alliance outside them. It can be asked during the
// knockouts, when those still in rank above those already out.
int finalPlace(Call& call, int alliance) {
  const std::vector<int> s = seeds(call);
  const auto seat = std::ranges::find(s, alliance);
  if (seat == s.end()) return 0;
  // Later exits rank higher; the seed breaks ties.
  std::vector<std::pair<int, int>> exits;
  for (size_t i = 0; i < s.size(); ++i) {
    // 99 means not beaten so far. The champion keeps it and comes first, the final's loser has 3
    // and comes second, and first-round losers share places 5 to 8.
    int exit = 99;
    for (int round = 1; round <= 3; ++round) {
      const auto match = matchOf(call, promotionRaces + round, s[i]);
      if (match && match->winner >= 0 && match->winner != s[i]) exit = std::min(exit, round);
    }
    exits.push_back({exit, static_cast<int>(i)});
  }
  // The comparison ignores the seed, so the tie rule rests on the entries being pushed in seed
  // order and the sort leaving equal ones in place.
  tablelib::bubbleSort(exits, [](const auto& x, const auto& y) { return x.first > y.first; });
  for (size_t place = 0; place < exits.size(); ++place)
    if (s[exits[place].second] == alliance) return static_cast<int>(place) + 1;
  return 0;
}

// Takes the line-up of race 1 as the measure, whatever race is running; for a participant that
// includes the servant sent to it.
int64_t totalPower(Call& call, int alliance) {
  int64_t total = 0;
  for (const Value& row : membersOf(call, alliance, 1)) total += row[5].integer();
  return total;
}

Value rankRow(Call& call, int alliance, bool promotionOnly) {
  const Alliance a = alliances(call)[alliance];
  return Value::list({a.area, a.name, a.popularity, winsOf(call, alliance, promotionOnly), a.id});
}

}  // namespace server::war
