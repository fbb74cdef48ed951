/*
 * Shows the prize boxes as a grid in a popup and, when given the id of a drawn box, plays that
 * draw. The constructor lays out the slots and fills them, gathering the lights of the boxes that
 * take part in the run. If one of them is the drawn box the light run starts, otherwise the hints
 * show at once. The run ends by stamping the slot, sealing it and opening a second popup with the
 * prize.
 */
#include "scene/active/regression/randomBox.hpp"

#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/regression/pages.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "scene/shared/lightRun/lightRun.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

namespace regression {
namespace {

void showBoxAward(Node parent, const Box& box) {
  setFlag(PlayerFlag::isPlay, false);
  gMusic::playEffect("up_bgm");
  // Counts the lines beyond the first: were boxColumns 4, then 4 awards give 3 / 4 = 0 and 5 give
  // 4 / 4 = 1. An empty list counts as one award.
  const int extraLines = (std::max<int>(box.awards.size(), 1) - 1) / static_cast<int>(number("boxColumns"));
  const Popup popup = gUI::openPopup({.parent = parent, .closesOnMaskTap = true, .armDelay = 50ms});
  const double growth = std::min(number("prizeLineGrowth") * extraLines, number("prizeMostGrowth"));
  const Prefab root = popup.add(createPiece("createBoxAward", {{"height", number("prizeHeight") + growth}}));
  root["_gIcon"].add(gUI::createIconWithNum(box.face()));
  root["_gSparks"].add(particleDesigner::newEmitter("assets/particle/3.json"));
}

void addSeal(Prefab slot, int day) {
  slot["_gSeal"].add(tryImage(concat("assets/newImage/scene/regression/seal/", day, ".png")));
}

class RandomBox {
 public:
  RandomBox(Node screen, Prefab root, const RegressionViewModel& model, int drawnBoxID)
      : screen_(screen), root_(root), model_(model) {
    const std::vector<Box>& boxes = model.config.boxes;
    const int columns = static_cast<int>(number("boxColumns")), count = static_cast<int>(boxes.size());
    // Rounded up to whole lines: with 4 columns, 9 boxes give 12 / 4 = 3 lines, so 12 slots are
    // built and the last three stay empty.
    const int lines = (count + columns - 1) / columns;
    const double slotStep = number("slotStep");
    root["_rect"].setHeight(lines * slotStep + number("boxPanelMargin"));
    root["_txtTip"].setY(root["_rect"].boundsInParent().height() + root["_rect"].y() + number("closeTipGap"));
    for (int index = 0; index < lines * columns; ++index) {
      const Prefab slot = root["_gSlots"].add(createPiece("createBoxSlot"));
      slot.at(index % columns * slotStep, index / columns * slotStep);
      if (index < count) fill(slot, boxes[index], drawnBoxID != 0 && boxes[index].id == drawnBoxID);
    }
    if (drawnSlot_) {
      playDraw();
    } else {
      showHints();
    }
  }

 private:
  void fill(Prefab slot, const Box& box, bool isBeingDrawn) {
    slot["_gIcon"].add(gUI::createIconWithNum(box.face()));
    // The model records a draw before this popup opens, so the box being drawn already has its
    // day. It is let through here to stay unsealed and join the light run.
    if (const int day = model_.drawDayOf(box.id); day != 0 && !isBeingDrawn) return addSeal(slot, day);
    lights_.push_back(slot["_imgLight"]);
    if (!isBeingDrawn) return;
    drawn_ = box;
    drawnSlot_ = slot;
    // Places count from 1, so the size just after the push is this slot's own place.
    target_ = static_cast<int>(lights_.size());
  }

  void showHints() const {
    root_["_txtTip"].show();
    root_["_txtTip1"].setText("领取登录奖励将随机获得一种奖励");
  }

  // Places count from 1, so place 0 turns every light off.
  void light(int place) const {
    for (int index = 0; index < std::ssize(lights_); ++index) lights_[index].setVisible(index + 1 == place);
  }

  void playDraw() {
    const Node shield = cui::newMaskLayer(screen_);
    // The shield hangs on the screen and not on the popup, so it has to be taken down when the
    // popup goes before the run has ended.
    root_.onRemove([shield] { shield.removeSelf(); });
    gUI::sceneJump(shield, backIndex::next, [] {});
    Sequence run(root_);
    for (const lightRun::Step& step : lightRun::steps(static_cast<int>(lights_.size()), target_, 5)) {
      run.call([this, step] {
           light(step.lit);
           gMusic::playEffect("iconLight");
         })
          .wait(step.time);
    }
    run.await([this](Callback next) {
         light(0);
         gMusic::playEffect("get1");
         gMusic::playEffect("awardLight");
         claimStamp::strike(screen_, drawnSlot_.image("_imgStamp"), next);
       })
        .play([this, shield] {
          shield.removeSelf();
          showHints();
          // The stamp gives way to the seal, which is what a later opening shows for this box.
          drawnSlot_["_imgStamp"].hide();
          addSeal(drawnSlot_, model_.drawDayOf(drawn_.id));
          showBoxAward(screen_, drawn_);
        });
  }

  Node screen_;
  Prefab root_, drawnSlot_;
  const RegressionViewModel& model_;
  std::vector<Node> lights_;
  Box drawn_;
  int target_ = 0;
};

}  // namespace

void showRandomBox(Node screen, const RegressionViewModel& model, int drawnBoxID) {
  const Popup popup = gUI::openPopup(
      {.parent = screen, .maskAlpha = 0.6, .motion = PopupOptions::Motion::none, .closesOnMaskTap = true});
  const Prefab root = popup.add(createPiece("createBoxView"));
  root.own<RandomBox>(screen, root, model, drawnBoxID);
}

}  // namespace regression
