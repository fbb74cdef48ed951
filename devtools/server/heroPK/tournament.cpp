/*
 * Works out the whole tournament from the clock, the account's line-ups and a fixed field of
 * rivals. matches() draws the qualifier races, ranks the entrants, seeds the best sixteen into a
 * knockout and follows it as far as the races have been counted. It does so anew at each call, and
 * wins and rankings are read from its rows. Line-ups and fight seeds of rivals follow from ids and
 * round numbers, so repeated calls start from the same figures.
 */
#include "server/heroPK/tournament.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/player/role.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/tablelib.hpp"

namespace server::heroPK {
namespace {

using timelib::day;
using timelib::hour;

constexpr int rivalCount = 63, firstRival = 30400;
constexpr const char* calendar = "heroPK";
// Hours of the races: the qualifier over the two days after the preparation day, the final after a rest day.
constexpr int64_t raceHours[] = {10,
                                 15,
                                 21,
                                 day / hour + 9,
                                 day / hour + 14,
                                 2 * day / hour + 10,
                                 2 * day / hour + 13,
                                 2 * day / hour + 16,
                                 2 * day / hour + 19};

struct World {
  std::vector<Entrant> rivals;
};

int64_t counting() { return countingMinutes * 60; }

double skillEffect(int skillID, int level) {
  return level * findRow("servantSkill", "skillID", skillID)["initial"].number();
}

// Level 60 with attr 40 gives 2000 + 6000 + 6000 = 14000; the attr part is cut to a whole number.
int64_t hpOf(int lv, double attr) { return 2000 + int64_t{lv} * 100 + static_cast<int64_t>(attr * 150); }

yamen::bout::HeroServant made(int servantID, int lv, double attr, int critLevel, int harmLevel,
                              int honorID = 1) {
  const int64_t hp = hpOf(lv, attr);
  return {.servantID = servantID,
          .honorID = honorID,
          .lv = lv,
          .maxHP = hp,
          .curHP = hp,
          .attr = attr,
          .critical = skillEffect(1, critLevel),
          .criticalHarm = skillEffect(2, harmLevel)};
}

// A rival sends three servants, except now and then in the qualifier.
std::vector<yamen::bout::HeroServant> rivalLineUp(int64_t userID, int roundID) {
  // User 30400 sends nobody in round 1, as 30401 is divisible by 7. In the final this never
  // happens.
  if (roundID <= qualifiers && (userID + roundID) % 7 == 0) return {};
  std::vector<yamen::bout::HeroServant> lineUp;
  for (int i = 0; i < slots; ++i) {
    const auto seed = static_cast<int>(userID % 97 + i * 13 + roundID);
    lineUp.push_back(made(1 + seed % 30, 60 + seed % 90, 40 + seed % 60, 5 + seed % 10, 5 + seed % 8));
  }
  return lineUp;
}

std::vector<yamen::bout::HeroServant> ownLineUp(Account& account, int roundID) {
  std::vector<yamen::bout::HeroServant> lineUp;
  // find is used because indexing would add an empty line-up for the round.
  const auto found = account.of<Standing>().lineUps.find(roundID);
  if (found == account.of<Standing>().lineUps.end()) return lineUp;
  for (const int id : found->second) {
    const Value& servant = roleOf(account).home["servants"][id];
    // Only ids are kept in a line-up, so level, books and skills are read from the role as it
    // stands. Half the level stands in for attr when the servant has no books.
    double attr = servant["lv"].number() / 2;
    if (!servant["books"].empty()) {
      attr = 0;
      for (const Value& book : servant["books"]) attr += book[2].number();
    }
    lineUp.push_back(made(id, servant["lv"].asInt(1), attr, servant["skills"][1][2].asInt(),
                          servant["skills"][2][2].asInt(), servant["honorID"].asInt(1)));
  }
  return lineUp;
}

std::vector<Side> entrants(Account& account, int64_t areaType) {
  std::vector<Side> sides;
  for (const Entrant& rival : rivals()) sides.push_back({rival.areaType, rival.userID});
  // The last place goes to the player or, without an enlistment, to an empty side as a bye. Either
  // way there are 64 sides, the even number that the pairing needs.
  sides.push_back(account.of<Standing>().isEnlisted ? ownSide(account, areaType) : Side{});
  return sides;
}

std::vector<yamen::bout::HeroServant> lineUpOf(Account& account, int64_t areaType, const Side& side,
                                               int round) {
  if (side.userID <= 0) return {};
  return side == ownSide(account, areaType) ? ownLineUp(account, round) : rivalLineUp(side.userID, round);
}

Match decide(Account& account, int64_t areaType, int roundID, int64_t matchID, Side one, Side two,
             bool isKnockout, const std::vector<Side>& seeds) {
  Match match{.roundID = roundID,
              .matchID = matchID,
              .one = one,
              .two = two,
              .seed = roundID * 100003 + matchID * 7919};
  // Until the race is counted, the match carries its two sides but no line-ups and no result.
  if (!isComputed(roundID)) return match;
  match.oneServants = lineUpOf(account, areaType, one, roundID);
  match.twoServants = lineUpOf(account, areaType, two, roundID);
  if (one.userID <= 0 || two.userID <= 0) {
    // The side facing a bye wins even without having sent servants.
    match.result = one.userID > 0 ? 1 : 2;
  } else if (match.oneServants.empty() && match.twoServants.empty()) {
    // The qualifier has both lose; the final lets the better qualifier rank through.
    const auto place = [&](const Side& side) { return std::ranges::find(seeds, side) - seeds.begin(); };
    match.result = !isKnockout ? 9 : place(one) < place(two) ? 1 : 2;
  } else {
    match.result = yamen::bout::fight(match.seed, match.oneServants, match.twoServants).winner;
    // A side that sent nobody loses, whatever winner the fight gave. Both being empty was dealt
    // with above.
    if (match.oneServants.empty()) match.result = 2;
    if (match.twoServants.empty()) match.result = 1;
  }
  return match;
}

// The circle method: everyone meets a new rival each race.
void drawQualifier(Account& account, int64_t areaType, int roundID, std::vector<Match>& out) {
  std::vector<Side> sides = entrants(account, areaType);
  // The first side stays put while the others move one place per race, and pairs are then taken
  // from the two ends. The last side meets sides[0] in round 1 as match 101, and the third rival
  // in round 2 as match 202.
  std::rotate(sides.begin() + 1, sides.begin() + 1 + (roundID - 1) % (std::ssize(sides) - 1), sides.end());
  const auto n = std::ssize(sides);
  for (int i = 0; i < n / 2; ++i)
    out.push_back(
        decide(account, areaType, roundID, roundID * 100 + i + 1, sides[i], sides[n - 1 - i], false, {}));
}

bool won(const Match& match, const Side& side) {
  return (match.one == side && match.result == 1) || (match.two == side && match.result == 2);
}

std::vector<Side> rankOf(Account& account, int64_t areaType, const std::vector<Match>& rows, int list) {
  std::vector<Side> sides = entrants(account, areaType);
  std::erase_if(sides, [](const Side& side) { return side.userID <= 0; });
  std::map<int64_t, int64_t> wins, lastRound;
  for (const Match& match : rows) {
    // The first list ignores wins in the final, so it stays as it was when the finalists were
    // seeded.
    if (match.roundID <= qualifiers || list == 2) {
      for (const Side& side : {match.one, match.two}) wins[side.userID] += won(match, side) ? 1 : 0;
    }
    if (match.roundID > qualifiers)
      for (const Side& side : {match.one, match.two})
        lastRound[side.userID] = match.roundID + (won(match, side) ? 1 : 0);
  }
  tablelib::bubbleSort(sides, [&](const Side& a, const Side& b) {
    if (list == 2 && lastRound[a.userID] != lastRound[b.userID])
      return lastRound[a.userID] > lastRound[b.userID];
    if (wins[a.userID] != wins[b.userID]) return wins[a.userID] > wins[b.userID];
    return popularityOf(account, areaType, a) > popularityOf(account, areaType, b);
  });
  return sides;
}

}  // namespace

std::vector<Entrant>& rivals() {
  World& world = state<World>();
  // Filled once and not resized by the code here, which keeps the pointers from entrantOf valid.
  if (world.rivals.empty()) {
    for (int i = 0; i < rivalCount; ++i) {
      const int64_t userID = firstRival + i * 37;
      world.rivals.push_back({.areaType = 1 + i % 8,
                              .userID = userID,
                              .name = playerName(userID),
                              .power = 98'000'000 - i * 911'000,
                              .popularity = 40 + (i * 17) % 60,
                              .figureID = 1 + i % 6,
                              .officeLV = 14 + i % 8});
    }
  }
  return world.rivals;
}

int64_t raceTime(int roundID) {
  // roundID must be between 1 and the number of raceHours. Round 1 starts 24 + 10 hours after the
  // zero time of the start day.
  return timelib::getZeroTime(times(calendar).iStart) + day + raceHours[roundID - 1] * hour;
}

bool isPreparationDay() { return now() < timelib::get24Sec(times(calendar).iStart); }

// The lower bound is tested first, so that raceTime is not asked for round 0. A race counts only
// when its counting minutes have passed too.
bool isComputed(int roundID) { return roundID >= 1 && now() >= raceTime(roundID) + counting(); }

const Entrant* entrantOf(const Side& side) {
  for (const Entrant& rival : rivals())
    if (rival.areaType == side.areaType && rival.userID == side.userID) return &rival;
  return nullptr;
}

Side ownSide(const Account& account, int64_t areaType) { return {areaType, account.userID}; }

// The reference leads to one vector per account that the next call clears and refills. A loop over
// it must therefore not call winsOf or ranking, which come back here.
const std::vector<Match>& matches(Account& account, int64_t areaType) {
  static_assert(finalists == 1 << finals);
  struct Cache {
    std::vector<Match> rows;
  };
  std::vector<Match>& rows = account.of<Cache>().rows;
  rows.clear();
  for (int round = 1; round <= qualifiers; ++round) {
    // A race is drawn once the one before it is counted, so the rows end with at most one
    // undecided race.
    if (round > 1 && !isComputed(round - 1)) break;
    drawQualifier(account, areaType, round, rows);
  }
  if (!isComputed(qualifiers)) return rows;
  const std::vector<Side> seeds = rankOf(account, areaType, rows, 1);
  // Neighbours meet: seed 1 plays 16, 8 plays 9, and so on. Seeds 1 and 2 stand in different
  // halves and can meet only in the last race.
  constexpr int order[] = {1, 16, 8, 9, 4, 13, 5, 12, 2, 15, 7, 10, 3, 14, 6, 11};
  std::vector<Side> alive;
  for (const int seed : order) alive.push_back(seeds[seed - 1]);
  for (int step = 1; step <= finals && alive.size() >= 2; ++step) {
    const int round = qualifiers + step;
    if (step > 1 && !isComputed(round - 1)) break;
    std::vector<Side> next;
    for (size_t i = 0; i + 1 < alive.size(); i += 2) {
      const Match match = decide(account, areaType, round, round * 100 + int64_t(i / 2) + 1, alive[i],
                                 alive[i + 1], true, seeds);
      rows.push_back(match);
      // An undecided match puts its first side forward, but the check above ends the loop before
      // that side is used.
      next.push_back(match.result == 2 ? match.two : match.one);
    }
    alive = next;
  }
  return rows;
}

int64_t winsOf(Account& account, int64_t areaType, const Side& side) {
  int64_t wins = 0;
  for (const Match& match : matches(account, areaType)) wins += won(match, side) ? 1 : 0;
  return wins;
}

int64_t popularityOf(Account& account, int64_t areaType, const Side& side) {
  const Entrant* rival = entrantOf(side);
  const int64_t own = account.of<Standing>().worshipped == side ? 1 : 0;
  // The player's own side has a base of 12, and the entrant the player worships gains 1: the first
  // rival goes from 40 to 41.
  return (rival ? rival->popularity : 0) + own + (side == ownSide(account, areaType) ? 12 : 0);
}

std::vector<Side> ranking(Account& account, int64_t areaType, int list) {
  return rankOf(account, areaType, matches(account, areaType), list);
}

}  // namespace server::heroPK
