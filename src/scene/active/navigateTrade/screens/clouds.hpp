#pragma once

#include "platform/display/node.hpp"

namespace navigateTrade {

// Four clouds drifting over the map for good; with `seagullX`, two seagulls fly in towards that x once.
Node createCloudLayer(int set, std::optional<double> seagullX);

}  // namespace navigateTrade
