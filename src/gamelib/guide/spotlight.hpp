#pragma once

#include "gamelib/guide/guideStep.hpp"
#include "platform/display/node.hpp"

namespace gUI {

// Black all around the hole. With `passAlpha` it is that faint and lets touches pass; otherwise it swallows
// them.
Node createCanTouchArea(const gGuide::Hole& hole, std::optional<double> passAlpha = {});

}  // namespace gUI

namespace gGuide {

// A step's spotlight. Only `onStandIn` ever takes a touch in the hole from the control beneath.
void showSpotlight(Node parent, const Action& action, int stepID, Callback onStandIn);
// The same frame without a finger.
void showHintSpotlight(Node parent, const Hole& hole, const std::vector<std::string>& lines);

}  // namespace gGuide
