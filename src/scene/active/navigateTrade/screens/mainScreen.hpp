#pragma once

#include "scene/active/navigateTrade/screens/hours.hpp"
#include "scene/active/navigateTrade/screens/shipLayer.hpp"

namespace navigateTrade {

// The sea map screen: the chart, the ships, funds, the short alliance ranking, ticker and chat. Every other
// screen of the sea trade opens over it.
class MainScreen {
 public:
  MainScreen(Node view, std::shared_ptr<NavigateTradeViewModel> model);
  MainScreen(const MainScreen&) = delete;

 private:
  void buildChart();
  void buildFrame();
  void listen();
  void catchUpFunds() const;
  cui::Bindings bindings() const;
  bool hasAwardNews() const;
  // The red dots tell of what may be claimed, here and on the activity's entry; the map's catches up only
  // at the moments that call this, not with every answer.
  void noteAwards();
  // The funds row catches up with the deals of a dialog over the map once it closes, not with every deal.
  Callback fundsCatchUp() const;
  void showActiveHours();
  void listRanks();
  // The count-down to the map's next free ship refresh, while the hours are open.
  void runShipClock();
  void showShipClock(int64_t now);
  void buyShipRefresh();
  void addClouds();
  void showRefreshPopup() const;
  void openDetails();
  void openShip(const MapShipRow& ship);
  bool isSpectator() const;

  Node view_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  Prefab frame_;
  ScrollView map_;
  SeaChart chart_;
  std::optional<ShipLayer> ships_;
  std::optional<RefreshCountdown> funds_;
  Node shipTimer_;
  int64_t shipClock_ = 0;  // the moment the count-down last read
  bool hasShipClockStopped_ = false;
  double seagullX_ = 375;
  bool hasSeagulls_ = true;  // the first cloud layer of a visit brings them
  bool hasAwardNews_ = false;
  // The pinned own line as the last ranking gave it: other answers change the model's copy, and the line
  // is written and laid out only with the ranking.
  struct OwnLine {
    std::string place, alliance, funds;
  } ownLine_;
};

}  // namespace navigateTrade
