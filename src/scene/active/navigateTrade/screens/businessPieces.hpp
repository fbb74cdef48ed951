#pragma once

#include "cUI/prefab.hpp"

namespace navigateTrade {

// The layouts of the city box, the market and its dialogs.
inline Prefab createBusinessPiece(std::string_view builder) {
  return gFabsMgr("active.tradeView.businessViewFabs").create(builder);
}

}  // namespace navigateTrade
