#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/yingtianAc/academy.hpp"

namespace yingtianAc {

// The rank awards with the phase strip, the evaluation awards and the identities' prestige; `onClose` runs as
// the close button is tapped. Asks the details itself only once settlement has passed.
Popup showDetailPanel(const Academy& academy, Callback onClose);
// The players of the last personal rank reply, with the own line.
Popup showRankList(Node parent, const YingtianAcViewModel& model);
// The entry bar's dot, as the awards now stand.
inline void refreshAwardDots(const Academy& academy) { academy.model->storeAwardFlag(); }

}  // namespace yingtianAc
