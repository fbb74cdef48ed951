#include "gamelib/awards/rewardView.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

Popup gUI::showRewardView(const Awards& awards, const RewardViewOptions& options) {
  constexpr int columns = 4;
  constexpr double step = 150;
  const Popup popup = openPopup({.parent = options.parent,
                                 .maskAlpha = options.maskAlpha,
                                 .backIndex = options.backIndex,
                                 .isCentred = false,
                                 .closesOnMaskTap = true,
                                 .onClose = options.onClose});
  gMusic::playEffect("up_bgm");
  const Prefab root =
      popup.add(gFabsMgr("gamelib.rewardFabs").create("createRewardView")).at(0, -options.rise);
  const double height = 320 + step * std::max(awardRowCount(awards, columns) - 1, 0);
  root["_imgRewardBg"].setHeight(height);
  root["_txtCongra"].setText(options.sCongra);
  const Node title = root["_gTitle"].setY(_MH - height / 2 + 205);
  title.add(particleDesigner::newEmitter("assets/particle/3.json")).at(0, -157);
  const AwardGrid grid = createAwardRows(awards, {.columns = columns, .step = step, .scale = 1, .gap = 20});
  root.add(grid).at(title.position());
  for (const AwardIcon icon : grid.icons()) icon.setEnabled(options.hasDetailTaps);
  return popup;
}
