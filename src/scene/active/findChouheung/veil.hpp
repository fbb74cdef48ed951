#pragma once

#include "platform/display/node.hpp"

namespace findChouheung {

// The one veil animation of every reveal: the red veil lifts, and the beauty shows through it.
constexpr Millis veilLift = 550ms;
void liftVeil(Node holder, Node veilHolder, int level, Callback onTap = {});

}  // namespace findChouheung
