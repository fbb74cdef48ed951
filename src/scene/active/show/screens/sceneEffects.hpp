#pragma once

#include "platform/display/node.hpp"

namespace show {

struct Fade {
  Millis time = 1000ms, delay = 300ms;
};
// Blocks touches, fades the group out and removes it. `onStart` builds what comes next as the fade begins;
// the group is then brought to the front so that it fades over it.
void fadeOutAndRemove(Node group, Callback onStart, const Fade& fade = {});

struct Fireworks {
  Node parent;
  int number = 1;  // bursts, 1 to 5
  Callback onComplete;
};
Node createFireworks(const Fireworks& fireworks);

// Two clouds drifting across the venue, over a soft light.
Node createClouds();

}  // namespace show
