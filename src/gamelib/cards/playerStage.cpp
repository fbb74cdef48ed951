/*
 * Dresses a card prefab with one player's backdrop, body, rank mark and name plate, reaching the
 * places to fill by their names in the prefab. The player's VIP properties are first gathered into
 * a lookup table. That table chooses between the plain and the decorated backdrop, and helps
 * decide whether a tablet takes the place of the plates around the name.
 */
#include "gamelib/cards/playerStage.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/portraits/vipDecoration.hpp"
#include "model/honors.hpp"
#include "model/lookup.hpp"
#include "model/userModel.hpp"
#include "util/tablelib.hpp"

namespace {

using gUI::VipDecoration;

constexpr int vipBackgroundProp = 637, nameTabletProp = 2180;
constexpr int firstPeerage = 19;

PrefabModule fabs() { return gFabsMgr("gamelib.playerCardFabs"); }

void addBackdrop(Prefab card, const gUI::VipProps& vipProps) {
  const Node place = card["_gRole"];
  const bool isVip = lookUpOr(vipProps, vipBackgroundProp) > 0;
  const Node backdrop = place.add(isVip ? gUI::createVip13BgID(VipDecoration::background, vipProps).group
                                        : newImage("assets/image/scene2/user/bg1.jpg"));
  if (isVip) {
    card["_gFrame"].add(fabs().create("createVipFrame"));
    card["_gFrame"]
        .add(gUI::createEffectSprite({.name = "viptop", .time = 1500ms, .loop = 0}))
        .at(5, -369)
        .setAdditive();
  }

  const auto pets = gUI::createVip13BgID(VipDecoration::pets, vipProps);
  if (pets.hasContent) {
    // The panel copies the backdrop's width and is 30 shorter, so the backdrop must exist first.
    // It goes in before the pets, which then stand in front of it.
    place.add(cui::newSprite9Image({"assets/image/badge/image/image9.png", backdrop.width(),
                                    backdrop.height() - 30, Edges{10, 10, 10, 10}}));
  }
  place.add(pets.group).at(-_MW, 0);
}

Node createRankMark(const PlayerLook& look) {
  // An honor title wins over the office seal, so the office level only counts when the honor is
  // not in the table.
  if (tablelib::contains(userModel::getAllHonorProps(), look.honorID)) {
    return tryImage(concat("assets/image/user/palace/title/", look.honorID, ".png"));
  }
  // An office level without a picture gives an empty node, which the caller still hands to add.
  if (!hasPicture(concat("assets/image/tip/playoffice/", look.officeLV, ".png"))) return {};
  const Value with{{"level", look.officeLV}};
  // Level 18 still gets the ordinary seal, level 19 the high one.
  if (look.officeLV < firstPeerage) return fabs().create("createSeal", with);
  const Prefab seal = fabs().create("createHighSeal", with);
  // The cap follows the measured top edge of the back image.
  seal["imgCap"].setY(seal["imgBack"].boundsInParent().yMin);
  return seal;
}

void addNamePlate(Node card, const PlayerProfile& player, const std::string& areaLabel, bool hasTablet) {
  const Prefab plate = card.add(fabs().create("createNamePlate"));
  plate["_txtName"].setText(player.nickName);
  plate["_txtArea"].setText(areaLabel);
  plate.fill("_txtID", player.userID);
  if (!hasTablet) return;
  plate["_gPlates"].hide();
  plate["_gTablet"].add(gUI::createVip13BgID(VipDecoration::namePlate).group);
  plate["_txtName"].setY(710);
}

}  // namespace

void fillPlayerStage(Prefab card, const PlayerProfile& player, const std::string& areaLabel) {
  const auto shown = userModel::initHasVipProp(player.vipProps);
  const gUI::VipProps vipProps(shown.begin(), shown.end());
  addBackdrop(card, vipProps);
  card["_conRole"].add(userModel::createBody(player.look)).at(0, 150).setScale(1.2);
  if (player.vipLV != 0) card.add(userModel::createVipImg(player.vipLV)).at(200, 620);
  card.add(createRankMark(player.look)).at(563, 300);
  addNamePlate(card, player, areaLabel,
               lookUpOr(vipProps, nameTabletProp) > 0 && userModel::data().isOpenTabled.isOn());
}
