/*
 * Draws repeatable pseudo-random numbers by stepping a 64-bit state and scrambling it; the free
 * functions share one generator, which seed() replaces.
 */
#include "util/rng.hpp"

#include "util/context.hpp"

namespace rng {

uint64_t Generator::next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

double Generator::fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

int64_t Generator::between(int64_t low, int64_t high) {
  if (high <= low) return low;
  // For 1 to 6 the count is 6 and the remainder 0 to 5. The full int64_t range wraps the count to
  // 0, so the raw draw is used.
  const uint64_t count = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
  return static_cast<int64_t>(static_cast<uint64_t>(low) + (count ? next() % count : next()));
}

void seed(uint64_t seed) { state<Generator>() = Generator(seed); }
double fraction() { return state<Generator>().fraction(); }
int64_t between(int64_t low, int64_t high) { return state<Generator>().between(low, high); }

}  // namespace rng
