#pragma once

#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace navigateTrade {

// The speed-up button of the own sailing ship: how many props to use, then the shorter voyage.
void useSpeedUp(Node view, const std::shared_ptr<NavigateTradeViewModel>& model);

}  // namespace navigateTrade
