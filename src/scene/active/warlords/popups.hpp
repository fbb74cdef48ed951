#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/warlords/warlordsViewModel.hpp"

namespace warlords {

PrefabModule fabs();
// A red line under a label that acts as a link, `gap` below its text.
void underline(Node label, double gap);

void showLeaderMessage(Node parent, const LeaderMessage& message, Callback onClose);
void showMessageEditor(Node parent, WarlordsViewModel& model);
void showMemberList(Node parent, const WarlordsViewModel& model, Callback onClose);
void showClaimResult(Node parent, const Awards& awards, Callback onClose);

}  // namespace warlords
