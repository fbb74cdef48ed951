#pragma once

#include <array>

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/visits/visitBook.hpp"

namespace yamen {

// The found player's card in the chase tab: figure, title or office, server badge, name, power and servants.
// `labels` names the four lines ("l1" to "l4"); the caller gives what the third and the fourth say.
Prefab createTargetCard(const yamen::SearchTarget& target, const Value& labels, const std::string& areaBadge,
                        const std::array<Value, 2>& lastValues);

}  // namespace yamen
