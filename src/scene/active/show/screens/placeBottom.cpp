// The place screen's bottom: the entrant card, and the choose, support and search buttons.
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/childPortraits.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/screens/dispatchDialog.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "scene/active/show/screens/placeScreen.hpp"
#include "scene/active/show/screens/supportPanel.hpp"
#include "scene/active/show/screens/supportSearch.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace show {
namespace {

// Area and user ID together name a player; the card compares this with the entrant's key to tell
// the own child from another's.
PlayerKey ownKey() { return {static_cast<int>(runtimeData::data().areaType), userModel::data().userID}; }

}  // namespace

// Rebuilds the bottom from nothing on each call. When the place can't be joined the holder stays
// empty and hasCard_ stays false, which leaves the rules in view.
void PlaceScreen::addBottom(CardTarget target) {
  const Node holder = root_["_gBottom"];
  if (!holder.isExist()) return;
  holder.removeChildren();
  hasCard_ = false;
  if (model_.isCanJoin()) {
    const Prefab bottom = holder.add(createPlacePiece("createBottom"));
    bottom_ = bottom;
    if (takeEntrant(target)) {
      // hasCard_ hides the rules, while isCardShown_ silences the chatter and hides the crowd's
      // figure. Both must be set before the closing update of the root.
      hasCard_ = isCardShown_ = true;
      drawCard();
      createSupportControls(bottom["_gSupport"], model_, root_["_gPropNotice"]);
    }
    // These read the state anew on each update, so the choose button and the dispatched state
    // follow selectedInfo.
    bottom.bind({{"hasCard", [this] { return hasCard_; }},
                 {"canChoose", [this] { return model_.selectedInfo.placeID == 0; }},
                 {"hasDispatched", [this] { return model_.selectedInfo.placeID != 0; }}});
    addButtons(bottom);
  }
  // The root was bound before the card was decided on, so its bindings have to be read again to
  // see the new flags.
  root_.update();
}

// Decides whether there is an entrant for the card and makes it the target. A searched target is
// already in the model; the own child counts only at the place it was sent to, so a player who has
// sent none gets no card. It has to run before drawCard, which reads model_.messData.
bool PlaceScreen::takeEntrant(CardTarget target) {
  if (target == CardTarget::target) return true;
  if (model_.selectedInfo.placeID != current_) return false;
  model_.targetOwnEntrant(current_);
  return true;
}

// The figure is drawn once from the entrant as it is now, while the texts are bound. A support can
// therefore refresh the card by an update, without drawing the figure again.
void PlaceScreen::drawCard() {
  const Prefab card = bottom_["_gCard"].add(createPlacePiece("createCard"));
  card_ = card;
  const EntrantRow& entrant = model_.messData.entrant;
  childModel::Look look{.sex = model_.kind().sex == 1 ? Sex::male : Sex::female,
                        .identityID = childModel::calIdentityID(entrant.attribute).value_or(0),
                        .isAdult = true,
                        .childAttr = entrant.attribute};
  const PrefabModule fabs = placeFabs();
  const Node figure =
      card["_gFigure"].add(childModel::createChildBody(look)).setScale(fabs.number("cardScale"));
  figure.setMask(fabs.picture("cardMask")).setMaskPose({.x = fabs.number("maskShift")});
  animations::popIn(figure);
  card.bind(cardBindings());
  // Comes after the bindings, as the frame is measured from the lines they fill.
  fitCardFrame();
}

// Each getter goes back to model_.messData, so an update shows the present target and totals. The
// two parts of the chance are half of each share: an attribute share of 30 and a support share of
// 10 give 15 and 5.
cui::Bindings PlaceScreen::cardBindings() {
  const auto target = [this]() -> const SupportTarget& { return model_.messData; };
  const auto attributeShare = [target] { return share(target().entrant.attribute, target().totalAttribute); };
  const auto supportShare = [target] { return share(target().entrant.support, target().totalSupport); };
  return {{"who",
           [target] {
             const EntrantRow& entrant = target().entrant;
             return entrant.key() == ownKey() ? std::string("我的子嗣") : entrant.nickname;
           }},
          {"childName", [target] { return target().entrant.childName; }},
          {"chance",
           [attributeShare, supportShare] { return chanceOfShares(attributeShare(), supportShare()).text; }},
          {"attribute", [target] { return shortNumber(target().entrant.attribute); }},
          {"baseChance", [attributeShare] { return keepTwo(attributeShare() / 2).text; }},
          {"support", [target] { return shortNumber(target().entrant.support); }},
          {"raisedChance", [supportShare] { return keepTwo(supportShare() / 2).text; }}};
}

// The frame holds its lines with a margin, centred on them.
void PlaceScreen::fitCardFrame() {
  const Prefab card = card_;
  // The widest of the five lines sets the width, so a line added to the card must be added here
  // too.
  double width = 0;
  for (const char* tag : {"_txtWho", "_txtChild", "_rtxtChance", "_rtxtAttr", "_rtxtSupport"})
    width = std::max(width, card[tag].width());
  const double top = card["_txtWho"].boundsInParent().yMin,
               lowest = card["_rtxtSupport"].boundsInParent().yMax;
  const PrefabModule fabs = placeFabs();
  const double height = lowest - top + fabs.point("frameMargin").y;
  // With lines from 10 to 110 and a margin of 20 the height is 120 and y is 0, so the frame runs
  // from 0 to 120, with half the margin above and half below.
  card["_imgFrame"].setSize(width + fabs.point("frameMargin").x, height).setY((top + lowest - height) / 2);
}

void PlaceScreen::addButtons(Prefab bottom) {
  const cui::Button chooseButton = bottom.button("_btnChoose");
  // The piece comes with the pictures of the other event; the sons' event loads its own over them.
  if (model_.rankType == sons.code())
    chooseButton.reLoad({.defaultPath = placeFabs().picture("sonsChoose"),
                         .overPath = placeFabs().picture("sonsChooseOver")});
  chooseButton.onRelease([this] {
    gMusic::playEffect("button");
    choose();
  });
  animations::breathingScale(bottom["_imgChooseTip"]);
  bottom.button("_btnSupport").onRelease([this] {
    gMusic::playEffect("button");
    supportOwnEntrant(scene_, model_, *this);
  });
  bottom.button("_btnSearch").onRelease([this] {
    gMusic::playEffect("button");
    // The search view opens only once the request has been answered, and the callback is tied to
    // the scene through whileAlive.
    model_.reqSearchEnter(current_, scene_.whileAlive([this] { createSupportView(scene_, model_, *this); }));
  });
}

// Runs the checks in order and stops at the first that fails, with a toast to say why; only then
// does the dialog open.
void PlaceScreen::choose() {
  const int sent = model_.selectedInfo.placeID;
  // A player with a child at place 3 who asks at place 2 stops here; 0 means that no child has
  // been sent.
  if (sent != 0 && sent != current_) {
    gUI::toast("大人已派遣子嗣参选" + model_.palaceName(sent));
    return;
  }
  if (userModel::data().officeLV < model_.config.officeLimit) {
    gUI::toast("大人未达到参选官品条件");
    return;
  }
  // The totals are copied as they stand now, so the dialog reckons its chances from what this
  // screen holds when it opens.
  showDispatchDialog(scene_, model_,
                     {.placeID = current_,
                      .totalAttribute = model_.showPlaceInfo.totalAttribute,
                      .totalSupport = model_.showPlaceInfo.totalSupport});
}

}  // namespace show
