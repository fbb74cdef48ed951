#pragma once

#include "scene/active/jueDiYaMen/sceneHooks.hpp"

namespace jueDiYaMen {

// The contest's dates, servers and rules, the schedule of eliminations, and the two award tabs with claims.
void createLastStandDetailsView(const Hooks& hooks, const Model& model, Callback onClose = {});

}  // namespace jueDiYaMen
