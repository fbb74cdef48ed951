#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

namespace gUI {

struct RevealOptions {
  Node parent;
  std::string caption;  // on the ribbon
  int backIndex = 10;
  Callback onClose;
  bool holdsPlay = true;           // other ceremonies wait until the icons show
  std::optional<Millis> armDelay;  // until a tap closes it; by default once the icons show
};

// The ceremony of a claimed rank award. Once the icons show, a tap or the back key closes it. Without awards
// nothing opens and the handle is dead.
Popup showRewardReveal(const Awards& awards, const RevealOptions& options);

}  // namespace gUI
