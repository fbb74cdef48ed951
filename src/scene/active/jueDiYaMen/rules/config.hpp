#pragma once

#include <vector>

#include "scene/active/jueDiYaMen/rules/release.hpp"
#include "scene/active/jueDiYaMen/rules/rows.hpp"

namespace jueDiYaMen {

// The activity's family in the activity times: the cross-server events.
enum class Family { crossServer = 9 };
constexpr int codeOf(Family family) { return static_cast<int>(family); }

std::vector<OutEntry> scheduleOf(const Release& release);
std::vector<AllianceTier> allianceTiersOf(const Release& release);

}  // namespace jueDiYaMen
