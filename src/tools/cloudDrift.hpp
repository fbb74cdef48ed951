#pragma once

#include "platform/display/node.hpp"

namespace cloudDrift {

struct Drift {
  double toX = 1500, restartX = -150;
  Millis time = 80000ms;  // each leg, the first from where the cloud stands
};

// Across and round again, for as long as the cloud exists.
void drift(Node cloud, const Drift& drift);

}  // namespace cloudDrift
