/*
 * Opens a popup with the prizes of a draw in a scrolling grid. The height follows the number of
 * rows up to a maximum, and the panel and its position are worked out from that height before the
 * rows are added.
 */
#include "scene/shared/packs/prizePopup.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

Popup packs::showPrizePopup(Node parent, const std::string& title, const Awards& prizes) {
  const PrefabModule fabs = gFabsMgr("shared.packFabs");
  const int columns = static_cast<int>(fabs.number("prizeColumns"));
  const double step = fabs.number("prizeStep"), maxHeight = fabs.number("prizeMaxHeight");
  const double fullHeight =
      fabs.number("prizeFirstRow") + step * std::max(gUI::awardRowCount(prizes, columns) - 1, 0);
  const double height = std::min(fullHeight, maxHeight);
  const double lift = fabs.number("prizeLift");

  gMusic::playEffect("up_bgm");
  const Popup popup = gUI::openPopup({.parent = parent, .closesOnMaskTap = true, .armDelay = 50ms});
  const Prefab root = popup.add(fabs.create(
      "createPrizeView",
      {{"height", height}, {"panelHeight", height + fabs.number("prizeFrame")}, {"title", title}}));
  // The panel is centred on its height and raised by the lift, except when the rows exceed the
  // maximum height and the lift cancels out.
  root.setY(-height / 2 - lift + (fullHeight > maxHeight ? lift : 0));
  const std::optional<double> gap =
      std::ssize(prizes) < columns ? std::optional(fabs.number("prizeFewGap")) : std::nullopt;
  root["_scroll"]
      .add(gUI::createAwardRows(prizes, {.columns = columns, .step = step, .scale = 1, .gap = gap}))
      .at(fabs.point("prizeRowsAt"));
  root.add(particleDesigner::newEmitter("assets/particle/3.json"));
  return popup;
}
