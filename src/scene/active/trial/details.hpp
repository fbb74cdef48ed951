#pragma once

#include <memory>

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/trial/trialViewModel.hpp"

namespace trial {

// The awards by rank and by evaluation, with the phase strip; `onClose` once it has popped out. Each claim is
// announced, and the main screen reads its dots again on it.
Popup showDetails(Node parent, std::shared_ptr<TrialViewModel> model, Callback onClose);
// Every ranked player, as the last rank-list reply gave them.
Popup showRankList(Node parent, const TrialViewModel& model);

}  // namespace trial
