/*
 * Works out a whole duel in memory, with no timing or display. The random numbers come through a
 * `Draws`, so the same arithmetic runs on a seeded generator or on the shared one. `fight` makes
 * one draw to decide who begins, then lets `strike` alternate between the sides, and each blow
 * records the hit points it left. The order of the draws is part of the result: one draw more or
 * less changes all that follows.
 */
#include "model/yamen/duelMath.hpp"

#include <algorithm>

#include "util/mathlib.hpp"
#include "util/value.hpp"

namespace yamen::duel {
namespace {

constexpr int64_t firstStrikeBound = 100, criticalBound = 10000;
constexpr double lowSpread = 0.9, highSpread = 1.1;
// Blows of a duel whose fighters cannot hurt each other; the server's data never come near it.
constexpr int mostBlows = 2000;

double percent(double value) { return 1 + value / 100; }

}  // namespace

Draws sharedDraws() {
  return {[](int64_t bound) { return fightRandom::randomNext(bound); },
          [](double low, double high) { return fightRandom::randomFloat(low, high); }};
}

// The functions hold the generator by reference, so it must outlive the returned `Draws`.
Draws drawsOf(fightRandom::Generator& generator) {
  return {[&generator](int64_t bound) { return generator.randomNext(bound); },
          [&generator](double low, double high) { return generator.randomFloat(low, high); }};
}

// Levels 30 and 20 give side one a share of 60, so a draw of 60 still lets it begin and 61 does
// not. Without any levels the division is skipped and side one begins.
bool isFirstStrike(int lvOne, int lvTwo, int64_t draw) {
  const int64_t levels = int64_t{lvOne} + lvTwo;
  if (levels <= 0) return true;
  const double share = static_cast<double>(lvOne) * 100 / static_cast<double>(levels);
  return static_cast<double>(draw) <= share;
}

Blow strike(const Fighter& attacker, Fighter& defender, bool isPlayer, const Bonus& own, const Draws& draws) {
  double damage = 200 + attacker.totalAttr * 90;
  if (isPlayer) {
    damage *= percent(own.fightAdd);
  } else if (attacker.fightAdd) {
    damage *= percent(*attacker.fightAdd);
  }
  // `critRatio` is in percent and the draw is out of 10000, hence the factor 100: a ratio of 25 is
  // met by draws up to 2500.
  const bool isCritical = static_cast<double>(draws.randomNext(criticalBound)) <= attacker.critRatio * 100;
  if (isCritical) {
    // The bonuses multiply instead of adding up. With `totalAttr` 10 the base is 1100, and a
    // `critAdd` of 50 makes it 1650 before the spread.
    damage *= percent(attacker.critAdd);
    if (isPlayer) damage *= percent(own.skillAdd);
    if (attacker.skillAdd) damage *= percent(*attacker.skillAdd);
  }
  // The blow keeps the full damage even when it exceeds what the defender had left; just the hit
  // points stop at 0.
  const int64_t dealt = floorToInteger(damage * draws.randomFloat(lowSpread, highSpread));
  defender.curHP = std::max<int64_t>(mathlib::subtracted(defender.curHP, dealt), 0);
  return {isPlayer, isCritical, dealt, defender.curHP};
}

Duel fight(int64_t seed, Fighter one, Fighter two, const Bonus& own) {
  fightRandom::Generator generator(seed);
  const Draws draws = drawsOf(generator);
  Duel duel{.isPlayerFirst = isFirstStrike(one.lv, two.lv, generator.randomNext(firstStrikeBound))};
  bool isPlayer = duel.isPlayerFirst;
  // A side that enters without hit points ends the duel before the first blow, and an empty list
  // does not count as won.
  while (one.curHP > 0 && two.curHP > 0 && std::ssize(duel.blows) < mostBlows) {
    duel.blows.push_back(isPlayer ? strike(one, two, true, own, draws) : strike(two, one, false, own, draws));
    isPlayer = !isPlayer;
  }
  return duel;
}

}  // namespace yamen::duel
