#include "scene/active/limitWelfare/packCard.hpp"

#include <cmath>

#include "data/runtimeData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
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

constexpr int columns = 4;
constexpr const char* limitLabels[] = {"限购数：", "每周限购数：", "每月限购数："};

Node createGoldPrice(const Shown& amount, double scale) {
  const Prefab price = build("createGoldPrice").setScale(scale);
  gUI::createNumImg({.num = amount, .imgType = 5, .parent = price, .x = 30});
  return price;
}

}  // namespace

PackCard::PackCard(Node holder, Offer offer, Node screen, LimitWelfareViewModel& model)
    : holder_(holder), offer_(std::move(offer)), screen_(screen), model_(model) {
  rebuild();
}

void PackCard::rebuild() {
  holder_.removeChildren();
  const std::optional<int> skinID = packs::skinAmong(offer_.giftFormat);
  const bool showsSkin = offer_.tab == Tab::timed && offer_.isSkin && skinID;
  showsSkin ? createSkinCard(*skinID) : createPlainCard();
  if (offer_.purchasesLeft() == 0) icons_.closeLight();
  if (offer_.isTriggerGift) animations::breathingAlpha(highlight(), {.hideAlpha = 0.2, .time = 1s});

  sale_ = root_.add(build("createSale")).at(0, height_ - 110);
  sale_["_imgRed"].setVisible(offer_.isFreeToTake());
  addBadge(addPrice());
  refreshLimit();
  gUI::onClick(sale_["_btnBuy"], [this] { buy(); });
  gFunc::everySecond(sale_, [this](int64_t now) { refreshCountdown(now); });
}

void PackCard::createSkinCard(int skinID) {
  root_ = holder_.add(build("createSkinCard"));
  height_ = root_["_imgFrame"].height();
  const bool isServant = skinModel::getSkinTypeAndGoalID(skinID).skinType == SkinType::servant;
  const Node figure = isServant ? skinModel::createSerFullBody(skinID).setScale(0.7)
                                : skinModel::createFullBody(skinID).setScale(0.4);
  root_["_gFigure"].add(figure).setAnchor(0.5, 1).at(0, 200);
  root_["_gLight"].add(gUI::createEffectSprite({.name = "welfareLight", .time = 1500ms})).setAdditive();
  icons_ = root_["_scrollAwards"].add(gUI::createAwardRows(
      offer_.giftFormat,
      {.columns = columns, .step = 85, .rowStep = 70, .scale = 0.58, .fillsLastRow = true, .hasGlow = true}));
  icons_.at(170, gUI::awardRowCount(offer_.giftFormat, columns) == 1 ? 74 : 42);
}

void PackCard::createPlainCard() {
  const int moreRows = std::max(gUI::awardRowCount(offer_.giftFormat, columns) - 1, 0);
  const bool isTimed = offer_.tab == Tab::timed;
  height_ = isTimed ? 410 + moreRows * 135 : 430 + moreRows * 145;
  root_ = holder_.add(build(isTimed ? "createTimedCard" : "createPeriodCard", {{"height", height_}}));
  root_["_txtName"].setText(offer_.name);
  icons_ = root_["_gAward"].add(gUI::createAwardRows(
      offer_.giftFormat,
      {.columns = columns, .step = 150, .rowStep = 145, .scale = 1, .fillsLastRow = true, .hasGlow = true}));
}

std::optional<double> PackCard::addPrice() const {
  const Node holder = sale_["_gPrice"];
  const std::string former = packs::formerPriceText(offer_.preCost);
  if (offer_.isFree()) {
    holder.add(packs::createPriceLine({purchase::priceText(0), former, 50, 50, 0.8}));
    return 0;
  }
  double price = offer_.curCost;
  if (offer_.costsMoney()) {
    const runtimeData::Product* product = runtimeData::product(offer_.payID);
    if (!product) return {};
    price = product->showPrice / 100.0;
    holder.add(packs::createPriceLine({purchase::priceText(price), former}));
  } else {
    const Node now = holder.add(createGoldPrice(offer_.curCost, former.empty() ? 1 : 1.1));
    const Node before = former.empty() ? Node() : holder.add(createGoldPrice(offer_.preCost, 0.8));
    layout::rightInX(0, 12, {now, before});
    if (before) packs::strikeThrough(before);
  }
  return former.empty() ? std::nullopt : std::optional(price / offer_.preCost * 10);
}

void PackCard::addBadge(std::optional<double> discount) const {
  const bool needsVip = offer_.vipLimit != 0;
  if (!discount && !needsVip) return;
  const Prefab badge =
      root_.add(build("createBadge", {{"back", discount && needsVip ? "tipBg1" : "tipBg2"}}));
  badge.at(-295, 60).setRotation(-45);
  const double offset = discount && needsVip ? 14 : 0;
  badge["_imgFree"].setY(-offset).setVisible(offer_.isFree());
  if (discount && !offer_.isFree()) {
    const std::string text = concat(std::round(*discount * 10) / 10, "折");
    layout::centerInX(0, {gUI::createNumImg({.num = text, .imgType = 74, .parent = badge, .y = -offset})});
  }
  const Node vip = badge["_gVip"].setY(offset).setVisible(needsVip);
  layout::centerInX(0,
                    {vip["imgVip"], gUI::createNumImg({.num = offer_.vipLimit, .imgType = 73, .parent = vip}),
                     vip["imgLimit"]});
}

void PackCard::refreshLimit() const {
  sale_["_txtLimit"].setText(concat(limitLabels[numberOf(offer_.tab) - 1], offer_.purchasesLeft()));
  if (offer_.isTriggerGift) highlight().setVisible(offer_.purchasesLeft() > 0);
}

void PackCard::refreshCountdown(int64_t now) const {
  if (now > offer_.endTime) {
    sale_["_txtTime"].setText("已结束");
  } else {
    sale_.fill("_txtTime", timelib::format(offer_.endTime - now));
  }
}

const char* PackCard::whyNotForSale() const {
  if (timelib::getCurTime() > offer_.endTime) return "礼包已过期，请关注活动时间。";
  if (offer_.purchasesLeft() == 0) return "该礼包购买次数已达上限！";
  if (offer_.vipLimit > userModel::data().vipLV) return "未达到购买要求！";
  return offer_.tab == Tab::timed && runtimeData::isRechargeClosed() ? "测试版本不支持付费" : nullptr;
}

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
                   .onCountChanged = holder_.whileAlive([this] { refreshLimit(); }),
                   .onBought = holder_.whileAlive([this] { celebrate(); })});
  } else if (offer_.curCost > userModel::data().gold) {
    gUI::gotoRecharge();
  } else {
    model_.reqBuyUseGold(offer_, holder_.whileAlive([this] { celebrate(); }));
  }
}

void PackCard::celebrate() {
  rebuild();
  packs::flyOut(screen_, icons_, offer_.giftFormat);
}

}  // namespace limitWelfare
