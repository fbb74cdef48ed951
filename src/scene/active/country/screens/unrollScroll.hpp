#pragma once

#include "platform/display/node.hpp"

namespace country {

// An edict's scroll that opens from the middle towards the right behind its roller. The caller builds the
// panel (its art and lines) at its resting place and the roller beside it, both in one full-width group.
struct Unroll {
  Node panel, roller;
  Callback onOpen;  // once the roller has stopped
};

void unrollScroll(const Unroll& scroll);

}  // namespace country
