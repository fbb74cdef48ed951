/*
 * Builds the box that presents received awards: a pop-up with a sound, a frame and a scrolling
 * list. The number of award rows sets one growth value, which the frame and the list both take, so
 * that they stay in proportion.
 */
#include "gamelib/awards/awardBox.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "tools/gMusic.hpp"

namespace {

constexpr int columns = 5;
// Past the greatest growth the box keeps its height and the list scrolls.
constexpr double rowStep = 150, mostGrowth = 400;
constexpr Millis armDelay = 50ms;

void addList(Prefab box, const Awards& awards, double height) {
  const Node backing = box["_imgListBg"].setHeight(height);
  const ScrollView list = box.add(newScrollView(
      {.width = _W, .height = height - 20, .topPadding = 20, .horizontalScrollDisabled = true}));
  list.at(0, backing.y() + height / 2);
  // Up to four awards are centred with wide gaps; from five on they keep to the columns.
  const auto gap = awards.size() < columns ? std::optional(50.0) : std::nullopt;
  list.add(gUI::createAwardRows(awards, {.rowStep = rowStep, .scale = 0.95, .gap = gap})).at(_MW, 70);
}

}  // namespace

Popup gNewUI::createGetAwardView(const AwardBoxOptions& options) {
  gMusic::playEffect("up_bgm");
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .backIndex = backIndex::awardBox,
                                      .motion = PopupOptions::Motion::popIn,
                                      .closesOnMaskTap = true,
                                      .armDelay = armDelay,
                                      .closeSound = "",
                                      .onClose = options.onComplete});
  holdFlagFor(armDelay, popup, PlayerFlag::isPlay, false);

  // Twelve awards make three rows: growth 300, box 810, list 510. Five rows would need 600 and get
  // 400. An empty list gives -150, which the clamp raises to 0.
  const double growth = std::clamp(rowStep * (gUI::awardRowCount(options.tAward) - 1), 0.0, mostGrowth);
  const double height = 510 + growth;
  const Prefab box =
      popup.add(gFabsMgr("gamelib.awardFabs").create("createAwardBox", {{"title", options.titlePath}}));
  box.setY(-100 - height / 2);
  box["_imgBg"].setHeight(height);
  // The text is set first because the strip's width follows from its measured width.
  box["_imgTextBg"].setWidth(box["_txtTip"].setText(options.text).width() + 180);
  addList(box, options.tAward, 210 + growth);
  return popup;
}
