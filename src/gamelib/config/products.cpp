/*
 * Builds the list of products on offer and leads the player to the recharge scene. The SDK's list
 * is the base; the server's rows may replace gold, product id and price, and local prices may
 * replace the price shown. The list is kept in the shared runtime data, and once it has entries
 * later calls go straight to their callback.
 */
#include "gamelib/config/products.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/net/gNet.hpp"
#include "sdks/payment.hpp"
#include "sdks/sdk.hpp"

namespace runtimeData {
namespace {

// Halves go up. This matters for prices: 1.15 * 100 comes out slightly below 115 as a double and
// would lose a unit if it were cut off.
int64_t rounded(double number) { return floorToInteger(number + 0.5); }

// By position, unless the rows name their product index.
Value rowsByIndex(const Value& rows) {
  Value named = Value::record();
  for (const Value& row : rows) {
    if (row.has(5)) named.set(row[5], row);
  }
  // As soon as one row names its index in field 5, rows without one are left out; if none does,
  // the position is the index.
  return named.empty() ? rows : named;
}

void buildProducts(const Value& answer) {
  const Value rows = rowsByIndex(answer["values"]), localPrices = sdk::getPriceLocal();
  for (const auto& [index, offered] : sdk::getProductList()) {
    Product product{index,        offered.productName,        offered.productId,
                    offered.gold, rounded(offered.showPrice), rounded(offered.price)};
    if (const auto gold = rows[index][2].optionalInteger()) {
      product.gold = *gold;
      // The id follows the server's gold: 60 gives "60yb". Without a gold value the SDK's id
      // stays.
      product.productId = concat(*gold, "yb");
    }
    if (const auto price = rows[index][4].optionalNumber()) product.price = rounded(*price * 100);
    // A local price changes what is shown; `price` keeps the value from the server or the SDK.
    if (const auto price = localPrices[index].optionalNumber()) product.showPrice = rounded(*price * 100);
    data().productList[index] = product;
  }
}

}  // namespace

void setProductList(Callback onReady, const Value& answer) {
  if (const Value localPrices = sdk::getPriceLocal(); localPrices.isTable())
    data().priceUnit = localPrices["code"].text();
  // The price unit above is refreshed even when the list already exists.
  if (!data().productList.empty()) return onReady();
  const auto build = [onReady](const Value& values) {
    buildProducts(values);
    onReady();
  };
  // An answer passed in is used at once, so `onReady` runs before this function returns; otherwise
  // it waits for the request.
  if (answer.isPresent()) return build(answer);
  gNet::call("000004_R", {{"channelID", sdk::getChannel()}, {"areaType", data().areaType}}, build);
}

void gotoRechargeScene() {
  if (isRechargeClosed()) {
    gUI::toast("测试版本不支持付费");
  } else {
    gFunc::gotoScene(sceneName::recharge);
  }
}

}  // namespace runtimeData

Popup gUI::gotoRecharge() {
  return showTextOption(
      {.texts = {"元宝不足,是否前往充值"}, .okListener = [] { runtimeData::gotoRechargeScene(); }});
}
