#include "scene/active/costume/lookCard.hpp"

#include "cUI/cui.hpp"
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

constexpr char cloth[] = "assets/newImage/scene/clothChange/", head[] = "assets/image/scene2/headChange/";
const Color tipColor = Color::hex(0xe2dacb), nameColor = Color::hex(0xfee959);

// A card over a layer that closes it from 50 ms on; the sound of a result stops with it.
Node openCard(Node parent, double alpha, int channel, Callback onClosed) {
  const Node layer = cui::newMaskLayer(parent, alpha);
  const Node card = newGroup(parent);
  animations::popIn(card);
  layer.after(50ms, [layer, card, channel, onClosed] {
    layer.onTap([layer, card, channel, onClosed](const Touch&) {
      gMusic::playEffect("button");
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

Node figureIn(Node card, Point at, double width, double height, const PlayerLook& look) {
  const Node box = card.add(newContainer(width, height)).at(at);
  box.add(userModel::createBody(look));
  return box;
}

void addLine(Node card, const std::string& text, double y, double size = 22, Color color = tipColor) {
  card.add(newText(text, {.size = size, .color = color})).at(375, y);
}

int64_t daysOf(int propID) { return validDays(Prop::of(propID).expiredSeconds); }

}  // namespace

void openFashionCard(Node parent, int fashionID, bool isLimited, Callback onClosed) {
  const Node card = openCard(parent, 0.95, gMusic::playEffect("up_bgm"), std::move(onClosed));
  if (isLimited) card.add(newImage("assets/image/light/light6.png")).at(375, 487).setScale(0.8);
  PlayerLook look = PlayerLook::own();
  look.honorID = 0;
  look.fashionID = fashionID;
  const Node box = figureIn(card, {375, 580}, 750, 1000, look);
  card.add(newImage("assets/image/scene/lingyange/box/box5.png")).at(375, 967);
  card.add(newImage(concat(cloth, "succeed.png"))).at(375, 200);
  card.add(newImage("assets/image/scene2/headChange/tipBg.png")).at(375, 1020);
  addLine(card, concat("大人成功乔装【", propModel::getPropName(fashionID), "】"), 920, 26, nameColor);
  const int64_t days = daysOf(fashionID);
  addLine(card,
          isLimited ? concat("*限定时装将存入衣柜中，活动结束后自动穿戴，有效期", days, "天")
                    : concat("*活动结束时，所乔装的普通时装将存入衣柜并自动穿戴，有效期", days, "天"),
          1005);
  addLine(card,
          isLimited ? "*限定时装将强制乔装至活动结束，活动期间不影响原时装加成效果"
                    : "*普通时装将强制乔装至活动结束，活动期间不影响原时装加成效果",
          1035);
  const std::string kind = isLimited ? "1" : "2";
  card.add(newImage(concat("assets/image/scene/lingyange/other/other", kind, ".png"))).at(375, 827);
  card.add(newImage(concat(cloth, "tip", kind, ".png"))).at(375, 817);
  if (isLimited)
    box.add(gUI::createEffectSprite({.name = "clothChange/clothUpEffect", .time = 1500ms}))
        .at(0, -50)
        .setScale(1.6)
        .setAdditive();
}

void openHeadCard(Node parent, const HeadCard& shown) {
  const int channel = shown.isResult ? gMusic::playEffect("up_bgm") : 0;
  const Node card = openCard(parent, 0.85, channel, shown.onClosed);
  PlayerLook look = PlayerLook::own();
  look.figureID = shown.headID;
  look.honorID = 0;
  // A fashion with a head of its own would hide the one drawn.
  if (userModel::getHonorType(look.fashionID).honorClass >= 6 || userModel::getNoheadCloth(look.fashionID))
    look.fashionID = 0;
  const Node box = figureIn(card, {375, 550}, 700, 750, look);
  box.children().front().at(0, 150).setScale(1.5);
  card.add(newImage("assets/image/scene/lingyange/box/box5.png")).at(375, 967);
  const double tipShift = shown.isResult ? 60 : 0;
  const Node tip = newGroup(card).at(0, tipShift);
  tip.add(newImage(concat(head, "tipBg.png"))).at(375, 960);
  const int64_t days = daysOf(shown.propID);
  addLine(tip,
          shown.isLimited ? concat("*限定头像将存入衣柜中，活动结束后自动穿戴，有效期", days, "天")
                          : concat("*活动结束时，所易容的普通头像将存入衣柜并自动穿戴，有效期", days, "天"),
          945);
  addLine(tip, shown.isLimited ? "*限定头像将强制穿戴至活动结束" : "*普通头像将强制穿戴至活动结束", 975);
  const std::string kind = shown.isLimited ? "1" : "2";
  card.add(newImage(concat("assets/image/scene/lingyange/other/other", kind, ".png"))).at(375, 827);
  const std::string name = propModel::getPropName(shown.propID);
  if (!shown.isResult) {
    card.add(newImage(concat(head, "tip1.png"))).at(375, 150);
    addLine(card, concat(shown.isLimited ? "限定头像-" : "普通头像-", name), 827, 24, nameColor);
    return;
  }
  card.add(newImage(concat(head, "tip2.png"))).at(375, 150);
  card.add(newImage(concat(head, "newTip", kind, ".png"))).at(375, 817);
  addLine(tip, concat("大人成功易容【", name, "】"), 860, 26, nameColor);
  if (!shown.isLimited) return;
  const auto play = [card](const char* name, double y, bool isAdditive) {
    card.add(gUI::createEffectSprite({.name = name, .time = 1100ms})).at(375, y).setAdditive(isAdditive);
  };
  play("headChangeSmoke", 330, false);
  play("headChangeLight", 530, true);
  play("headChangeDust", 330, false);
}

}  // namespace costume
