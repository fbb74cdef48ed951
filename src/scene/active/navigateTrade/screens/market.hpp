#pragma once

#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace navigateTrade {

// The market of `citySelectID`, once its goods are in: a buy tab and a sell tab, each in two orders. The
// close button and the back key alike call `onClosed` and fetch the map anew.
void openBusinessView(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, Callback onClosed);

}  // namespace navigateTrade
