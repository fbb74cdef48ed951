#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/warlords/warlordsViewModel.hpp"

namespace warlords {

PrefabModule fabs();

void showLeaderMessage(Node parent, const LeaderMessage& message, Callback onClose);
void showMessageEditor(Node parent, WarlordsViewModel& model);
void showMemberList(Node parent, const WarlordsViewModel& model, Callback onClose);
void showClaimResult(Node parent, const Awards& awards, Callback onClose);

}  // namespace warlords
