/*
 * Shows the gift packs of the returning-player event in two tabs, one for cash and one for gold.
 * Choosing a tab rebuilds the whole list, then binds each row to the model so that purchases left,
 * the free mark and the awards follow its changes. A purchase passes the checks in refuses, then
 * goes through the model for gold or through purchase::buy for cash, and ends with the awards
 * flying out of the row. The page belongs to its root node, which the purchase callback tests
 * before touching the page.
 */
#include "data/runtimeData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/userModel.hpp"
#include "scene/active/regression/pages.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "scene/shared/packs/packRow.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"

namespace regression {
namespace {

constexpr int priceDigits = 5, vipDigits = 73, discountDigits = 74;

int columns() { return static_cast<int>(number("giftColumns")); }

// Gold packs give their cost in gold. Cash packs give the store's showPrice divided by 100, so 600
// becomes 6, or 0 for a product the store does not list.
double priceOf(const GiftPack& pack) {
  if (!pack.isRmbGift) return static_cast<double>(pack.curCost);
  const runtimeData::Product* product = runtimeData::product(pack.payID);
  return product ? product->showPrice / 100.0 : 0;
}

Node createGoldPrice(const GiftPack& pack) {
  const Prefab line = createPiece("createGoldPrice");
  const Node price = gUI::createNumImg({.num = pack.curCost, .imgType = priceDigits, .parent = line});
  // Without a former price its icon must go, and the current price keeps its full scale as it
  // stands alone.
  if (pack.preCost == 0) {
    line["_imgFormerGold"].removeSelf();
    layout::rightInX(0, number("priceGap"), {line["_imgGold"], price});
    return line;
  }
  const Node former =
      gUI::createNumImg({.num = floorToInteger(pack.preCost), .imgType = priceDigits, .parent = line});
  // Both scales are set while the argument list is built, so the line is laid out with the scaled
  // nodes. The strike comes after, once the former price has its place.
  layout::rightInX(0, number("priceGap"),
                   {line["_imgGold"], price.setScale(number("priceScale")), line["_imgFormerGold"],
                    former.setScale(number("formerPriceScale"))});
  packs::strikeThrough(former);
  return line;
}

Node createPrice(const GiftPack& pack) {
  if (!pack.isRmbGift) return createGoldPrice(pack);
  return packs::createPriceLine(
      {purchase::productPriceText(pack.payID), packs::formerPriceText(pack.preCost)});
}

// The badge holds an offer, a VIP requirement or both. With both, the offer moves to -14 and the
// requirement to 14 on the other backing; a single one sits at 0. A pack with neither gets no
// badge.
void addBadge(Node corner, const GiftPack& pack) {
  // Free and discounted exclude each other: a free pack has a price of 0, which fails the test for
  // a discount below.
  const bool isFree = !pack.isRmbGift && pack.curCost == 0;
  // A product that the store does not list has no price, hence no discount.
  const bool isDiscounted = pack.preCost > 0 && priceOf(pack) > 0;
  const bool hasOffer = isFree || isDiscounted, needsVip = pack.vipLimit > 0;
  if (!hasOffer && !needsVip) return;
  const bool hasBoth = hasOffer && needsVip;
  const Prefab badge = corner.add(createPiece(
      "createBadge", {{"back", hasBoth ? 1 : 2}, {"offerY", hasBoth ? -14 : 0}, {"vipY", hasBoth ? 14 : 0}}));
  badge["_imgFree"].setVisible(isFree);
  if (isDiscounted) {
    // A pack at 80 gold that formerly cost 100 reads "8折".
    const std::string discount = discountText(priceOf(pack), pack.preCost) + "折";
    layout::centerInX(
        0, {gUI::createNumImg({.num = discount, .imgType = discountDigits, .parent = badge["_gOffer"]})});
  }
  const Node vipLine = badge["_gVip"].setVisible(needsVip);
  const Node level = gUI::createNumImg({.num = pack.vipLimit, .imgType = vipDigits, .parent = vipLine});
  layout::centerInX(0, {badge["_imgVip"], level, badge["_imgVipLimit"]});
}

// Handlers capture `this`, so the page must live as long as its nodes; showGiftPage ensures that
// by letting the root own it.
class GiftPage {
 public:
  GiftPage(const PageHost& host, Prefab root)
      : host_(host), root_(root), list_(root.scroll("_scrollViewGift")) {
    // Must come before choose, which lists the packs in the order the model holds them.
    host.model.sortGiftInfo();
    gUI::onClick(root["_btnRecharge"], runtimeData::gotoRechargeScene);
    cashTab_ = makeTab("_tab1", false);
    goldTab_ = makeTab("_tab2", true);
    host.bind(root, Section::packs,
              {{"gold", [] { return numlib::Y(userModel::data().gold); }},
               {"isGold", [this] { return isGold_; }},
               {"hasFreePack", [this] { return host_.model.hasFreePack(); }}});
    // Comes last because it uses both tabs, the list and the bound values set up above.
    choose(false);
  }

 private:
  struct Row {
    GiftPack pack;
    Prefab view;
    // Empty until the row is bound; showAwards then fills and later replaces it.
    gUI::AwardGrid grid;
  };

  Tab makeTab(const char* tag, bool isGold) {
    return gUI::pakTab(root_[tag], {.listener =
                                        [this, isGold] {
                                          gMusic::playEffect("button");
                                          choose(isGold);
                                        },
                                    .defaultColor = "lightWhite",
                                    .defaultStrokeColor = "black"});
  }

  void choose(bool isGold) {
    isGold_ = isGold;
    // Refreshes the bound values by hand, as isGold_ belongs to the page and not to the model.
    root_.update();
    cashTab_.setChecked(!isGold);
    goldTab_.setChecked(isGold);
    // Views and rows_ are emptied together, so that an index in rows_ keeps meaning the row at
    // that place in the list.
    list_.removeChildren();
    rows_.clear();
    // Each row starts where the last one ended plus the gap: heights 200 and 260 with a gap of 10
    // put the rows at 0 and 210 and make the scroll height 480, trailing gap included.
    double bottom = 0;
    for (const GiftPack& pack : isGold ? host_.model.config.goldPacks : host_.model.config.cashPacks)
      bottom += addRow(pack).setY(bottom)["_imgBg"].height() + number("giftRowGap");
    list_.setScrollHeight(bottom).jumpTo({});
    // Binding waits until the list is complete, because the handlers look their row up in rows_
    // and adding rows may move the elements.
    for (size_t index = 0; index < rows_.size(); ++index) bindRow(index);
  }

  Node addRow(const GiftPack& pack) {
    const double height =
        gUI::awardRowCount(pack.giftFormat, columns()) * number("giftLineStep") + number("giftRowMargin");
    const Prefab view = list_.add(createPiece(
        "createGiftItem", {{"height", height}, {"foot", height - number("giftFootAboveBottom")}}));
    view["_gPrice"].add(createPrice(pack));
    addBadge(view["_gBadge"], pack);
    // The handler keeps its own copy of the pack, so it does not depend on the model's list
    // staying as it is.
    gUI::onClick(view["_btnBuy"], [this, pack] { buy(pack); });
    rows_.push_back({pack, view, {}});
    return view;
  }

  void bindRow(size_t index) {
    const GiftPack& pack = rows_[index].pack;
    const RegressionViewModel& model = host_.model;
    // Captures the index and not a reference to the row, and redraws the awards after each write
    // so that their glow matches the purchases left.
    bindToModel(host_.model, rows_[index].view,
                {{"name", [pack] { return pack.name; }},
                 {"left", [pack] { return RegressionViewModel::purchasesLeft(pack); }},
                 {"isFree",
                  [&model, pack] {
                    // A free pack loses its mark once the packs section has ended, even if it was
                    // not taken.
                    return !model.config.span(Section::packs).hasEnded() &&
                           RegressionViewModel::isFreeToTake(pack);
                  }}},
                {.onWritten = [this, index] { showAwards(rows_[index]); }});
  }

  // The awards glow while the pack can still be bought.
  void showAwards(Row& row) const {
    // The old grid goes first, or each update would stack another one on the row.
    row.grid.removeSelf();
    row.grid = row.view["_gAward"].add(
        gUI::createAwardRows(row.pack.giftFormat, {.columns = columns(),
                                                   .step = number("giftColumnStep"),
                                                   .rowStep = number("giftLineStep"),
                                                   .scale = 1,
                                                   .fillsLastRow = true,
                                                   .hasGlow = host_.model.purchasesLeft(row.pack) > 0}));
  }

  // True means the purchase must stop, and the player has been told why. The first reason that
  // applies wins: section ended, limit reached, VIP level too low, too little gold. Gold equal to
  // the cost is enough, and a shortage leads to the recharge prompt instead of a toast.
  bool refuses(const GiftPack& pack) const {
    const PlayerData& player = userModel::data();
    if (host_.refusesAsEnded(Section::packs)) return true;
    if (host_.model.purchasesLeft(pack) == 0) {
      gUI::toast("该礼包购买次数已达上限！");
    } else if (pack.vipLimit > player.vipLV) {
      gUI::toast("未达到购买要求！");
    } else if (!pack.isRmbGift && player.gold < pack.curCost) {
      gUI::gotoRecharge();
    } else {
      return false;
    }
    return true;
  }

  void buy(const GiftPack& pack) {
    if (refuses(pack)) return;
    // The answer may come after the page is closed. The root owns the page, so testing the
    // captured root first keeps `this` from being used after its end.
    const auto onBought = [this, id = pack.giftID, root = root_] {
      if (root) showBought(id);
    };
    if (!pack.isRmbGift) return host_.model.reqBuyUseGold(pack, onBought);
    // Wrapped by whileAlive because it refers to the model, and the store may report after the
    // screen is gone.
    const Callback announce = host_.screen.whileAlive([&model = host_.model] { model.markCashBought(); });
    // The model is marked before the awards fly out, and the same callback also serves a change of
    // count alone.
    purchase::buy({.payID = pack.payID,
                   .giftID = pack.giftID,
                   .sType = packType,
                   .paidGiftID = pack.curCost,
                   .awards = pack.giftFormat,
                   .onCountChanged = announce,
                   .onBought = [announce, onBought] {
                     announce();
                     onBought();
                   }});
  }

  // Searches only the tab now listed, so a purchase that completes after a switch to the other tab
  // finds no row of its own and shows no flight.
  void showBought(int giftID) const {
    for (const Row& row : rows_) {
      if (row.pack.giftID == giftID)
        packs::flyOut(host_.screen, row.grid, row.pack.giftFormat, {.isShifted = true});
    }
  }

  PageHost host_;
  Prefab root_;
  ScrollView list_;
  Tab cashTab_, goldTab_;
  bool isGold_ = false;
  std::vector<Row> rows_;
};

}  // namespace

void showGiftPage(const PageHost& host) {
  const Prefab root = host.open("createGiftView", Section::packs);
  // Ties the page's life to the root node, on which its handlers rely.
  root.own<GiftPage>(host, root);
}

}  // namespace regression
