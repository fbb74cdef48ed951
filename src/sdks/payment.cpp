/*
 * Plays the part of a store whose payments end in a chosen way. An order is put off and then
 * settled by the outcome held in the shared Store: it gives a receipt, calls the cancel callback
 * or leaves a pending mark, which completePendingOrders() later clears while telling the hook.
 */
#include "sdks/payment.hpp"

#include "boot_model/dataModules.hpp"
#include "platform/display/node.hpp"
#include "platform/system/settings.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace sdk {
namespace {

struct Store {
  PaymentOutcome outcome = PaymentOutcome::succeed;
  bool hasPendingOrders = false;
  Callback onOrder;
};

const Value& setting(const char* name) { return settings::all()["sdk"][name]; }

// The outcome is read when the delayed payment runs, not when it is ordered. A pending one calls
// neither callback.
void finishPayment(const Order& order, Fn<void(const Receipt&)> onPaid) {
  switch (state<Store>().outcome) {
    case PaymentOutcome::succeed: return onPaid({.orderList = {order.orderID}, .productID = order.index});
    case PaymentOutcome::cancel: return order.onCancel();
    case PaymentOutcome::pending: state<Store>().hasPendingOrders = true;
  }
}

}  // namespace

Product Product::from(const Value& row) {
  // A row without a showPrice shows its price.
  return {row["id"].asInt(),     row["productName"].text(), row["productId"].text(),
          row["gold"].integer(), row["price"].number(),     row["showPrice"].number(row["price"].number())};
}

Products getProductList() {
  Products products;
  for (const Product& product : dataModules::load("assets.data.products").rows<Product>())
    products[product.id] = product;
  return products;
}

Value getPriceLocal() { return setting("priceLocal"); }

void lordBoxByIndex(const Order& order, Fn<void(const Receipt&)> onPaid) {
  // Captures copies, because the caller's order may be gone by the time this runs.
  stage().after(0ms, [=] { finishPayment(order, onPaid); });
}

void deliverySuccess(int kind) { logging::info("delivery ", kind); }
void setOrderComplete(Callback onOrder) { state<Store>().onOrder = onOrder; }

bool isDefaultSubCard() { return setting("isDefaultSubCard").flag(); }
bool isSupportSubCard() { return setting("isSupportSubCard").flag(); }
bool isRestoreMonth() { return setting("isRestoreMonth").flag(); }

void restoreMonthCard(Fn<void(int)> onDone) {
  stage().after(0ms, [onDone] { onDone(state<Store>().outcome == PaymentOutcome::succeed); });
}

void getUserAddress() { logging::info("The desktop channel keeps no address"); }
void setPaymentOutcome(PaymentOutcome outcome) { state<Store>().outcome = outcome; }

void completePendingOrders() {
  // The mark is cleared before the hook runs, so a hook that calls back in here finds nothing
  // pending. Several pending orders share one mark and lead to one call.
  if (std::exchange(state<Store>().hasPendingOrders, false)) state<Store>().onOrder();
}

}  // namespace sdk
