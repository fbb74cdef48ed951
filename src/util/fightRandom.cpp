/*
 * Draws a repeatable sequence from a seed. Each draw moves the state one step, even for a bound of
 * 0 or below, so replays must make the same calls in the same order.
 */
#include "util/fightRandom.hpp"

#include "util/context.hpp"

namespace fightRandom {

Generator::Generator(int64_t seed) : state_(static_cast<uint64_t>(seed)) {}

// A 64-bit linear congruential step, of which only the well-mixed upper half is used.
uint64_t Generator::next() {
  // Relies on unsigned overflow wrapping at 2^64.
  state_ = state_ * 6364136223846793005u + 1442695040888963407u;
  return state_ >> 32;
}

int64_t Generator::randomNext(int64_t bound) {
  const auto draw = static_cast<int64_t>(next());
  // A draw of 7 with a bound of 5 gives 3.
  return bound > 0 ? draw % bound + 1 : 1;
}

double Generator::randomFloat(double low, double high) {
  return low + (high - low) * (static_cast<double>(next()) / 0x1p32);
}

void randomseed(int64_t seed) { state<Generator>() = Generator(seed); }
int64_t randomNext(int64_t bound) { return state<Generator>().randomNext(bound); }
double randomFloat(double low, double high) { return state<Generator>().randomFloat(low, high); }

}  // namespace fightRandom
