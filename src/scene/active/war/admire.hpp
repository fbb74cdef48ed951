#pragma once

#include "scene/active/war/screen.hpp"

// Backing an alliance that takes part, for points: the list to choose it from, and its results.
namespace war {

// Asks for the alliances, then lists them, each with "膜拜".
void showAdmireList(const Screen& options);
// Asks for the admired alliance's results, then shows one card per round.
void showAdmireRecord(const Screen& options);

}  // namespace war
