// Support under the entrant card: the prop slot, the five-fold switch, the score line and the button.
#include "scene/active/show/screens/supportPanel.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/rules.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/noticeTicker.hpp"
#include "scene/active/show/screens/placeScreen.hpp"
#include "scene/active/show/screens/propStore.hpp"
#include "scene/active/show/screens/sceneEffects.hpp"
#include "scene/active/show/screens/supportAward.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

// The stages follow one another: 200 ms of flight, 200 ms of light and 400 ms after it, so the
// awards open about 800 ms after the prop starts.
constexpr Millis flightTime = 200ms, lightTime = 200ms, afterLight = 400ms;

PrefabModule supportFabs() { return gFabsMgr("active.showView.showSupportFabs"); }

Prefab createPiece(std::string_view builder) { return supportFabs().create(builder); }

// A prop the player has no record of counts as 0, so callers need no null check.
int64_t held(int propID) {
  const Prop* prop = userModel::prop(propID);
  return prop == nullptr ? 0 : prop->number;
}

// The picked prop while it is held, else the first held in order of score.
int currentProp(const ShowViewModel& model) {
  // A picked prop that has run out is passed over here, but selectPropID itself stays as it was.
  if (model.selectPropID > 0 && held(model.selectPropID) > 0) return model.selectPropID;
  return model.propIndex();
}

// Runs the support controls and is owned by their root node, which its callbacks rely on. prop_
// and isFiveFold_ decide what the slot, the score line and the next order say. A tap on the button
// goes through support() to the request, its answer to fly(), and that ends in the awards popup.
// Closing the awards releases the new totals.
class Controls {
 public:
  Controls(Prefab root, ShowViewModel& model, Node propNotice)
      : root_(root), model_(model), propNotice_(propNotice) {}

  // Must run before anything else is used: flip() relabels the button that is created here.
  void build() {
    button_ = root_["_gButton"].add(
        gUI::createCommonButton({.text = "声援",
                                 .width = 140,
                                 .height = 62,
                                 .size = 24,
                                 .onRelease = [this] { support(); },
                                 .btnType = static_cast<int>(supportFabs().number("goButtonArt"))}));
    gUI::onClick(root_["_gSwitch"], [this] { flip(); });
    gUI::onClick(root_["_gSlot"], [this] { showPropStore(root_, model_); });
    // The slot counts what is held again once a support's awards have been seen.
    for (const Topic topic : {Topic::prop, Topic::support})
      model_.onChange(root_, topic, [this] { drawSlot(); });
    // Not on every change: a support spends its props before its awards show, and the slot keeps the count it
    // was made with under them.
    prop_ = currentProp(model_);
    // prop_ has to be set before this, since the score and the empty-slot bindings read it.
    root_.bind(bindings());
    drawSlot();
  }

 private:
  std::string conditionText() const {
    const Config& config = model_.config;
    // Flag 2 names the rank limit only; the other text names the VIP level as well.
    if (model_.shiliFlag == 2)
      return stringUtil::format("本区势力排名{1}名以内方可使用声援道具声援参选子嗣", config.rankLimit);
    return stringUtil::format("本区势力排名{1}名以内或VIP等级≥{2}时，方可使用声援道具声援参选子嗣",
                              config.rankLimit, config.vipLimit);
  }

  cui::Bindings bindings() {
    return {{"isQualified", [this] { return isSupportQualified(model_); }},
            {"isUnqualified", [this] { return !isSupportQualified(model_); }},
            {"condition", [this] { return conditionText(); }},
            {"hasNoProp", [this] { return prop_ == 0; }},
            {"score", [this] { return score(); }},
            {"isFiveFold", [this] { return isFiveFold_; }},
            {"isSingle", [this] { return !isFiveFold_; }}};
  }

  int64_t score() const {
    // A prop missing from the config, as with the empty slot's 0, counts with a base score of 0.
    const SupportProp* row = model_.config.prop(prop_);
    return nextSupportScore(row == nullptr ? 0 : row->score, held(prop_), isFiveFold_);
  }

  // The held prop's icon is an award icon, built anew for the prop and its count.
  void drawSlot() {
    // Chosen anew on each draw, because a support may have spent the last of the picked prop or
    // the player may have picked another in the store.
    prop_ = currentProp(model_);
    const Node slot = root_["_gSlot/gIcon"];
    // Icons are added, not replaced, so the old one would stay under the new one without this.
    slot.removeChildren();
    if (prop_ != 0)
      slot.add(gUI::createIconWithNumNotTap(Award::prop(prop_, held(prop_))))
          .setScale(supportFabs().number("slotScale"));
    // The score line depends on prop_, which is a plain field, so the bindings have to be
    // refreshed by hand.
    root_.update();
  }

  void flip() {
    // With nothing to spend the switch stays where it is, in either direction.
    if (held(prop_) <= 0) {
      gUI::toast("道具不足");
      return;
    }
    isFiveFold_ = !isFiveFold_;
    // The label is not among the bindings, so it is set here next to the flag it must agree with.
    button_.txtLabel().setText(isFiveFold_ ? "五连声援" : "声援");
    root_.update();
  }

  void support() {
    gMusic::playEffect("button");
    // The model's own refusal comes first and returns without a toast from here. Rank and stock
    // follow, each with its own message.
    if (model_.refusesSupport()) return;
    if (!isSupportQualified(model_))
      return void(
          gUI::toast(concat("大人势力未达到本服前", model_.config.rankLimit, "，无法声援"), 1000ms, 32));
    if (held(prop_) <= 0) return void(gUI::toast("道具不足"));
    const SupportTarget& target = model_.messData;
    const PlayerKey own{static_cast<int>(runtimeData::data().areaType), userModel::data().userID};
    // The order is a snapshot of target, prop and number. It is copied into the answer's callback,
    // so a later change of the target or the switch does not alter what is shown for this support.
    // The entrant is the player's own only when both server and user number match.
    const SupportOrder order{.isMyFlag = target.entrant.key() == own,
                             .princeID = target.placeID,
                             .target = target.entrant.key(),
                             .targetName = target.entrant.nickname,
                             .propID = prop_,
                             .number = isFiveFold_ ? fiveFold : 1};
    // The callback uses this object, which root_ owns, so it is tied to the life of root_.
    model_.reqSupport(order,
                      root_.whileAlive([this, order](const SupportResult& result) { fly(order, result); }));
  }

  // The prop flies off, a light flashes, then the awards show.
  void fly(const SupportOrder& order, const SupportResult& result) {
    // Taken from the order and not from prop_, which may already have moved to another prop if
    // this was the last one.
    const int propID = order.propID;
    // An almost clear popup lies over the controls while the prop flies, and it is the parent of
    // both the icon and the light.
    const Popup shield = gUI::openPopup(
        {.parent = root_, .maskAlpha = 0.01, .motion = PopupOptions::Motion::none, .isCentred = false});
    const PrefabModule fabs = supportFabs();
    const Node icon = shield.add(gUI::createIconWithNumNotTap(Award::prop(propID, 1)).hideAmount())
                          .at(_MW, _H - fabs.number("flightRise"));
    const Node light =
        shield.add(newImage(fabs.picture("supportLight"))).at(_MW, _MH - fabs.number("lightRise"));
    light.hide();
    const bool isTop = propID == model_.config.hightPropID;
    if (isTop) celebrate(static_cast<int>(order.number));
    // The lambdas capture by value, which also copies the result. It is a reference to the answer
    // and would be gone by the time the awards open.
    icon.to({.time = flightTime, .x = fabs.number("flightEndX"), .scale = 0.5, .onComplete = [=, this] {
               icon.hide();
               light.show();
               animations::popIn(light);
               light.after(lightTime, [=, this] {
                 animations::popOut(light);
                 light.after(afterLight, [=, this] {
                   // The shield goes before the awards open, so the two popups do not overlap. The
                   // totals wait for the awards to be closed.
                   shield.removeSelf();
                   createSupportAwardView(root_, result, [this] { model_.showSupportTotals(); });
                 });
               });
             }});
  }

  void celebrate(int bursts) {
    // One burst for a single support, as many as the order's number for a five-fold one.
    createFireworks({.parent = root_, .number = bursts});
    // The notice node may be empty, in which case only the fireworks run.
    if (propNotice_) showOwnNotices(propNotice_, model_);
  }

  Prefab root_;
  ShowViewModel& model_;
  Node propNotice_;
  CommonButton button_;
  // 0 stands for an empty slot.
  int prop_ = 0;
  bool isFiveFold_ = false;
};

}  // namespace

// The one test behind the controls, the search rows, the found entrant's card and the plate's
// button, so a changed rule reaches all of them. It reads the model on each call and keeps
// nothing.
bool isSupportQualified(const ShowViewModel& model) {
  return canSupport(model.shiliFlag, model.myShiliRank, model.config.rankLimit);
}

Node createSupportControls(Node bottom, ShowViewModel& model, Node propNotice) {
  const Prefab root = bottom.add(createPiece("createSupportControls"));
  // build() is called on the owned instance and not from the constructor's caller copy, so the
  // callbacks capture the address that lasts as long as the root.
  root.own<Controls>(root, model, propNotice).build();
  return root;
}

void supportOwnEntrant(Node parent, const ShowViewModel& model, PlaceScreen& place) {
  gMusic::playEffect("button");
  if (!isSupportQualified(model)) {
    gUI::toast("大人未达到声援条件");
    return;
  }
  const int ownPlace = model.selectedInfo.placeID;
  // Already on the own place, the card is added at once. Elsewhere the player is asked first,
  // because accepting changes the place on screen.
  if (ownPlace == place.currentPlace()) {
    place.addBottom(CardTarget::own);
    return;
  }
  gUI::showTextOption(
      {.texts = {"大人是否前往", DialogLine(model.palaceName(ownPlace), "orange", 24), "声援自己的子嗣？"},
       .okListener = [&place, ownPlace] { place.enterPlace(ownPlace, CardTarget::own); },
       .fontSize = 24,
       .okText = "前往",
       .cancelText = "再议",
       .isChangeLine = true,
       .parent = parent});
}

}  // namespace show
