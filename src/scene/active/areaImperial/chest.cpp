// A dug chest: the offer to open it with its key, the opening, its award, or who took it first.
#include "cUI/gColor.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaImperial/config.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/boss/chestOpening.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace areaImperial {
namespace {

constexpr int offerIndex = 8, takenIndex = 14;
constexpr Millis rayTurn = 10000ms;
const std::string art = "assets/image/scene/imperial/";

std::string chestArt(int content, bool isOpen) {
  return art + "areaAward/" + std::to_string(std::max(content - 7, 1)) + (isOpen ? "_over.png" : ".png");
}

class ChestPopup {
 public:
  ChestPopup(Node group, ChestOptions options) : group_(group), options_(std::move(options)) {
    const GridRow& block = options_.block;
    if (!block.isTaken()) {
      offer();
    } else {
      taken();
    }
    if (!block.isTaken() && options_.model->isOpenBox({block.x, block.y})) taken();
  }

 private:
  const Content& content() const { return tables().content(options_.block.content); }

  void offer() {
    group_.removeChildren();
    const Node mask = group_.add(newRect(750, 1334)).setAnchor(0, 0).setAlpha(0.65).swallowTouches();
    mask.setFillColor(Color{0, 0, 0});
    const Prefab panel = group_.add(createPiece("createChestOffer")).as<Prefab>();
    animations::circle(panel["_imgRay"], rayTurn);
    gMusic::playEffect("findBox");
    panel["_gChest"].add(newImage(chestArt(options_.block.content, false)));
    panel.fill("_txtName", content().npcName);
    panel.fill("_rtxtFound", content().npcName);
    const int key = content().userProp;
    const int64_t held = userModel::propNumber(key);
    panel.fill("_txtKey", propModel::getPropName(key), held)
        .setFillColor(held > 0 ? gColor::green : gColor::red);
    gUI::onClick(panel["_btnOpen"], [this, panel] { open(panel); });
    gUI::onClick(panel["_btnGiveUp"], [this] { giveUp(); });
    gUI::sceneJump(group_, offerIndex, [this] { giveUp(); });
  }

  void giveUp() {
    const Callback done = options_.onComplete;
    group_.removeSelf();
    if (done) done();
  }

  void open(Prefab panel) {
    // From the tap on, the key is the field's: a press during the opening or the award leaves with both.
    gUI::releaseBackKey(group_);
    const int key = content().userProp;
    if (userModel::propNumber(key) <= 0) return void(gUI::toast("开启密藏所需道具不足"));
    const GridRow& block = options_.block;
    options_.model->reqOpenCowry({block.x, block.y}, block.content, key, group_.whileAlive([this, panel] {
      if (options_.model->palyerID != userModel::data().userID) return taken();
      if (options_.onComplete) options_.onComplete();
      for (const char* tag : {"_gPlate", "_btnOpen", "_btnGiveUp"}) panel[tag].removeSelf();
      shake(panel["_gChest"]);
    }));
  }

  void shake(Node chest) {
    shaking_ =
        boss::shakeOpen(group_, chest, chestArt(options_.block.content, true), [this] { showAward(); }, 60);
  }

  void showAward() {
    const Popup popup = gUI::openPopup(
        {.parent = group_, .maskAlpha = 0.7, .backIndex = backIndex::none, .closesOnMaskTap = true});
    const Prefab panel = popup.add(createPiece("createChestAward")).as<Prefab>();
    panel.fill("_txtTitle", content().npcName);
    if (const std::optional<Award>& award = options_.model->cowryAward)
      panel["_gIcon"].add(gUI::createIconWithNum(*award));
    gMusic::playEffect("up_bgm");
    popup.onMaskTap([this, popup] {
      popup.close([this] {
        group_.removeChildren();
        if (options_.onComplete) options_.onComplete();
      });
    });
  }

  void taken() {
    group_.removeChildren();
    const GridRow& block = options_.block;
    const Node mask = group_.add(newRect(750, 1334)).setAnchor(0, 0).setAlpha(0.5).swallowTouches();
    mask.setFillColor(Color{0, 0, 0});
    const Prefab panel = group_.add(createPiece("createChestTaken")).as<Prefab>();
    panel["_gChest"].add(newImage(chestArt(block.content, true)));
    const std::string& opener = options_.model->chestOpener(block);
    // The block's opener alone tells: the last answer may name this player for another chest.
    const bool isMine = block.takerID == userModel::data().userID;
    panel[isMine ? "_rtxtTaken" : "_txtMine"].hide();
    if (!isMine) panel.fill("_rtxtTaken", opener);
    const auto close = [this] {
      gMusic::playEffect("button");
      giveUp();
    };
    gUI::onClick(mask, close);
    gUI::sceneJump(group_, takenIndex, close);
  }

  Node group_;
  ChestOptions options_;
  Task shaking_;
};

}  // namespace

Node openChestPopup(const ChestOptions& options) {
  if (const Node old = options.screen.f("gProbeBox")) old.removeSelf();
  const Node group = newGroup();
  options.screen.insertWithTag("gProbeBox", group);
  group.own<ChestPopup>(group, options);
  return group;
}

}  // namespace areaImperial
