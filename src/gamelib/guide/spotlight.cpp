/*
 * Builds the darkened screen with a lit hole that guides a tap, for tutorial steps and for feature
 * hints. Both go through `frameHole`, which lays a touch-swallowing mask around the hole and a
 * pulsing frame on it, and both then place their text relative to the hole. A step first picks its
 * hole from the player's state, and everything after that is positioned from this one choice.
 */
#include "gamelib/guide/spotlight.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "model/userModel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/tablelib.hpp"

// Four strips surround the hole. The left and right ones take the full height, those above and
// below only the hole's width, so none overlap and a faint black stays even. A hole at x 300 and
// 200 wide leaves 200 to 400 open.
Node gUI::createCanTouchArea(const gGuide::Hole& hole, std::optional<double> passAlpha) {
  const double left = hole.x - hole.width / 2, right = hole.x + hole.width / 2;
  const Node mask = newGroup();
  for (const Bounds& part :
       {Bounds::at(left, 0, hole.width, hole.top()), Bounds::at(right, 0, _W - right, _H),
        Bounds::at(left, hole.bottom(), hole.width, _H - hole.bottom()), Bounds::at(0, 0, left, _H)}) {
    // A hole that touches or passes the screen's edge leaves no strip on that side.
    if (part.width() <= 0 || part.height() <= 0) continue;
    const Shape rect =
        mask.add(newRect(part.width(), part.height())).setAnchor(0, 0).at(part.xMin, part.yMin);
    rect.setFillColor(Color::grey(0)).setAlpha(passAlpha.value_or(1));
    if (!passAlpha) rect.swallowTouches();
  }
  return mask;
}

namespace gGuide {
namespace {

constexpr int stepWithHighText = 19;

Prefab piece(const char* builder) { return gFabsMgr("gamelib.guideFabs").create(builder); }

// The home screen has three arrangements, and the controls move with them.
Hole chooseHole(const Action& action) {
  const auto& player = userModel::data();
  // Tests `canNewTouchArea2` first, which makes the dereferences below valid; a step without that
  // area counts as having no advisor.
  const bool hasAdvisor =
      action.canNewTouchArea2 && player.isOpenMaster.isOn() && player.isActiveMaster.isOn();
  const bool isFullyUnlocked = tablelib::contains(storageData::data()["tIsAllLock"], Value(player.userID));
  // While the feature switch is on and the player is not in `tIsAllLock`, the choice is the second
  // new area or the plain one. Otherwise it is the plain area with an advisor, and without one the
  // first new area if the table has it.
  if (player.isOpenGongNent.isOn() && !isFullyUnlocked)
    return hasAdvisor ? *action.canNewTouchArea2 : action.canTouchArea;
  return hasAdvisor ? action.canTouchArea : action.canNewTouchArea.value_or(action.canTouchArea);
}

void frameHole(Node parent, const Hole& hole, bool isCircle) {
  parent.add(gUI::createCanTouchArea(hole)).setAlpha(0.5);
  const Node frame = parent.add(piece(isCircle ? "createCircle" : "createFrame")).at(hole.x, hole.y);
  animations::breathingAlpha(frame);
  if (isCircle) {
    animations::breathingScale(frame, {.hideScale = 0.95});
  } else {
    // The frame stands outside the hole: 100 by 60 gives 144 by 114. A circle keeps its own size.
    frame["_imgFrame"].setSize(hole.width + 44, hole.height + 54);
  }
}

Node stackLines(const std::vector<std::string>& lines, double width, double gap) {
  const Node block = newGroup();
  double y = 0;
  for (const std::string& line : lines) {
    const Text text = cui::newStrokeText(line, {.size = 26, .edgeColor = Color::grey(0), .width = width});
    y += block.add(text).setAnchor(0, 0).at(0, y).height() + gap;
  }
  return block;
}

Node createTextBlock(const Action& action) {
  if (!action.plainBg) return stackLines(action.plain, 720, 10);
  const Prefab box = piece("createTextBox");
  const Node lines = box.add(stackLines(action.plain, 620, 10)).at(35, 20);
  box["_imgBack"].setHeight(lines.height() + 30).setY(lines.y() - *action.plainBg);
  return box;
}

bool passesBottom(Node block) { return block.y() + block.height() > _H; }

// Each rule overrides the one before, so the order matters. On a screen 1000 high, with a hole
// from 800 to 900, a block of 120 would start at 950 and run past the end. With a box it moves up
// to 640, clear of the hole; without one it starts at 740. `doQuest` ends at 900 whatever came
// before.
void placeText(Node block, const Hole& hole, bool hasBox, int stepID) {
  block.setAnchor(0.5, 0).at(_MW, hole.bottom() + 50);
  if (hasBox && passesBottom(block))
    block.setY(hole.top() - (stepID == stepWithHighText ? 80 : 40) - block.height());
  if (passesBottom(block)) block.setY(hole.top() - 60);
  if (stepID == step::doQuest) block.setY(900);
}

}  // namespace

void showSpotlight(Node parent, const Action& action, int stepID, Callback onStandIn) {
  if (action.isFight) gMusic::playBGM("card");
  const Hole hole = chooseHole(action);
  // Centred on the hole, where the mask has no strip to swallow its touch.
  if (!action.standIn.empty())
    gUI::onClick(parent.add(newImage(action.standIn)).at(hole.x, hole.y), onStandIn);
  frameHole(parent, hole, action.isCircle);
  parent.add(gUI::createEffectSprite({.name = "finger", .loop = 0}))
      .at(Point{hole.x + 50, hole.y + 50} + action.finger);
  // Ends a step without text here, so its `sound` is not played either.
  if (action.plain.empty()) return;
  if (!action.sound.empty()) gMusic::playDub(action.sound);
  placeText(parent.add(createTextBlock(action)), hole, action.plainBg.has_value(), stepID);
}

void showHintSpotlight(Node parent, const Hole& hole, const std::vector<std::string>& lines) {
  frameHole(parent, hole, false);
  const Node block = parent.add(stackLines(lines, 0, 5)).setAnchor(0.5, 0).at(_MW, hole.bottom() + 40);
  if (passesBottom(block)) block.setY(hole.top() - 60);
}

}  // namespace gGuide
