#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"
#include "scene/shared/ticker/ticker.hpp"

namespace navigateTrade {

// "西瓜×3、资金×600"; a name that no table knows reads "未知货物".
std::string lootText(const Navigation& navigation, const std::vector<Loot>& loot);

enum class RobOutcome { failed, funds, goods };
// Funds win over goods in a mixed haul; the amount is that of the funds.
struct RobHaul {
  RobOutcome outcome = RobOutcome::failed;
  double funds = 0;
};
RobHaul haulOf(const std::vector<Loot>& loot);

// What "抢夺" weighs before it asks the server, in this order.
struct RobAttempt {
  bool isOpen = true;  // within the daily hours
  bool isSpectator = false;
  PlayPropType type = PlayPropType::robFunds;
  double targetFunds = 0, targetWorth = 0;
  double fundsAbove = 0, goodsAbove = 0;  // what the target must exceed
  int64_t held = 0;
};
// Why the robbery may not start; empty when it may.
std::string robRefusal(const RobAttempt& attempt);

// The robbery side of a ship panel: the target's funds, the robbery props and the ship's robbery log.
class RobberyPanel {
 public:
  RobberyPanel(Node view, std::shared_ptr<NavigateTradeViewModel> model, Prefab panel, const ShipInfo& target,
               Callback closePanel);

  void listProps();
  // What the ship panel's layout shows of the target and its log.
  cui::Bindings bindings() const;
  // The target's funds and total funds, as the last answer gave them.
  void noteTarget(double funds, double worth);
  void listLog() const;

 private:
  void fillRow(Prefab row, const PlayProp& prop) const;
  void rob(Prefab row, const PlayProp& prop);
  void showRobResult(const std::vector<Loot>& loot) const;

  Node view_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  Prefab panel_;
  PlayerKey target_;
  std::string targetName_;
  double funds_ = 0, worth_ = 0;
  Callback closePanel_;
};

// The robbery notices drifting along the foot of the sea map; read once.
ticker::Ticker createNoticeTicker(Node holder, const NavigateTradeViewModel& model);

}  // namespace navigateTrade
