/*
 * Shows the player's own figure, in a fashion or with a head, on a card above a mask layer. Both
 * openers start any result sound first, because openCard needs its channel to stop it on closing.
 * openCard then puts up the layer and the card and wires the closing tap, and the opener adds the
 * figure and effects to the card it gets back. Positions and scales come from one layout module,
 * and lookWith supplies the values both cards are built from.
 */
#include "scene/active/costume/lookCard.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "model/honors.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/costume/roll.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace costume {
namespace {

const PrefabModule& fabs() {
  static const PrefabModule module = gFabsMgr("active.costume.cardFabs");
  return module;
}

// A card over a layer that closes it from 50 ms on; the sound of a result stops with it.
Prefab openCard(Node parent, const std::string& dim, const Prefab& content, int channel, Callback onClosed) {
  const Node layer = cui::newMaskLayer(parent, fabs().number(dim));
  // The card hangs on `parent` and not on the layer, so closing removes the two separately.
  const Prefab card = parent.add(content);
  animations::popIn(card);
  layer.after(50ms, [layer, card, channel, onClosed] {
    layer.onTap([layer, card, channel, onClosed](const Touch&) {
      gMusic::playEffect("button");
      // Cleared before the card pops out: a second tap during the animation would otherwise start
      // another closing and run `onClosed` twice.
      layer.clearListeners().swallowTouches();
      animations::popOut(card, {.onComplete = [layer, card, channel, onClosed] {
                           layer.removeSelf();
                           card.removeSelf();
                           if (channel != 0) gMusic::stopChannel(channel);
                           onClosed();
                         }});
      return true;
    });
  });
  return card;
}

// Days round down: 90000 seconds give 1. The kinds are numbered as in HeadRow.
Value lookWith(int propID, bool isLimited) {
  return {{"name", propModel::getPropName(propID)},
          {"days", validDays(Prop::of(propID).expiredSeconds)},
          {"kind", isLimited ? 1 : 2},
          {"isLimited", isLimited},
          {"isNormal", !isLimited}};
}

}  // namespace

// `fashionID` doubles as the prop's ID when the name and days are looked up.
void openFashionCard(Node parent, int fashionID, bool isLimited, Callback onClosed) {
  const int channel = gMusic::playEffect("up_bgm");
  const Prefab card =
      openCard(parent, "fashionDim", fabs().create("createFashionCard", lookWith(fashionID, isLimited)),
               channel, std::move(onClosed));
  PlayerLook look = PlayerLook::own();
  look.honorID = 0;
  look.fashionID = fashionID;
  const Node box = card["_gFigure"];
  box.add(userModel::createBody(look));
  if (isLimited)
    box.add(gUI::createEffectSprite({.name = "clothChange/clothUpEffect", .time = 1500ms}))
        .at(fabs().point("upEffectAt"))
        .setScale(fabs().number("upEffectScale"))
        .setAdditive();
}

void openHeadCard(Node parent, const HeadCard& shown) {
  // Channel 0 marks a silent preview, for which openCard stops nothing.
  const int channel = shown.isResult ? gMusic::playEffect("up_bgm") : 0;
  Value with = lookWith(shown.propID, shown.isLimited);
  with.set("isPreview", !shown.isResult);
  with.set("tipShift", shown.isResult ? fabs().number("resultTipShift") : 0.0);
  const Prefab card =
      openCard(parent, "headDim", fabs().create("createHeadCard", with), channel, shown.onClosed);
  PlayerLook look = PlayerLook::own();
  look.figureID = shown.headID;
  look.honorID = 0;
  // A fashion with a head of its own would hide the one drawn.
  if (userModel::getHonorType(look.fashionID).honorClass >= 6 || userModel::getNoheadCloth(look.fashionID))
    look.fashionID = 0;
  card["_gFigure"]
      .add(userModel::createBody(look))
      .at(fabs().point("headBodyAt"))
      .setScale(fabs().number("headBodyScale"));
  card.add(fabs().create(shown.isResult ? "createHeadResult" : "createHeadPreview", with));
  // Previews and normal results end here; the smoke, light and dust belong to limited results.
  if (!shown.isResult || !shown.isLimited) return;
  const auto play = [card](const char* name, const char* at, bool isAdditive) {
    card.add(gUI::createEffectSprite({.name = name, .time = 1100ms}))
        .at(fabs().point(at))
        .setAdditive(isAdditive);
  };
  play("headChangeSmoke", "smokeAt", false);
  play("headChangeLight", "lightAt", true);
  play("headChangeDust", "smokeAt", false);
}

}  // namespace costume
