#pragma once

#include <map>
#include <set>
#include <vector>

#include "model/yamen/boutChain.hpp"
#include "server/account.hpp"

// The tournament's world: rivals from eight servers, the player once enlisted, and every match decided with
// the bout chain once its race has been counted.
namespace server::heroPK {

constexpr int qualifiers = 5, finals = 4, finalists = 16;

// The base list: rank limit, free entrants, pre-fight and counting minutes, prices, restores and their prop,
// dispatches, servants per match.
constexpr int64_t enlistRank = 100, freeRank = 3, preFightMinutes = 10, countingMinutes = 30,
                  enlistPrice = 500, worshipPrice = 200, restores = 2, restoreProp = 71, dispatches = 3,
                  slots = 3;

struct Entrant {
  int64_t areaType = 0, userID = 0;
  std::string name;
  int64_t power = 0, popularity = 0;
  int figureID = 1, officeLV = 10;
};

struct Side {
  int64_t areaType = 0, userID = 0;  // 0: a bye

  bool operator==(const Side&) const = default;
};

struct Match {
  int roundID = 0;
  int64_t matchID = 0;
  Side one, two;
  int result = 0;  // 0 open, 1 and 2 the winning side, 9 neither
  int64_t seed = 0;
  std::vector<yamen::bout::HeroServant> oneServants, twoServants;
};

// What the player did.
struct Standing {
  bool isEnlisted = false;
  Side worshipped;
  std::map<int, std::vector<int>> lineUps;  // by round
  std::map<int, int64_t> used, restored;    // by servant
  std::set<int> claimedRounds;
  int64_t points = 0;
  std::map<int, int64_t> exchanged;
  bool claimed[2] = {false, false};
};

int64_t raceTime(int roundID);
bool isPreparationDay();
bool isComputed(int roundID);
const Entrant* entrantOf(const Side& side);
Side ownSide(const Account& account, int64_t areaType);

// The matches decided so far, and those of the next race with their sides drawn.
const std::vector<Match>& matches(Account& account, int64_t areaType);
// By qualifier wins, then popularity: the qualifier list. The final list puts the finalists first.
std::vector<Side> ranking(Account& account, int64_t areaType, int list);
int64_t winsOf(Account& account, int64_t areaType, const Side& side);
int64_t popularityOf(Account& account, int64_t areaType, const Side& side);
std::vector<Entrant>& rivals();

}  // namespace server::heroPK
