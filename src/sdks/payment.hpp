#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "util/fn.hpp"
#include "util/value.hpp"

// The channel's store.
namespace sdk {

// Prices are in hundredths.
struct Product {
  int id = 0;  // the product index
  std::string productName;
  std::string productId;
  int64_t gold = 0;
  double price = 0;
  double showPrice = 0;

  static Product from(const Value& row);
};
using Products = std::map<int, Product>;

Products getProductList();
// Absent, or the currency under `code` and a price text under each product index.
Value getPriceLocal();

struct Order {
  int index = 0;
  std::string orderID;
  int64_t giftID = 0;
  // Redraws what is left to buy.
  Callback refresh;
  int sType = 0;
  Callback onCancel;
};

// What the server is asked to verify.
struct Receipt {
  std::vector<std::string> orderList;
  int isRevalidation = 0;
  int refreshGold = 0;
  std::optional<int> productID;
  bool isSdkBack = false;
  bool isExitView = false;
  int isDelayVerify = 1;
  int verifyType = 1;
};

// `onPaid` runs only for a completed payment, on a later frame.
void lordBoxByIndex(const Order& order, Fn<void(const Receipt&)> onPaid);
// 1 after a verified purchase, 2 after an order that the channel completed.
void deliverySuccess(int kind);
void setOrderComplete(Callback onOrder);

// --- The auto-renewing month card
bool isDefaultSubCard();
bool isSupportSubCard();
bool isRestoreMonth();
// 1 is restored.
void restoreMonthCard(Fn<void(int result)> onDone);
void getUserAddress();

// --- No store stands behind the desktop channel: its payments end as it is told.
enum class PaymentOutcome { succeed, cancel, pending };
void setPaymentOutcome(PaymentOutcome outcome);
// Settles the payments that stayed pending and tells the order-complete hook.
void completePendingOrders();

}  // namespace sdk
