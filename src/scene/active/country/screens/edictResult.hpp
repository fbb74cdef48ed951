#pragma once

#include "scene/active/country/screens/court.hpp"

namespace country {

// An ended edict: the monarch acknowledges it, or punishes those who refused.
void showEdictResult(Court& court, int kind, Callback onClose);
// The answers that came while the monarch was away; nothing when there were none.
void showOfflineReport(Court& court);

}  // namespace country
