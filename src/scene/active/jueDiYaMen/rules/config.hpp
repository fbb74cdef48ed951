#pragma once

#include <vector>

#include "scene/active/jueDiYaMen/rules/release.hpp"
#include "scene/active/jueDiYaMen/rules/rows.hpp"

namespace jueDiYaMen {

// The activity's big type in the activity times.
constexpr int crossServerType = 9;

std::vector<OutEntry> scheduleOf(const Release& release);
std::vector<AllianceTier> allianceTiersOf(const Release& release);

}  // namespace jueDiYaMen
