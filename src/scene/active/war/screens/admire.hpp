#pragma once

#include "scene/active/war/screens/panels.hpp"

// Backing an alliance that takes part, for points: the list to choose it from, and its results.
namespace war {

// Asks for the alliances, then lists them, each with "膜拜".
void showAdmireList(Node view, const WarModel& model);
// Asks for the admired alliance's results, then shows one card per round.
void showAdmireRecord(Node view, const WarModel& model);

}  // namespace war
