#pragma once

#include "platform/display/node.hpp"

namespace country {

// Over the court of a fief just founded: light, sparks and the founding art until a tap.
void showFoundingCelebration(Node parent);

}  // namespace country
