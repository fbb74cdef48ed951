#pragma once

#include <cstdint>

// Everyday chance. It follows from the seed alone, so a walk plays the same way each time.
namespace rng {

class Generator {
 public:
  explicit Generator(uint64_t seed = 1) : state_(seed) {}
  uint64_t next();
  // From 0 up to, not including, 1.
  double fraction();
  // Both ends included; `low` when the range is empty.
  int64_t between(int64_t low, int64_t high);

 private:
  uint64_t state_;
};

void seed(uint64_t seed);
double fraction();
int64_t between(int64_t low, int64_t high);

}  // namespace rng
