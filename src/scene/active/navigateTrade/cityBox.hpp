#pragma once

#include "scene/active/navigateTrade/navigateTradeViewModel.hpp"

namespace navigateTrade {

// The close-up of one city: its specialty and story, and a way to sail there or to trade in it.
void openCityBoxView(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, int cityID);

}  // namespace navigateTrade
