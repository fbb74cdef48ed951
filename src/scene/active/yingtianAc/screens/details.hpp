#pragma once

#include <memory>

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"

namespace yingtianAc {

// The rank awards with the phase strip, the evaluation awards and the identities' prestige; `onClose` runs as
// the close button is tapped. Asks the details itself only once settlement has passed.
Popup showDetails(Node parent, std::shared_ptr<YingtianAcViewModel> model, Callback onClose);
// The players of the last personal rank reply, with the own line.
Popup showRankList(Node parent, const YingtianAcViewModel& model);

}  // namespace yingtianAc
