#pragma once

#include <vector>

#include "model/yamen/fighter.hpp"
#include "util/fightRandom.hpp"
#include "util/fn.hpp"

// The arithmetic of a yamen duel, apart from its animation, so that the stand-in server fights with the same
// draws in the same order. Every blow draws `randomNext(10000)`, then `randomFloat(0.9, 1.1)`.
namespace yamen::duel {

// The generator that a duel draws from.
struct Draws {
  Fn<int64_t(int64_t)> randomNext;
  Fn<double(double, double)> randomFloat;
};
// The client's shared generator.
Draws sharedDraws();
Draws drawsOf(fightRandom::Generator& generator);

// The player's bought bonuses, in percent.
struct Bonus {
  double fightAdd = 0, skillAdd = 0;
};

// The player's fighter strikes first when the draw is at most its share of the levels.
bool isFirstStrike(int lvOne, int lvTwo, int64_t draw);

struct Blow {
  bool isPlayer = false;  // the player's fighter strikes
  bool isCritical = false;
  int64_t damage = 0;
  int64_t hpLeft = 0;  // the defender's
};

// Lowers the defender's `curHP`; never below 0.
Blow strike(const Fighter& attacker, Fighter& defender, bool isPlayer, const Bonus& own, const Draws& draws);

struct Duel {
  bool isPlayerFirst = false;
  std::vector<Blow> blows;

  bool isWon() const { return !blows.empty() && blows.back().isPlayer; }
};

// A whole duel from its seed: the first-strike draw, then blows in turn until one side has no hit points.
Duel fight(int64_t seed, Fighter one, Fighter two, const Bonus& own);

}  // namespace yamen::duel
