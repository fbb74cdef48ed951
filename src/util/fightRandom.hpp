#pragma once

#include <cstdint>

// The draws of a fight. Client and server replay a fight from its seed, so the sequence must never change.
namespace fightRandom {

class Generator {
 public:
  explicit Generator(int64_t seed = 0);
  // From 1 to `bound`, both included.
  int64_t randomNext(int64_t bound);
  double randomFloat(double low, double high);

 private:
  uint64_t next();

  uint64_t state_;
};

// The client's shared generator.
void randomseed(int64_t seed);
int64_t randomNext(int64_t bound);
double randomFloat(double low, double high);

}  // namespace fightRandom
