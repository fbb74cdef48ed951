#pragma once

#include <vector>

#include "cUI/button.hpp"
#include "platform/display/node.hpp"

namespace raiseArmy {

// The digit shown after `firings` of the three even steps of a cool-down: 3, 2, 1, then none.
int coolDownDigit(int firings);

// The overlay of a 3-2-1 cool-down over its buttons: a ring and a digit slot for each.
struct CoolDownParts {
  Node overlay;
  std::vector<Node> rings, digits;
  std::vector<cui::Button> buttons;
};

// Hides the overlay when nothing is left; otherwise holds the buttons for `secondsLeft` on the timers of
// `owner`.
Task runCoolDown(Node owner, const CoolDownParts& parts, int64_t secondsLeft);

}  // namespace raiseArmy
