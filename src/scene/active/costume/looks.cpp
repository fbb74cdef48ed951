/*
 * Works out what a draw costs and lays the fashions out as the strip that rolls. A price read by
 * DrawPrice::from goes into drawCost, while getClothList turns the configured rows into three
 * equal copies of one arrangement. Nothing here keeps state between calls.
 */
#include "scene/active/costume/looks.hpp"

#include "util/counts.hpp"
#include "util/tablelib.hpp"

namespace costume {

DrawPrice DrawPrice::from(const Value& entry) {
  const bool isGold = entry[1] == 1 && entry[2] == 4;
  return {isGold, isGold ? 0 : entry[2].asInt(), countFrom(entry[4])};
}

DrawCost drawCost(int64_t haveUse, int64_t freeDraws, const DrawPrice& price) {
  // With 1 free draw, `haveUse` 0 is free and 1 pays.
  if (haveUse < freeDraws) return {};
  if (price.isGold) return {.goldCost = price.amount};
  return {.prop = Award::prop(price.propID, price.amount)};
}

Strip getClothList(const std::vector<FashionRow>& configured) {
  Strip strip;
  std::vector<FashionRow> limited, normal;
  for (const FashionRow& row : configured) {
    (row.isLimited() ? limited : normal).push_back(row);
    (row.isLimited() ? strip.spcialID : strip.normalID) = row.id;
  }
  const auto byID = [](const FashionRow& a, const FashionRow& b) { return a.id < b.id; };
  tablelib::bubbleSort(limited, byID);
  tablelib::bubbleSort(normal, byID);
  limited.insert(limited.end(), normal.begin(), normal.end());
  for (size_t at = 0; at < limited.size(); ++at) limited[at].number = static_cast<int>(at) + 1;
  // An odd count leaves the extra row in the first half: 5 rows become 4 5 1 2 3, and centreOf
  // gives place 8 of 15, a number 1.
  const size_t half = (limited.size() + 1) / 2;
  std::vector<FashionRow> arranged(limited.begin() + static_cast<std::ptrdiff_t>(half), limited.end());
  arranged.insert(arranged.end(), limited.begin(), limited.begin() + static_cast<std::ptrdiff_t>(half));
  for (int copy = 0; copy < 3; ++copy) strip.rows.insert(strip.rows.end(), arranged.begin(), arranged.end());
  return strip;
}

}  // namespace costume
