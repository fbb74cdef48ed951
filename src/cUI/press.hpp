#pragma once

#include "platform/display/node.hpp"

namespace cui {

// How every control follows a finger. The hit area is taken when the touch begins, so a pressed look does not
// change it.
struct PressRules {
  Fn<bool()> isDisabled;
  Fn<Bounds()> area;  // by default the node's bounds
  double slack = 5;   // a longer drag goes to the list around the control
  bool swallowsTaps = true;
  Fn<void(const Touch&)> onBegin;
  Fn<void(const Touch&, bool isInside)> onFollow;  // every later phase
  // A touch that was cancelled, or taken by a list, is not released.
  Fn<void(const Touch&, bool isInside, bool isReleased)> onEnd;
};

void followPresses(Node control, const PressRules& rules);

}  // namespace cui
