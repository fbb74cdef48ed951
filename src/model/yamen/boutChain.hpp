#pragma once

#include <string>
#include <vector>

#include "model/yamen/duelMath.hpp"

// A match of servants in a row: the survivor of each bout keeps its hit points and meets the next servant of
// the other side. Computed whole before anything is shown, so that a replay and the server agree and a skip
// only jumps ahead in it.
namespace yamen::bout {

struct HeroServant {
  int servantID = 0;  // 0: a blank row
  int honorID = 0, skinID = 0, lv = 0;
  int64_t maxHP = 0, curHP = 0;
  double attr = 0;
  double critical = 0;      // percent
  double criticalHarm = 0;  // percent more on a critical hit
  std::string name;
};

struct Hit {
  bool isSideOne = false;  // side one's servant strikes
  bool isCritical = false;
  int64_t damage = 0;
  int64_t hpLeft = 0;  // the defender's
};

struct Bout {
  int oneIndex = 0, twoIndex = 0;  // from 0
  bool isOneFirst = false;
  std::vector<Hit> hits;

  bool isOneFallen() const { return !hits.empty() && !hits.back().isSideOne; }
};

struct Chain {
  std::vector<Bout> bouts;
  int winner = 0;  // 1 or 2; 0 when no bout was fought
};

// Draws, in order: for every bout the first strike, then for every hit the critical and the spread. With
// either side empty nothing is drawn and no bout is fought.
Chain fight(std::vector<HeroServant> one, std::vector<HeroServant> two, const duel::Draws& draws);
Chain fight(int64_t seed, std::vector<HeroServant> one, std::vector<HeroServant> two);

// One of the ten hurt lines, never the one of `lastIndex` (0 before the first), which it then becomes.
std::string nextHurtText(int& lastIndex);

}  // namespace yamen::bout
