#pragma once

#include <string>

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

namespace gUI {

struct RewardViewOptions {
  std::string sCongra = "恭喜大人获得以下道具";
  double rise = 50;  // above the centre
  double maskAlpha = 0.5;
  bool hasDetailTaps = false;
  Node parent;
  int backIndex = backIndex::next;
  Callback onClose;
};
// Awards just gained, four to a row under a banner. A tap anywhere closes it.
Popup showRewardView(const Awards& awards, const RewardViewOptions& options = {});

}  // namespace gUI
