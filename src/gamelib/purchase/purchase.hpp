#pragma once

#include <optional>
#include <string>

#include "gamelib/requests/recharge.hpp"
#include "model/award.hpp"

// The one road of everything bought with money: order, count, pay, verify, award.
//   purchase::buy({.payID = pack.payID, .giftID = pack.giftID, .awards = pack.giftFormat,
//                  .onBought = whileOpen([this] { showAwards(); })});
namespace purchase {

struct Item {
  int payID = 0;                      // the product index
  int giftID = 0;                     // 0 is a card or a fund: ordered by its product, and not counted
  int sType = 0;                      // as for `gReq::reqBefoRechargeGS`
  std::optional<int64_t> paidGiftID;  // what the channel is told in place of `giftID`
  Awards awards;
  bool refreshGold = false;  // takes the server's gold instead of adding to its own
  bool showsVipUp = true;
  Callback onCountChanged;  // the bought count rises with the order, and falls if the payment is cancelled
  // Once, after the awards are in the record, however late and by whichever road the order is verified.
  // A pack that the server sends by mail brings neither.
  Fn<void(const gReq::Verified&)> onBought;
};
// False, and nothing happens, while another purchase is under way.
bool buy(const Item& item);

// "¥30", "CNY0.5".
std::string priceText(double amount);
std::string productPriceText(int payID);

}  // namespace purchase
