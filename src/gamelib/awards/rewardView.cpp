/*
 * Opens a popup of gained awards and sizes its frame to the number of icon rows. The height is
 * worked out first, the title is placed from it, and the icon grid then hangs at the title's
 * position, so the three steps depend on their order. Closing is left to the popup and its mask.
 */
#include "gamelib/awards/rewardView.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

namespace {

constexpr int columns = 4;
constexpr double step = 150;

}  // namespace

double gUI::rewardViewHeight(size_t awards, RewardViewOptions::Height rule) {
  // Adding columns - 1 before the division rounds a part-filled row up: 9 awards give (9 + 3) / 4
  // = 3 rows. That makes 320 + 150 * 2 = 620 by extraRows and 300 + 150 * 3 = 750 by allRows.
  const int rows = awards == 0 ? 0 : static_cast<int>((awards + columns - 1) / columns);
  if (rule == RewardViewOptions::Height::allRows) return std::max(500.0, 300 + step * rows);
  return 320 + step * std::max(rows - 1, 0);
}

Popup gUI::showRewardView(const Awards& awards, const RewardViewOptions& options) {
  const Popup popup = openPopup({.parent = options.parent,
                                 .maskAlpha = options.maskAlpha,
                                 .backIndex = options.backIndex,
                                 .isCentred = false,
                                 .closesOnMaskTap = true,
                                 .onClose = options.onClose});
  const int channel = gMusic::playEffect("up_bgm");
  if (options.holdsSound) popup.onRemove([channel] { gMusic::stopChannel(channel); });
  const Prefab root =
      popup.add(gFabsMgr("gamelib.rewardFabs").create("createRewardView")).at(0, -options.rise);
  const double height = rewardViewHeight(awards.size(), options.height);
  root.image("_imgRewardBg").setPicture(options.frame).setHeight(height);
  root.image("_gTitle/imgTitle").setPicture(options.title);
  const Text line = root.label("_txtCongra");
  line.setText(options.sCongra);
  line.setFontSize(options.congraSize);
  if (options.congraColor) line.setFillColor(*options.congraColor);
  if (!options.banner.empty()) root.image("_gTitle/imgBanner").setPicture(options.banner).show();
  // Half the height is taken off, so the title rises with the frame's upper edge: a frame of 620
  // puts it 150 higher than one of 320.
  const Node title = root["_gTitle"].setY(_MH - height / 2 + 205);
  title.add(particleDesigner::newEmitter("assets/particle/3.json")).at(root["_gTitle/imgTitle"].position());
  const AwardGrid grid =
      createAwardRows(awards, {.columns = columns, .step = step, .scale = 1, .gap = options.narrowGap});
  // Reads the title's position after its Y was set above; placed earlier, the grid would miss the
  // shift.
  root.add(grid).at(title.position());
  for (const AwardIcon icon : grid.icons()) icon.setEnabled(options.hasDetailTaps);
  return popup;
}
