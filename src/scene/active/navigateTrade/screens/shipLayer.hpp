#pragma once

#include "platform/scroll/scrollView.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"
#include "scene/active/navigateTrade/model/shipPlacement.hpp"
#include "scene/active/navigateTrade/screens/seaChart.hpp"

namespace navigateTrade {

struct ShipLayerHooks {
  Fn<void(const MapShipRow&)> onShipTap;
  Callback onSpeedUp;
  Fn<void(double x)> onOwnShipPlaced;  // the x of the own ship's marker
};

// The ships on the sea map: the own at its place on its voyage, the others parked on their slots.
class ShipLayer {
 public:
  ShipLayer(Prefab frame, ScrollView map, const SeaChart& chart, NavigateTradeViewModel& model,
            ShipLayerHooks hooks);

  // Draws every ship anew; the map itself stays.
  void draw();
  // Scrolls back to the own ship in a second.
  void scrollToOwn() const;
  void hideEdgeMarker() const { edge_.hide(); }
  // The time left of the own voyage, as the sailing box shows it; none once it is over.
  void showTimeLeft(std::optional<int64_t> seconds);

 private:
  struct Drawn {
    Node ship, wake;
  };

  std::optional<RouteProgress> progressOf(const MapShipRow& ship) const;
  Drawn drawShip(const MapShipRow& ship, const ShipPlace& place);
  void drawOwn(const MapShipRow& own, const ShipPlace& place, const std::optional<RouteProgress>& progress);
  void addSailingBox(const MapShipRow& own, ::Point at, double halfHeight);
  void followScroll() const;

  Prefab frame_;
  ScrollView map_;
  const SeaChart& chart_;
  NavigateTradeViewModel& model_;
  ShipLayerHooks hooks_;
  Node markers_, wakes_;
  Prefab sailingBox_;
  std::optional<int64_t> sailLeft_;
  Node edge_;
  std::vector<Node> drawn_;
  std::optional<double> target_;  // the scroll x that shows the own ship
  double ownY_ = 0;
};

}  // namespace navigateTrade
