#pragma once

#include "scene/active/allianceWar/screen.hpp"

// The details, the fight reports and the rank lists of the territory war's main view.
namespace allianceWar {

// After `reqActiveDetails`. `onClose` runs as the panel goes, then `onReports` when reports are waiting.
void openDetails(Screen& screen, Callback onClose, Callback onReports);
// The reports of `tMessage`; the caller empties it.
void openFightReports(Screen& screen);
// The rows of `reqGetAlliRankList`.
void openAllianceRanks(Screen& screen, const std::vector<RegionRow>& rows);

}  // namespace allianceWar
