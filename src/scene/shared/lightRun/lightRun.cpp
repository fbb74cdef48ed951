/*
 * Works out the light's whole run in advance, as places with their times.
 */
#include "scene/shared/lightRun/lightRun.hpp"

#include <algorithm>

namespace lightRun {

std::vector<Step> steps(int count, int target, int blinks) {
  const int sweep = count - 1;
  std::vector<Step> run;
  for (int step = 0; step < 4 * sweep + target; ++step) {
    // Folds back at the far end: five lights give 1 2 3 4 5 4 3 2 1. A single light avoids a
    // modulo by zero.
    const int offset = sweep > 0 ? step % (2 * sweep) : 0;
    run.push_back({1 + std::min(offset, 2 * sweep - offset), step < 3 * sweep ? 100ms : 200ms});
  }
  for (int blink = 0; blink < blinks; ++blink) run.push_back({blink % 2 == 0 ? target : 0, 100ms});
  return run;
}

}  // namespace lightRun
