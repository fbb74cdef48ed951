#pragma once

#include <string_view>
#include <vector>

#include "scene/shared/yamen/records.hpp"

// The players the player lately searched for, kept per section of the yamen store and per event: a list of a
// later event starts empty.
namespace yamen {

// Newest first; empty when the list belongs to an earlier event.
std::vector<RecentTarget> recentTargets(std::string_view section, int64_t iEnd);
// Puts the target first, once per player number, and keeps the ten newest. Its server is kept when given.
void saveRecentTarget(std::string_view section, int64_t iEnd, const RecentTarget& target);

}  // namespace yamen
