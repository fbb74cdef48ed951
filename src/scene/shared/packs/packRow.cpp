/*
 * Shared helpers for screens that sell packs: how many purchases are left, which skin a pack
 * holds, the report of a tap on buy, and the price line. An empty former price means no discount
 * all through the price code.
 */
#include "scene/shared/packs/packRow.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/skin.hpp"
#include "model/userModel.hpp"
#include "tools/layout.hpp"

namespace packs {

int purchasesLeft(Kind kind, const GiftPack& pack) {
  const PlayerData& player = userModel::data();
  const std::map<int, int>& counts = kind == Kind::plain    ? player.buyRmbGiftTimes
                                     : kind == Kind::weekly ? player.weekGiftTimes
                                                            : player.monthGiftTimes;
  const auto found = counts.find(pack.giftID);
  // A pack that was never bought has no entry, and a negative count is taken as 0.
  const int bought = found == counts.end() ? 0 : std::max(found->second, 0);
  // Never goes below 0: a limit of 3 with 1 bought leaves 2, and with 5 bought leaves 0.
  return std::max(pack.buyLimit, bought) - bought;
}

std::optional<int> skinAmong(const Awards& awards) {
  for (const Award& award : awards) {
    // The first skin decides, and later ones are not looked at.
    if (award.kind == Award::Kind::skin) return skinModel::getSkinID(award.id);
  }
  return {};
}

void reportBuyTap(int behaviorID, int giftID) {
  gReq::reqClientPoint(behaviorID, {gReq::vipAttachment(), concat("7:", giftID)});
}

Node createPriceLine(const Price& price) {
  const PrefabModule fabs = gFabsMgr("shared.packFabs");
  const Prefab line = fabs.create("createPriceLine", {{"now", price.now}, {"former", price.former}});
  const Text now = line.label("_txtPrice");
  now.setFontSize(price.former.empty() ? price.size : price.discountSize);
  const Node former = line["_txtFormer"].setScale(price.formerScale);
  // Size and scale are set before this, since they change the widths laid out here. The strike
  // comes after, since it is placed by the label's final bounds.
  layout::rightInX(0, fabs.number("formerGap"), {now, former});
  if (!price.former.empty()) strikeThrough(former);
  return line;
}

std::string formerPriceText(double preCost) { return preCost == 0 ? "" : purchase::priceText(preCost); }

void strikeThrough(Node node) {
  const PrefabModule fabs = gFabsMgr("shared.packFabs");
  // The strike is a sibling placed once from these bounds, so it does not follow a node that moves
  // or changes its text later.
  const Bounds bounds = node.boundsInParent();
  node.parent()
      .add(newImage(fabs.picture("strike")))
      .at(bounds.centre())
      .setWidth(bounds.width() + fabs.number("strikeOverhang"));
}

}  // namespace packs
