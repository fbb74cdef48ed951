#pragma once

#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace navigateTrade {

// The close-up of one city: its specialty and story, and a way to sail there or to trade in it.
// `onMarketClosed` follows the market's closing, after which the map is fetched anew.
void openCityBoxView(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, int cityID,
                     Callback onMarketClosed);

}  // namespace navigateTrade
