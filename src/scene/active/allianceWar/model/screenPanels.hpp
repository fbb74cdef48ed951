#pragma once

#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"

// The details, the fight reports and the rank lists of the territory war's main view, drawn into `root`, the
// scene's view.
namespace allianceWar {

// After `reqActiveDetails`. `onClose` runs as the panel goes, then `onReports` when reports are waiting.
void openDetails(Node root, const WarModel& model, Callback onClose, Callback onReports);
// The reports of `tMessage`; the caller empties it. `onClose` runs as the list goes.
void openFightReports(Node root, const WarModel& model, Callback onClose);
// The rows of `reqGetAlliRankList`.
void openAllianceRanks(Node root, const WarModel& model, const std::vector<RegionRow>& rows);

}  // namespace allianceWar
