#pragma once

#include <memory>

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/trial/trialViewModel.hpp"

namespace trial {

// The awards by rank and by evaluation, with the phase strip; `onClose` once it has popped out.
// `refreshDots` re-reads the main screen's dots after every claim.
Popup showDetails(Node parent, std::shared_ptr<TrialViewModel> model, Callback refreshDots, Callback onClose);
// Every ranked player, as the last rank-list reply gave them.
Popup showRankList(Node parent, const TrialViewModel& model);

}  // namespace trial
