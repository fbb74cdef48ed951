#pragma once

#include "platform/display/node.hpp"
#include "scene/active/war/model/warViewModel.hpp"

namespace war {

// The third tab of the rewards screen, built once the points have been asked for. `model` outlives `content`.
void createExchangeTab(Node content, WarViewModel& model);

}  // namespace war
