/*
 * Draws one pack as a card with awards, price, badge and buy button, and carries out the purchase.
 * `rebuild` makes everything under `holder_` from scratch: first the skin or plain body, which
 * sets `root_`, `height_` and `icons_`, then the sale area that is placed by them. Bound values
 * are read again every second, and a tap goes through `buy` to a payment, a gold request or a
 * refusal. Both kinds of purchase end in `celebrate`, which rebuilds the card before the awards
 * fly out.
 */
#include "scene/active/limitWelfare/packCard.hpp"

#include <cmath>

#include "data/runtimeData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/skin.hpp"
#include "model/userModel.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace limitWelfare {
namespace {

int awardColumns() { return static_cast<int>(welfareFabs().number("awardColumns")); }

Node createGoldPrice(const Shown& amount, double scale) {
  const Prefab price = build("createGoldPrice").setScale(scale);
  gUI::createNumImg({.num = amount, .imgType = 5, .parent = price, .x = welfareFabs().number("goldDigitsX")});
  return price;
}

}  // namespace

PackCard::PackCard(Node holder, Offer offer, Node screen, LimitWelfareViewModel& model)
    : holder_(holder), offer_(std::move(offer)), screen_(screen), model_(model) {
  rebuild();
}

// Only the children of `holder_` are replaced. The holder itself stays, so callbacks tied to its
// life still work after a rebuild.
void PackCard::rebuild() {
  holder_.removeChildren();
  const std::optional<int> skinID = packs::skinAmong(offer_.giftFormat);
  // Skin cards are for timed packs only, and the pack must both be flagged as a skin and contain
  // one. If either is lacking, the plain card is used.
  const bool showsSkin = offer_.tab == Tab::timed && offer_.isSkin && skinID;
  showsSkin ? createSkinCard(*skinID) : createPlainCard();
  if (offer_.purchasesLeft() == 0) icons_.closeLight();
  if (offer_.isTriggerGift) animations::breathingAlpha(highlight(), {.hideAlpha = 0.2, .time = 1s});

  sale_ = root_.add(build("createSale", {{"tab", nameOf(offer_.tab)}}));
  // Needs the `height_` that the card body has just set.
  sale_.setY(height_ - welfareFabs().number("saleLift"));
  // `addPrice` runs first and draws the price; its result decides whether the badge shows a
  // discount.
  addBadge(addPrice());
  bindSale();
  gUI::onClick(sale_["_btnBuy"], [this] { buy(); });
  gFunc::everySecond(sale_, [this](int64_t) { update(); });
}

void PackCard::createSkinCard(int skinID) {
  root_ = holder_.add(build("createSkinCard"));
  height_ = root_["_imgFrame"].height();
  const PrefabModule look = welfareFabs();
  const bool isServant = skinModel::getSkinTypeAndGoalID(skinID).skinType == SkinType::servant;
  const Node figure = isServant ? skinModel::createSerFullBody(skinID) : skinModel::createFullBody(skinID);
  figure.setScale(look.number(isServant ? "servantFigureScale" : "wifeFigureScale"));
  root_["_gFeet"].add(figure).setAnchor(0.5, 1);
  root_["_gLight"].add(gUI::createEffectSprite({.name = "welfareLight", .time = 1500ms})).setAdditive();
  const int columns = awardColumns();
  icons_ = root_["_scrollAwards"].add(
      gUI::createAwardRows(offer_.giftFormat, {.columns = columns,
                                               .step = look.number("skinAwardStep"),
                                               .rowStep = look.number("skinAwardRowStep"),
                                               .scale = look.number("skinAwardScale"),
                                               .fillsLastRow = true,
                                               .hasGlow = true}));
  // A single row of awards has a position of its own in the layout module.
  const bool isOneRow = gUI::awardRowCount(offer_.giftFormat, columns) == 1;
  icons_.at(look.point(isOneRow ? "skinOneRowAwardsAt" : "skinAwardsAt"));
}

void PackCard::createPlainCard() {
  const PrefabModule look = welfareFabs();
  const int columns = awardColumns();
  // The base height already covers the first row, so three rows add two row heights. The lower
  // bound of 0 keeps a pack without awards from shrinking the card.
  const int moreRows = std::max(gUI::awardRowCount(offer_.giftFormat, columns) - 1, 0);
  const bool isTimed = offer_.tab == Tab::timed;
  height_ = look.number(isTimed ? "timedCardHeight" : "periodCardHeight") +
            moreRows * look.number(isTimed ? "timedAwardRowHeight" : "periodAwardRowHeight");
  root_ = holder_.add(
      build(isTimed ? "createTimedCard" : "createPeriodCard", {{"height", height_}, {"name", offer_.name}}));
  // A triggered pack glows while it can still be bought.
  if (isTimed)
    bindToModel(model_, root_,
                {{"isLit", [this] { return offer_.isTriggerGift && offer_.purchasesLeft() > 0; }}});
  icons_ = root_["_gAward"].add(
      gUI::createAwardRows(offer_.giftFormat, {.columns = columns,
                                               .step = look.number("plainAwardStep"),
                                               .rowStep = look.number("plainAwardRowStep"),
                                               .scale = 1,
                                               .fillsLastRow = true,
                                               .hasGlow = true}));
}

// Draws the price in one of three forms: free, real money or gold. An empty result means that
// there is no discount to show, while 0 means free, which `addBadge` treats differently.
std::optional<double> PackCard::addPrice() const {
  const PrefabModule look = welfareFabs();
  const Node holder = sale_["_gPrice"];
  const std::string former = packs::formerPriceText(offer_.preCost);
  if (offer_.isFree()) {
    const double size = look.number("freePriceSize");
    holder.add(packs::createPriceLine(
        {purchase::priceText(0), former, size, size, look.number("freeFormerPriceScale")}));
    return 0;
  }
  double price = offer_.curCost;
  if (offer_.costsMoney()) {
    const runtimeData::Product* product = runtimeData::product(offer_.payID);
    // Without product data there is no price to show, so the price line stays empty and no
    // discount is given.
    if (!product) return {};
    // `showPrice` is in hundredths: 600 is shown as 6.
    price = product->showPrice / 100.0;
    holder.add(packs::createPriceLine({purchase::priceText(price), former}));
  } else {
    const Node now =
        holder.add(createGoldPrice(offer_.curCost, former.empty() ? 1 : look.number("goldPriceScale")));
    // An empty node stands in when there is no former price; the test further down keeps it from
    // being struck through.
    const Node before =
        former.empty() ? Node()
                       : holder.add(createGoldPrice(offer_.preCost, look.number("formerGoldPriceScale")));
    layout::rightInX(0, look.number("goldPriceGap"), {now, before});
    if (before) packs::strikeThrough(before);
  }
  // A price of 6 against a former 12 gives 5, that is five tenths. Without a former price nothing
  // is divided.
  return former.empty() ? std::nullopt : std::optional(price / offer_.preCost * 10);
}

// A free pack arrives with a discount of 0, so it gets a badge, but `isFree` takes the place of
// the number. With neither a discount nor a VIP limit there is no badge at all.
void PackCard::addBadge(std::optional<double> discount) const {
  const bool needsVip = offer_.vipLimit != 0;
  if (!discount && !needsVip) return;
  const Prefab badge =
      root_.add(build("createBadge", {{"lines", discount && needsVip ? "twoLines" : "oneLine"}}));
  badge.bind({{"isFree", [this] { return offer_.isFree(); }}, {"needsVip", [needsVip] { return needsVip; }}});
  if (discount && !offer_.isFree()) {
    // Rounds to one decimal: 6 against 18 gives 3.333, which becomes 3.3.
    const std::string text = concat(std::round(*discount * 10) / 10, "折");
    layout::centerInX(0, {gUI::createNumImg({.num = text, .imgType = 74, .parent = badge["_gDiscount"]})});
  }
  const Node vip = badge["_gVip"];
  layout::centerInX(0,
                    {vip["imgVip"], gUI::createNumImg({.num = offer_.vipLimit, .imgType = 73, .parent = vip}),
                     vip["imgLimit"]});
}

void PackCard::bindSale() {
  // The end itself still counts as selling: with an end of 200, the pack has ended from 201 on.
  // These functions read the clock at each update, so nothing has to be scheduled for the end.
  const auto hasEnded = [this] { return timelib::getCurTime() > offer_.endTime; };
  bindToModel(model_, sale_,
              {{"timeLeft", [this] { return timelib::format(offer_.endTime - timelib::getCurTime()); }},
               {"isSelling", [hasEnded] { return !hasEnded(); }},
               {"hasEnded", hasEnded},
               {"isFreeToTake", [this] { return offer_.isFreeToTake(); }},
               {"left", [this] { return offer_.purchasesLeft(); }}});
}

// The clock and a payment's count change outside the model.
void PackCard::update() const {
  root_.update();
  sale_.update();
}

// Gives the first reason that applies, so an expired pack is reported as expired even if it is
// also sold out. Null means that the sale may go on. The texts are literals, so the pointer stays
// valid.
const char* PackCard::whyNotForSale() const {
  if (timelib::getCurTime() > offer_.endTime) return "礼包已过期，请关注活动时间。";
  if (offer_.purchasesLeft() == 0) return "该礼包购买次数已达上限！";
  if (offer_.vipLimit > userModel::data().vipLV) return "未达到购买要求！";
  return offer_.tab == Tab::timed && runtimeData::isRechargeClosed() ? "测试版本不支持付费" : nullptr;
}

// Taps are reported before the checks, so refused ones are counted too. The conditions are asked
// again here because the display is refreshed only once a second.
void PackCard::buy() {
  if (offer_.addType == 2) packs::reportBuyTap(16, offer_.giftID);
  if (offer_.addType == hiddenGroup) packs::reportBuyTap(18, offer_.giftID);
  if (const char* reason = whyNotForSale()) {
    gUI::toast(reason);
  } else if (offer_.costsMoney()) {
    purchase::buy({.payID = offer_.payID,
                   .giftID = offer_.giftID,
                   .sType = static_cast<int>(offer_.kind()),
                   .paidGiftID = offer_.tab == Tab::timed ? offer_.giftID : offer_.curCost,
                   .awards = offer_.giftFormat,
                   .onCountChanged = holder_.whileAlive([this] { update(); }),
                   .onBought = holder_.whileAlive([this] { celebrate(); })});
  } else if (offer_.curCost > userModel::data().gold) {
    gUI::gotoRecharge();
  } else {
    model_.reqBuyUseGold(offer_, holder_.whileAlive([this] { celebrate(); }));
  }
}

void PackCard::celebrate() {
  // The rebuild comes first because it replaces `icons_`, from which the awards fly; the old icons
  // are gone afterwards.
  rebuild();
  packs::flyOut(screen_, icons_, offer_.giftFormat);
}

}  // namespace limitWelfare
