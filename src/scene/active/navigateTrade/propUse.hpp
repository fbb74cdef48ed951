#pragma once

#include "scene/active/navigateTrade/navigateTradeViewModel.hpp"

namespace navigateTrade {

// The speed-up button of the own sailing ship: how many props to use, then the shorter voyage. `timeLabel`
// shows the time left.
void useSpeedUp(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, Node timeLabel);

}  // namespace navigateTrade
