/*
 * Draws an award as a picture chosen by its kind and wraps it into an icon with an amount. The
 * wrapper stacks picture, name plate and amount under tags, by which `AwardIcon` finds them again,
 * and the tappable form opens the award's details. Inside lines of text and effects `inlineIcon`
 * picks another form, which `createAwardIcon` fits to a size. A kind or id without a picture
 * mostly falls back to an empty frame, so that layouts still have something to measure.
 */
#include "gamelib/awards/awardIcon.hpp"

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/badgeView.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "model/queries.hpp"
#include "platform/input/textField.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace gUI {
namespace {

using Kind = Award::Kind;

constexpr int cardDrawID = 3;

Node emptyFrame() { return newImage("assets/image/box/box7.png"); }

Node pictureOrFrame(const std::string& path) { return hasPicture(path) ? newImage(path) : emptyFrame(); }

// The gloss is added last, so that it lies over the layers.
Node glossed(std::initializer_list<Node> layers) {
  const Node icon = newGroup();
  for (const Node layer : layers) icon.insert(layer);
  icon.add(newImage("assets/image/props/light_mask.png")).at(1, -7);
  return icon;
}

// These two servant values have pictures of their own and a smaller amount text.
bool isStudyValue(const Award& award) {
  return award.subID == servantValue::bookExp || award.subID == servantValue::skillExp;
}

// Id 0 names no particular servant; `subID` then decides between a study value's picture and the
// empty frame.
Node servantIcon(const Award& award) {
  if (award.id != 0) return servantModel::createHeadIcon(award.id);
  if (!isStudyValue(award)) return emptyFrame();
  return newImage(concat("assets/image/props/servant_prop/", award.subID, ".png"));
}

Node bareBadge(const Award& award) { return userModel::badgeImg(award.id, userModel::BadgeMode::card); }

Node badgeIcon(const Award& award) {
  const Node back = newImage("assets/image/badge/bg/bg4.png"), badge = bareBadge(award);
  // Only shrinks: a badge 180 wide on a back of 120 is scaled by 90 / 180 = 0.5, which leaves 15
  // free on each side.
  if (badge.width() > back.width()) badge.setScale((back.width() - 30) / badge.width());
  return glossed({back, badge});
}

// `id` selects the picture, `subID` the small mark in its upper left.
Node armyPropIcon(const Award& award) {
  const Node icon = glossed({pictureOrFrame(concat("assets/image/props/raiseArmyProp/", award.id, ".png"))});
  const Node race = tryImage(concat("assets/image/scene2/raiseArmy/shop/tip/", award.subID, ".png"));
  icon.add(race).at(-26, -24).setScale(0.7);
  return icon;
}

// With sub id 429, id 7 shows `area_7.png`, otherwise `7.png`.
Node zombieIcon(const Award& award) {
  return glossed({pictureOrFrame(concat("assets/newImage/scene/deadRising/zombie/propIcon/",
                                        award.subID == zombieSiegeID ? "area_" : "", award.id, ".png"))});
}

// For a servant the value's name precedes the amount, unless that name already includes it.
Node newAmount(const Award& award, Size icon) {
  const bool isServant = award.kind == Kind::servant;
  const std::string name = isServant ? userModel::getFormatName(award) : "";
  const Text amount = newText(nameHoldsAmount(award) ? name : name + numlib::YW(award.amount),
                              {.size = isServant && isStudyValue(award) ? 20.0 : 26.0,
                               .color = award.amount < 0 ? gColor::red : defaultTextColor,
                               .strokeColor = Color::black()});
  const double room = icon.width - 20;
  // Long texts are narrowed to the icon: 160 wide on an icon of 120 becomes 100 / 160 = 0.625. A
  // picture without width leaves no room to fit into and is passed over.
  if (room > 0 && amount.width() > room) amount.setScale(room / amount.width());
  // Anchored at its lower right corner, so that a longer amount grows to the left.
  return amount.setAnchor(1, 1).at(icon.width / 2 - 6, icon.height / 2 - 4);
}

Node newName(const std::string& name) {
  return cui::newStrokeText(name, {.size = 40, .edgeColor = Color::black()});
}

// Yields either a picture or a text, which `createAwardIcon` tells apart.
Node inlineIcon(const Award& award) {
  switch (award.kind) {
    case Kind::player: {
      const Node picture = tryImage(concat("assets/image/res/", award.id, ".png"));
      // Without a picture for this id, its name stands in as text.
      return picture ? picture : newName(userModel::getFormatName(award));
    }
    case Kind::servant: return newName(userModel::getFormatName(award));
    case Kind::wife: return createIconWithNum(award);
    case Kind::badge: return bareBadge(award);
    case Kind::cardDraw: return award.id == cardDrawID ? newName("摸牌次数") : emptyFrame();
    case Kind::prop:
    case Kind::skin:
    case Kind::armyProp: return createIcon(award);
    default: return emptyFrame();
  }
}

}  // namespace

AwardIcon AwardIcon::hideAmount() const {
  txtNum().hide();
  return *this;
}

AwardIcon AwardIcon::addGlow(Millis period) const {
  insertWithTag("glow", createEffectSprite({.name = "box_light", .time = period, .loop = 0}));
  return *this;
}

// The empty group is itself the mark, so nothing changes on screen. The old one is removed first,
// so that repeated calls leave at most one.
AwardIcon AwardIcon::setEnabled(bool isEnabled) const {
  f("disabled").removeSelf();
  if (!isEnabled) insertWithTag("disabled", newGroup());
  return *this;
}

// The mark sits on the node, so every handle to the icon sees the same state.
bool AwardIcon::isEnabled() const { return !f("disabled"); }

Node createIcon(const Award& award) {
  switch (award.kind) {
    case Kind::player: return glossed({pictureOrFrame(concat("assets/image/props/res/", award.id, ".png"))});
    case Kind::prop: return propModel::createIcon(award.id);
    case Kind::servant: return servantIcon(award);
    case Kind::wife: return award.id != 0 ? wifeModel::createHeadIcon(award.id) : emptyFrame();
    case Kind::skin: return award.id != 0 ? skinModel::createSkinHeadIcon(award.id) : emptyFrame();
    case Kind::badge: return badgeIcon(award);
    case Kind::armyProp: return armyPropIcon(award);
    case Kind::zombie: return zombieIcon(award);
    default: return emptyFrame();
  }
}

// The order of insertion is the order of drawing: the plate covers the picture's lower edge, and
// the amount lies on the plate.
AwardIcon createIconWithNumNotTap(const Award& award) {
  const auto group = newGroup().as<AwardIcon>();
  const Node icon = createIcon(award);
  group.insertWithTag("icon", icon);
  if (award.kind == Kind::servant) {
    const Node plate = newImage("assets/image/servant/nameBg/nameBg.png");
    group.insertWithTag("imgBgRect", plate.setAnchor(0.5, 1).at(0, icon.height() / 2 - 3));
  }
  const bool isEmpty = award.kind == Kind::none;
  // An empty slot still gets a `txtNum` node, so that `hideAmount` has something to act on.
  group.insertWithTag("txtNum", isEmpty ? newGroup() : newAmount(award, {icon.width(), icon.height()}));
  return group;
}

AwardIcon createIconWithNum(const Award& award) {
  const AwardIcon icon = createIconWithNumNotTap(award);
  // `rest` keeps the scale from before the first effective tap. A second tap within the 100 ms
  // would otherwise take 0.9 as the full size and leave the icon small. It is read at the tap
  // because callers set the scale after creation.
  icon.onTap([icon, award, rest = std::optional<Point>()]() mutable {
    gMusic::playEffect("button");
    textEntry::end();
    // A disabled icon still sounds and ends text entry, but neither shrinks nor opens the details.
    if (!icon.isEnabled()) return false;
    if (!rest) rest = {icon.xScale(), icon.yScale()};
    icon.setScale(0.9 * rest->x, 0.9 * rest->y);
    icon.after(100ms, [icon, scale = *rest] { icon.setScale(scale.x, scale.y); });
    showAwardDetail(award);
    return true;
  });
  return icon;
}

Node createPropTapNum(const Award& award, const PropTapNumOptions& options) {
  const Node group = newGroup();
  const Node icon =
      group.add(createIconWithNum(award)).hideAmount().setAnchor(0, 0.5).setScale(options.scale);
  const std::string amount = award.amount < 0 ? concat(award.amount) : "×" + numlib::YW(award.amount);
  const Node text = group.add(newText(amount, {.size = options.size, .color = options.color}));
  // `width` leaves the icon's own scale out, so it is multiplied in here.
  text.setAnchor(0, 0.5).setX(icon.width() * options.scale + 10);
  return group.setAnchor(0.5, 0.5);
}

// `size` is the length of the longer side: a picture of 140 by 100 at size 70 is scaled by 0.5 to
// 70 by 50.
Node createAwardIcon(const Award& award, double size) {
  const Node icon = inlineIcon(award);
  const double longer = std::max(icon.width(), icon.height());
  // Text keeps its font size, and an icon without extent would lead to a division by zero.
  if (!icon.text().empty() || longer <= 0) return icon;
  // The scale sits inside, so that callers can measure and scale the result like any picture.
  const Node fitted = newGroup();
  fitted.add(icon).setScale(size / longer);
  return fitted;
}

Node createResIconORpropNam(const Award& award, double fontSize) {
  if (award.kind == Kind::player) return createAwardIcon(award);
  // Every kind but `player` is looked up as a prop by its id.
  return newText(propModel::getPropName(award.id), {.size = fontSize});
}

// True for a servant award whose `subID` belongs to a prop. Callers then leave out the separate
// amount, which would show twice.
bool nameHoldsAmount(const Award& award) {
  return award.kind == Kind::servant && servantModel::getPropByIndex(award.subID);
}

// Kinds other than these two give an empty string.
std::string getFormatProRessName(const Award& award) {
  return award.kind == Kind::player || award.kind == Kind::prop ? userModel::getFormatName(award) : "";
}

}  // namespace gUI
