/*
 * Takes a purchase from order to verified payment. buy asks for an order id, pay counts the gift,
 * registers what the order brings and opens the channel's payment, and verify has the receipt
 * checked. One Attempt is shared by the callbacks of these steps, and Till watches it through a
 * weak pointer to refuse a second purchase meanwhile.
 */
#include "gamelib/purchase/purchase.hpp"

#include <memory>

#include "data/runtimeData.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "util/context.hpp"
#include "util/text.hpp"

namespace purchase {
namespace {

// Only the callback that is awaited holds it, so it ends by itself wherever the road breaks off.
struct Attempt {
  Item item;
  // Read when the attempt is created, before any payment, so that verify can show the rise from
  // the old level.
  int vipLV = userModel::data().vipLV;
};
using AttemptPtr = std::shared_ptr<const Attempt>;

struct Till {
  std::weak_ptr<const Attempt> underWay;
};

void verify(const AttemptPtr& attempt, sdk::Receipt receipt) {
  if (attempt->item.refreshGold) receipt.refreshGold = 1;
  gReq::checkRecharge(receipt, [attempt](const gReq::Verified& verified) {
    if (verified.isVipChanged && attempt->item.showsVipUp)
      gUI::VIPUp(attempt->vipLV, userModel::data().vipLV);
  });
}

void pay(const AttemptPtr& attempt, const std::string& orderID) {
  const Item& item = attempt->item;
  if (item.giftID != 0) {
    userModel::setRmbGiftBuyNum({.giftID = item.giftID, .sType = item.sType});
    item.onCountChanged();
  }
  // This must come before the payment opens, so that the awards are registered by the time a
  // receipt arrives.
  gReq::expectOrder(orderID, {item.awards, item.onBought});
  // The item is captured as a copy rather than through the attempt, so a cancel callback that the
  // channel keeps doesn't hold the till closed.
  const Callback cancel = [item, orderID] {
    gReq::forgetOrder(orderID);
    if (item.giftID != 0) gReq::reqRMBCancel(item.onCountChanged, item.sType);
  };
  sdk::lordBoxByIndex({.index = item.payID,
                       .orderID = orderID,
                       .giftID = item.paidGiftID.value_or(item.giftID),
                       .refresh = item.onCountChanged,
                       .sType = item.sType,
                       .onCancel = cancel},
                      [attempt](const sdk::Receipt& receipt) { verify(attempt, receipt); });
}

}  // namespace

bool buy(const Item& item) {
  // The pointer is expired before the first purchase and again once the last callback holding the
  // attempt is gone, so nothing has to reset it.
  if (!state<Till>().underWay.expired()) return false;
  const auto attempt = std::make_shared<const Attempt>(Attempt{item});
  state<Till>().underWay = attempt;
  const gReq::OrderHandler onOrder = [attempt](const std::string& orderID) { pay(attempt, orderID); };
  if (item.giftID == 0) {
    gReq::reqBefoRecharge(item.payID, onOrder);
  } else {
    gReq::reqBefoRechargeGS(item.giftID, item.sType, onOrder);
  }
  return true;
}

std::string priceText(double amount) {
  const std::string& unit = runtimeData::data().priceUnit;
  return concat(!unit.empty() ? unit : sdk::getGameID() == "2003" ? "CNY" : "¥", amount);
}

std::string productPriceText(int payID) {
  const runtimeData::Product* product = runtimeData::product(payID);
  // showPrice is in hundredths: 3000 becomes 30 and 50 becomes 0.5. An unknown product gives an
  // empty text.
  return product ? priceText(product->showPrice / 100.0) : "";
}

}  // namespace purchase
