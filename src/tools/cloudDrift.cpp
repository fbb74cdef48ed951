/*
 * Each finished leg puts the cloud back at `restartX` and starts the next.
 */
#include "tools/cloudDrift.hpp"

namespace cloudDrift {

void drift(Node cloud, const Drift& leg) {
  cloud.to({.time = leg.time, .x = leg.toX, .onComplete = [cloud, leg] {
              cloud.setX(leg.restartX);
              drift(cloud, leg);
            }});
}

}  // namespace cloudDrift
