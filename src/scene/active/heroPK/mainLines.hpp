#pragma once

#include <string>

#include "scene/active/heroPK/heroPKViewModel.hpp"

namespace heroPK {

// The status line under the description; `isEliminated` is set when it announces the fall.
std::string statusLine(HeroPKViewModel& model, int64_t powerRank, bool& isEliminated);

// The count-down line of the button row.
std::string countdownLine(const RaceInfo& info, int64_t now);

// "备战日" ... for the phase.
std::string phaseName(Phase phase);

// The participating servers, at most four and "..." after them; whether there were more.
std::pair<std::string, bool> serverLine(const std::vector<int64_t>& areas);

}  // namespace heroPK
