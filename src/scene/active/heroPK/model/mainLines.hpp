#pragma once

#include <string>

#include "scene/active/heroPK/model/heroPKViewModel.hpp"

namespace heroPK {

// The status line under the description; the model notes the fall when it tells of it.
std::string statusLine(HeroPKViewModel& model, int64_t powerRank);

// The count-down line of the button row.
std::string countdownLine(const RaceInfo& info, int64_t now);

// "备战日" ... for the phase.
std::string phaseName(Phase phase);

// The participating servers, at most four and "..." after them; whether there were more.
std::pair<std::string, bool> serverLine(const std::vector<int64_t>& areas);

}  // namespace heroPK
