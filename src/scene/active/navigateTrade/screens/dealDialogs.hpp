#pragma once

#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace navigateTrade {

// Where a deal dialog sits: the market's dialog layer, over the scene's view.
struct DealPlace {
  Node view, layer;
};

// `done` redraws the market after a deal.
void openBuyView(DealPlace place, const std::shared_ptr<NavigateTradeViewModel>& model, const MarketRow& row,
                 Callback done);
void openSellView(DealPlace place, const std::shared_ptr<NavigateTradeViewModel>& model, const StoreRow& row,
                  Callback done);

struct DealShown {
  bool isBuy = true;
  int propID = 0;
  int64_t asked = 0;
  DealReply reply;
  double nowPrice = 0;
};

// What was bought or sold, or that it failed; over `view`.
void showDealResult(Node view, const NavigateTradeViewModel& model, const DealShown& deal);

}  // namespace navigateTrade
