#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace navigateTrade {

// The panel of a ship on the map: the own with its upgrade and hold, another's with its funds and the
// robbery props; both with the ship's robbery log. `onClosed` follows its close button.
Popup showShipInfo(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, const ShipInfo& info,
                   Callback onClosed);

}  // namespace navigateTrade
