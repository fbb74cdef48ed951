#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

// The trading hours and the goods refreshes, as the sea map and the market tell them.
namespace navigateTrade {

// The closed notice, unparented; it swallows the touches on what lies below it.
Node createNoActiveNotice(const ActivityTime& time);

// Calls `onComplete` when today's hours open and when they close, while `group` lives.
void watchActiveTime(Node group, const ActivityTime& time, const Callback& onComplete);

// What the funds row shows; it changes only at the moments its screen picks, not with every answer.
struct ShownFunds {
  std::string funds, total;
};

// The funds and the count-down to the next goods refresh, in `parent`.
struct RefreshCountdown {
  Prefab row;
  double pairStartX = 0;  // where the coin and the funds begin, the same at every rewrite
  std::shared_ptr<ShownFunds> shown = std::make_shared<ShownFunds>();
  // The model's funds, rounded up, with the coin laid out before them.
  void catchUpFunds(const NavigateTradeViewModel& model) const;
  // These funds, with the coin left where it is.
  void showFunds(ShownFunds funds) const;
};

struct CountdownOptions {
  Node parent;
  Callback onComplete;          // at each refresh moment
  std::optional<double> sideX;  // funds from this x, the count-down at minus it
};

RefreshCountdown createRefreshCountdown(const std::shared_ptr<NavigateTradeViewModel>& model,
                                        const CountdownOptions& options);

// "所有城市商品已全部刷新" over the view, once at a time; a tap after its first half second closes it.
void showPropRefresh(Node view, const std::shared_ptr<NavigateTradeViewModel>& model);

}  // namespace navigateTrade
