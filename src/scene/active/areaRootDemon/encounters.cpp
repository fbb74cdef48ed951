// What an explore finds: an enemy to fight or a chest to open.
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/areaRootDemon/config.hpp"
#include "scene/active/areaRootDemon/screens.hpp"
#include "scene/shared/boss/chestOpening.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/particleDesigner.hpp"

namespace areaRootDemon {
namespace {

// The indexes under which the two popups register with sceneJump for the back key.
constexpr int chestIndex = 9, enemyIndex = 10;
// The frame, glow and background take the shorter time; the front figures fade in more slowly.
constexpr Millis reveal = 1000ms, figureFade = 1500ms;

const std::string art = "assets/image/scene/rootDemon/";

void addButton(Node parent, const std::string& text, Callback onRelease) {
  gUI::createCommonButton(
      {.text = text, .onRelease = std::move(onRelease), .parent = parent, .btnNewType = 2});
}

// Alpha is set to 0 before the tween starts, so the node does not flash at full strength first.
void fadeIn(Node node, Millis time, double alpha = 1) { node.setAlpha(0).to({.time = time, .alpha = alpha}); }

void addFigure(Node parent, const std::string& name, Millis fade) {
  // A missing skeleton just leaves its holder empty, and the popup works without it.
  if (!gUI::hasSkeletalRole(name)) return;
  fadeIn(parent.add(gUI::newSkeletalRole({.sprineName = name})), fade);
}

// One popup at a time in the explore screen; the back key leaves it as its own button does.
class EnemyFound {
 public:
  // Builds the popup from the NPC id alone: frame, glow and figures follow from it, while the name
  // comes from the tables.
  EnemyFound(Prefab popup, FoundOptions options) : popup_(popup), options_(std::move(options)) {
    const int id = options_.npcID;
    const bool isEmpress = id == empressID;
    popup_.bind({{"npcID", [id] { return id; }},
                 {"npcName", [id] { return tables().npc(id).name; }},
                 {"frame", [isEmpress] { return std::string(isEmpress ? "empressFrame" : "followerFrame"); }},
                 {"glow", [id, isEmpress] {
                    // Id 1 gets the empress's glow, 2 to 4 the guards' and 5 upwards the
                    // followers'.
                    return std::string(isEmpress ? "empressGlow" : id <= 4 ? "guardGlow" : "followerGlow");
                  }}});
    gMusic::playEffect("findNpc");
    popup_["_imgGlow"].to({.time = reveal, .scale = 1.1});
    fadeIn(popup_["_imgFigure"], reveal);
    const Node big = popup_["_imgBig"];
    // The breathing starts when the first tween completes, so the two do not drive the node at the
    // same time.
    big.to({.time = reveal, .alpha = 0.2, .onComplete = [big] {
              animations::breathingScale(big, {.showScale = 1.3, .hideScale = 1.2});
            }});
    if (isEmpress) {
      addFigure(popup_["_gBack"], "rootDemon/boss1back", reveal);
      addFigure(popup_["_gHand"], "rootDemon/boss1hand", figureFade);
    }
    if (id == 2) addFigure(popup_["_gHand"], "rootDemon/boss2", figureFade);
    addButton(popup_["_gLeft"], "攻击", [this] { attack(); });
    addButton(popup_["_gRight"], "撤退", [this] { retreat(); });
    // Registers the same retreat as the button, so that the back key also tells the server.
    gUI::sceneJump(popup_, enemyIndex, [this] { retreat(); });
  }

 private:
  // Joins the fight on the server before showing it. The pool is shared, so another player may
  // have killed this enemy since it was found; the answer's fight state decides between the fight
  // view and a notice.
  void attack() {
    if (!checkTime(options_.host, *options_.model)) return;
    // A copy of the shared pointer, which the callback passes on to the fight view.
    const Model model = options_.model;
    model->reqJoinFight(options_.npcID, options_.npcIndex, popup_.whileAlive([this, model] {
      if (!model->fight().isDead()) {
        const Callback done = options_.onDone;
        // The fight view opens on the host, above this popup. When it finishes, the explore screen
        // is refreshed first and the popup removed after, through handles copied into the lambda
        // and not through this object.
        return createBossFightView(options_.host, model, [done, popup = popup_] {
          done();
          popup.removeSelf();
        });
      }
      gUI::showTextOption({.texts = {"该BOSS已被击杀"},
                           .okListener = popup_.whileAlive([this] { leave(); }),
                           .showType = ShowType::okOnly,
                           .parent = popup_});
    }));
  }

  void retreat() { leave(); }

  void leave() {
    // The popup is removed in the answer's callback, so it stays up until the server has replied.
    // The handle is captured by value because the removal takes down the popup that owns this
    // object.
    options_.model->reqEnterFight(2, popup_.whileAlive([popup = popup_] { popup.removeSelf(); }));
  }

  const Prefab popup_;
  const FoundOptions options_;
};

// Lays the awards out in centred rows on a panel sized to fit, above the chest popup. A tap on the
// mask closes it and then runs onClosed.
void showChestAward(Node chestPopup, const std::string& name, const Awards& awards, Callback onClosed) {
  const Popup popup =
      gUI::openPopup({.parent = chestPopup, .maskAlpha = 0.7, .motion = PopupOptions::Motion::popIn});
  const Prefab panel = popup.add(createPiece("createChestAward", {{"name", name}})).as<Prefab>();
  // The panel grows by a row of icons for each line after the first; what it holds hangs from its top.
  const size_t inRow = size_t(fabs().number("chestIconsInRow"));
  const double iconStep = fabs().number("chestIconStep");
  // Rounds up to whole lines: with 5 icons in a row, 5 awards give 1 line and 11 give (11 - 1) / 5
  // + 1 = 3. No awards count as one line, which also keeps size() - 1 from wrapping round at zero.
  const size_t lines = awards.empty() ? 1 : (awards.size() - 1) / inRow + 1;
  const Node plate = panel["_imgPanel"];
  const double height = plate.height() + iconStep * double(lines - 1);
  plate.setHeight(height);
  // The plate grows both ways from its centre, so its top edge lies half the height above it.
  panel["_gTop"].setY(-height / 2);
  panel["_gTitle"].add(particleDesigner::newEmitter("assets/particle/3.json"));
  const bool fewIcons = awards.size() <= inRow;
  // A single line starts with its icons at x 0 and is centred by measured width below. Longer
  // lists use a fixed grid: with 5 in a row the middle is 2, so columns run from -2 to 2 steps.
  const double step = fewIcons ? 0 : iconStep, middle = double(inRow - 1) / 2;
  std::vector<Node> row;
  for (size_t i = 0; i < awards.size(); ++i) {
    const Node icon = panel["_gAwards"].add(gUI::createIconWithNum(awards[i]));
    icon.at(step * (double(i % inRow) - middle), iconStep * double(i / inRow));
    row.push_back(icon);
  }
  if (fewIcons) layout::centerInX(0, fabs().number("chestIconGap"), row);
  gMusic::playEffect("up_bgm");
  popup.onMaskTap([popup, onClosed] { popup.close(onClosed); });
}

// The chest popup: it shows the key needed, opens the chest through the server, and ends through
// close() whether the chest was opened, refused or given up.
class ChestFound {
 public:
  ChestFound(Prefab popup, FoundOptions options) : popup_(popup), options_(std::move(options)) {
    // Chest pictures count from 1, right after the last enemy: id 8 uses picture 1 and id 10
    // picture 3.
    const int k = options_.npcID - lastEnemyID;
    npc_ = tables().npc(options_.npcID);
    popup_["_gChest"].add(newImage(art + "award/" + std::to_string(k) + ".png"));
    animations::circle(popup_["_imgRays"], 10000ms);
    gMusic::playEffect("findBox");
    // Counted once for the labels; open() counts again when the button is released.
    const int64_t held = userModel::propNumber(npc_.keyPropID);
    popup_.bind({{"chestName", [this] { return npc_.name; }},
                 {"keyName", [this] { return propModel::getPropName(npc_.keyPropID); }},
                 {"keysHeld", [held] { return held; }},
                 {"keyColor", [held] { return std::string(held >= 1 ? "green" : "red"); }}});
    addButton(popup_["_gLeft"], "开启", [this] { open(); });
    addButton(popup_["_gRight"], "放弃", [this] { giveUp(); });
    gUI::sceneJump(popup_, chestIndex, [this] { giveUp(); });
  }

 private:
  void open() {
    if (!checkTime(options_.host, *options_.model)) return;
    // Checked after the hours and before the request, so a player without the key gets a hint and
    // the popup stays open.
    if (userModel::propNumber(npc_.keyPropID) <= 0) {
      gUI::toast("开启宝箱所需道具不足");
      return;
    }
    options_.model->reqOpenCowry(options_.npcIndex, npc_.keyPropID, popup_.whileAlive([this] { opened(); }));
  }

  // Runs on the server's answer. A text in playerInfo means that the chest was not this player's
  // to open: it is shown, and no opening is played.
  void opened() {
    const std::string& refusal = options_.model->playerInfo;
    if (!refusal.empty()) {
      gUI::showTextOption({.texts = {refusal},
                           .okListener = popup_.whileAlive([this] { close(); }),
                           .showType = ShowType::okOnly,
                           .parent = popup_});
      return;
    }
    shaking_ =
        boss::shakeOpen(popup_, popup_["_gChest"],
                        art + "award/" + std::to_string(options_.npcID - lastEnemyID) + "_over.png", [this] {
                          // The award panel hangs on this popup, so the popup must stay until that
                          // panel has closed.
                          showChestAward(popup_, npc_.name, options_.model->cowryAward,
                                         popup_.whileAlive([this] { close(); }));
                        });
  }

  void giveUp() {
    options_.model->reqEnterFight(2, popup_.whileAlive([this] { close(); }));
  }

  // The callback is copied before the removal, because the popup owns this object and options_
  // goes with it. The refresh thus runs with the popup already gone.
  void close() {
    const Callback done = options_.onDone;
    popup_.removeSelf();
    done();
  }

  const Prefab popup_;
  const FoundOptions options_;
  Npc npc_;
  Task shaking_;
};

}  // namespace

// The popup node owns its controller, so removing the node is all it takes to end both.
void createEnemyFoundView(const FoundOptions& options) {
  const Prefab popup = options.host.add(createPiece("createEnemyFound")).as<Prefab>();
  popup.own<EnemyFound>(popup, options);
}

void createChestFoundView(const FoundOptions& options) {
  const Prefab popup = options.host.add(createPiece("createChestFound")).as<Prefab>();
  popup.own<ChestFound>(popup, options);
}

}  // namespace areaRootDemon
