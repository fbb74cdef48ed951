#include "scene/shared/packs/prizePopup.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

Popup packs::showPrizePopup(Node parent, const std::string& title, const Awards& prizes) {
  constexpr int columns = 4;
  constexpr double step = 150, maxHeight = 700;
  const double fullHeight = 180 + step * std::max(gUI::awardRowCount(prizes, columns) - 1, 0);
  const double height = std::min(fullHeight, maxHeight);

  gMusic::playEffect("up_bgm");
  const Popup popup = gUI::openPopup({.parent = parent, .closesOnMaskTap = true, .armDelay = 50ms});
  const Prefab root =
      popup.add(gFabsMgr("shared.packFabs")
                    .create("createPrizeView", {{"height", height}, {"panelHeight", height + 110}}));
  root.setY(-height / 2 - 100 + (fullHeight > maxHeight ? 100 : 0));
  root["_txtTitle"].setText(title);
  const std::optional<double> gap = std::ssize(prizes) < columns ? std::optional(50.0) : std::nullopt;
  root["_scroll"]
      .add(gUI::createAwardRows(prizes, {.columns = columns, .step = step, .scale = 1, .gap = gap}))
      .at(320, 90);
  root.add(particleDesigner::newEmitter("assets/particle/3.json"));
  return popup;
}
