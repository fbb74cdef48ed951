#pragma once

#include <string>
#include <vector>

#include "model/award.hpp"

// A pack of the server table `rmbGift`.
struct GiftPack {
  int giftID = 0, payID = 0;
  std::string name;  // markup
  Awards giftFormat;
  int buyLimit = 0;
  int64_t startTime = 0, endTime = 0;
  double preCost = 0;  // 0: no former price
  int64_t curCost = 0;
  bool isRmbGift = false;
  int vipLimit = 0;
  bool isSkin = false;
  int addType = 0;
  int64_t unLockMoney = 0;

  static GiftPack from(const Value& row);
  // In the table's order.
  static std::vector<GiftPack> ofType(int giftType, int smallType);
};
