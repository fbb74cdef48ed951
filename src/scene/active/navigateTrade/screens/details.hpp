#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace navigateTrade {

// The details dialog with the alliance award and the personal tiers, over the scene's view; `reply` is the
// answer of the details request. Its dots catch up when the settlement ends while it is open.
Popup showActiveDetails(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, const Value& reply,
                        Callback onClose = {});

}  // namespace navigateTrade
