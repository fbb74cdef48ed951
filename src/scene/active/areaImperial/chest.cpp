// A dug chest: the offer to open it with its key, the opening, its award, or who took it first.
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

// Runs a dug chest from the offer to the award. The constructor shows either the offer or the
// panel naming who took the chest. Opening sends a request, and the player ID in the answer
// decides: this user's chest shakes open and shows its award, while another's goes to the taken
// panel. The completion callback lets the field redraw its blocks and ranks.
constexpr int offerIndex = 8, takenIndex = 14;
constexpr Millis rayTurn = 10000ms;
// The chests follow the guardians in the contents; their art counts from 1.
Value chestWith(int content) { return {{"chest", std::max(content - 7, 1)}}; }

// Owned by its group node: removing the group ends this object too, while removing only the
// children swaps the panel.
class ChestPopup {
 public:
  ChestPopup(Node group, ChestOptions options) : group_(group), options_(std::move(options)) {
    const GridRow& block = options_.block;
    if (!block.isTaken()) {
      offer();
    } else {
      taken();
    }
    // The row can still read as untaken when the model already lists the place as opened; taken()
    // then clears the offer just built.
    if (!block.isTaken() && options_.model->isOpenBox({block.x, block.y})) taken();
  }

 private:
  const Content& content() const { return tables().content(options_.block.content); }

  void offer() {
    group_.removeChildren();
    const Prefab panel =
        group_.add(createPiece("createChestOffer", chestWith(options_.block.content))).as<Prefab>();
    animations::circle(panel["_imgRay"], rayTurn);
    gMusic::playEffect("findBox");
    const int key = content().userProp;
    // Read once for the label and its colour; open() counts the keys again at the tap.
    const int64_t held = userModel::propNumber(key);
    panel.bind({{"name", [this] { return content().npcName; }},
                {"key", [key] { return propModel::getPropName(key); }},
                {"held", [held] { return held; }},
                {"keyColor", [held] { return held > 0 ? "green" : "red"; }}});
    gUI::onClick(panel["_btnOpen"], [this, panel] { open(panel); });
    gUI::onClick(panel["_btnGiveUp"], [this] { giveUp(); });
    gUI::sceneJump(group_, offerIndex, [this] { giveUp(); });
  }

  void giveUp() {
    // Copied out first, since removing the group destroys options_ along with this object.
    const Callback done = options_.onComplete;
    group_.removeSelf();
    if (done) done();
  }

  void open(Prefab panel) {
    // From the tap on, the key is the field's: a press during the opening or the award leaves with both.
    gUI::releaseBackKey(group_);
    const int key = content().userProp;
    // Without a key nothing is sent and the offer stays up.
    if (userModel::propNumber(key) <= 0) return void(gUI::toast("开启密藏所需道具不足"));
    const GridRow& block = options_.block;
    options_.model->reqOpenCowry({block.x, block.y}, block.content, key, group_.whileAlive([this, panel] {
      // Another user's ID means that the chest went to them first, so no award is shown.
      if (options_.model->palyerID != userModel::data().userID) return taken();
      // Called now, so the field redraws behind the shaking chest, and again once the award
      // closes.
      if (options_.onComplete) options_.onComplete();
      // Taking the buttons away prevents a second opening during the shake; the chest itself stays
      // for it.
      for (const char* tag : {"_gPlate", "_btnOpen", "_btnGiveUp"}) panel[tag].removeSelf();
      shake(panel["_gChest"]);
    }));
  }

  void shake(Node chest) {
    // Uses the same number as the offer, so the art matches: content 9 gives chest 2, and content
    // 7 or less gives chest 1.
    const std::string opened = fabs().picture("openedChest", chestWith(options_.block.content));
    shaking_ = boss::shakeOpen(group_, chest, opened, [this] { showAward(); }, 60);
  }

  void showAward() {
    // Takes no back key of its own, because open() has already given the key up to the field.
    const Popup popup = gUI::openPopup(
        {.parent = group_, .maskAlpha = 0.7, .backIndex = backIndex::none, .closesOnMaskTap = true});
    const Prefab panel = popup.add(createPiece("createChestAward")).as<Prefab>();
    panel.bind({{"name", [this] { return content().npcName; }}});
    // With no award in the model the panel shows the name alone.
    if (const std::optional<Award>& award = options_.model->cowryAward)
      panel["_gIcon"].add(gUI::createIconWithNum(*award));
    gMusic::playEffect("up_bgm");
    popup.onMaskTap([this, popup] {
      popup.close([this] {
        // Only the children go, as this object must outlive the callback below. The empty group
        // stays until the next chest or the field's close removes it.
        group_.removeChildren();
        if (options_.onComplete) options_.onComplete();
      });
    });
  }

  void taken() {
    group_.removeChildren();
    const GridRow& block = options_.block;
    const Prefab panel = group_.add(createPiece("createChestTaken", chestWith(block.content))).as<Prefab>();
    const std::string opener = options_.model->chestOpener(block);
    // The block's opener alone tells: the last answer may name this player for another chest.
    const bool isMine = block.takerID == userModel::data().userID;
    panel.bind({{"opener", [opener] { return opener; }},
                {"isMine", [isMine] { return isMine; }},
                {"isTheirs", [isMine] { return !isMine; }}});
    const Node mask = panel["_imgMask"];
    const auto close = [this] {
      gMusic::playEffect("button");
      giveUp();
    };
    // A tap on the mask and the back key both end in giveUp(), so the field is told here as well.
    gUI::onClick(mask, close);
    gUI::sceneJump(group_, takenIndex, close);
  }

  Node group_;
  ChestOptions options_;
  Task shaking_;
};

}  // namespace

Node openChestPopup(const ChestOptions& options) {
  // The tag holds one chest at a time, so an older popup goes before the new group takes its
  // place.
  if (const Node old = options.screen.f("gProbeBox")) old.removeSelf();
  const Node group = newGroup();
  options.screen.insertWithTag("gProbeBox", group);
  group.own<ChestPopup>(group, options);
  return group;
}

}  // namespace areaImperial
