/*
 * Draws a servant as icon, card, head or full body. Skin id 0 stands for the servant's own look: a
 * different id hands the drawing to skinModel, while 0 leads to a picture filed under the
 * servant's id. The card and head builders take their figure from createHalfBody, which makes that
 * choice for them; createFullBody makes it again for the large figure. Card carries the values
 * that the card pictures need, copied from a servant record or left at their defaults.
 */
#include "gamelib/portraits/servantPortraits.hpp"

#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/portraits/assembly.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "model/userModel.hpp"

namespace servantModel {
namespace {

std::string servantPicture(std::string_view folder, int id) {
  return concat("assets/image/servant/", folder, "/", id, ".png");
}

Node imageOrEmptyGroup(const std::string& path) { return hasPicture(path) ? newImage(path) : newGroup(); }

Portrait setArt(std::string_view folder, int servantID) {
  return portraits::newPortrait(
      portraits::imageOrPlaceholder(concat("assets/image/scene/", folder, "/", servantID, ".png")));
}

}  // namespace

Card Card::of(const Servant& servant) {
  return {servant.servantID, servant.skinID, servant.honorID, servant.name, servant.lv};
}

Card Card::own(int servantID) {
  const Servant* servant = userModel::servant(servantID);
  // When no record is found, the card has the id alone, and the defaults supply skin 0, honor 1,
  // level 1 and an empty name. createHeadIcon relies on this to get a skin id without a null check
  // of its own.
  return servant ? of(*servant) : Card{servantID};
}

Node createHeadIcon(int servantID) {
  constexpr double zoom = 1.1;
  const int skinID = Card::own(servantID).skinID;
  const Node icon = newGroup();
  icon.add(newImage("assets/image/box/box166.png"));
  const Node picture = icon.add(createHalfBody(servantID, skinID)).setY(3);
  // The two sources need different fitting: the servant's own picture is first set to 102 by 102,
  // while a skin's is only scaled, to about 0.49 by 0.42.
  if (skinID == 0) {
    picture.setSize(102, 102).setScale(zoom);
  } else {
    picture.setScale(0.445 * zoom, 0.383 * zoom);
  }
  icon.add(portraits::newGloss());
  return icon;
}

Portrait createFullBody(int servantID, int skinID, const PortraitOptions& options) {
  if (skinID != 0) return skinModel::createSerFullBody(skinID, false, options);
  return portraits::newPortrait(ServantConfig::from(serverData::table("servants")[servantID]).isBone,
                                concat("servant/", servantID), servantPicture("full", servantID),
                                portraits::Stand::ofServant(options));
}

Portrait createFullBody(const Servant& servant, const PortraitOptions& options) {
  return createFullBody(servant.servantID, servant.skinID, options);
}

Portrait createSetBody(int servantID, int kind) {
  // Kinds other than 10 and 25 take the last folder, so 28 needs no case of its own.
  return setArt(kind == 10   ? "liangShan/image9"
                : kind == 25 ? "servantSanguo/image9"
                             : "servantSuitang/image9",
                servantID);
}

Portrait createSoloSetBody(int servantID, int) { return setArt("servantSuitang/one", servantID); }

Node createHalfBody(int servantID, int skinID) {
  return skinID != 0 ? skinModel::createFullHead(skinID)
                     : portraits::imageOrPlaceholder(servantPicture("half", servantID));
}

Node createHalfBody(const Servant& servant) { return createHalfBody(servant.servantID, servant.skinID); }

Node newCardImg(const Card& card) {
  const Prefab view = gFabsMgr("portraits.servantFabs").create("createCard", {{"honor", card.honorID}});
  view["gBody"].add(createHalfBody(card.servantID, card.skinID));
  view["imgName"].setText(card.name);
  view.fill("txtLv", card.lv);
  return view;
}

Node createHead(const Card& card) {
  const Node group = newGroup();
  // The 0.7 is set on the card inside the group, so a caller can scale the returned group without
  // undoing it.
  const Node view = group.add(newCardImg(card)).setScale(0.7);
  for (const char* tag : {"txtLv", "imgLvBg", "imgName", "mask"}) view[tag].hide();
  return group;
}

Node createSmallHead(const Card& card) {
  const Node group = newGroup();
  group.add(newImage(servantPicture("cardBg", card.honorID))).setY(-4);
  group.add(createHalfBody(card.servantID, card.skinID));
  return group;
}

Node createImageName(int servantID, std::string_view folder) {
  return imageOrEmptyGroup(servantPicture(folder, servantID));
}

Node createImageInfo(int servantID) { return imageOrEmptyGroup(servantPicture("info", servantID)); }

}  // namespace servantModel
