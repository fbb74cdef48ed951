#pragma once

#include <vector>

#include "util/millis.hpp"

// A light that runs over a row of prizes and stops on the one the server gave.
namespace lightRun {

struct Step {
  int lit = 0;  // the place among the lights, from 1; 0 is dark
  Millis time = 0ms;
  bool operator==(const Step&) const = default;
};

// Twice there and back over `count` lights, slower on the last sweep, on to `target`, then `blinks` steps
// that toggle it, starting dark after the stop.
std::vector<Step> steps(int count, int target, int blinks);

}  // namespace lightRun
