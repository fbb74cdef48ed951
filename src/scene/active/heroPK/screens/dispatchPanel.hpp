#pragma once

#include <memory>
#include <vector>

#include "platform/display/node.hpp"
#include "scene/active/heroPK/model/heroPKViewModel.hpp"

namespace heroPK {

// The line-up of one match: slots, totals and every servant with what it allows. `onSent` runs after a
// confirmed dispatch; closing undoes the visit's choice but not its restores.
void showDispatchPanel(Node parent, const std::shared_ptr<HeroPKViewModel>& model, std::vector<int> saved,
                       int roundID, Callback onSent);

}  // namespace heroPK
