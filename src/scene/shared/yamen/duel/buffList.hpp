#pragma once

#include <optional>

#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"

// The temporary buffs on sale for the next duel of a visit.
namespace yamen {

struct BuffListOptions {
  std::optional<bool> oldIsPlay;  // the player's `isPlay` while the list is open; unchanged when absent
};

// A group with no parent, for the caller to insert. `refresh` runs after a purchase.
Node createBuffList(const Court& court, Callback refresh, const BuffListOptions& options = {});

}  // namespace yamen
