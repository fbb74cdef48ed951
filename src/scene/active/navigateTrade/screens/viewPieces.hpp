#pragma once

#include <string>

#include "cUI/prefab.hpp"
#include "platform/display/sprite.hpp"
#include "scene/active/navigateTrade/model/tradeConfig.hpp"

namespace navigateTrade {

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("active.tradeView.tradeViewFabs").create(builder, with);
}

// The file of a picture that the layout names, as `picture("cityName", {{"city", 3}})`.
inline std::string picture(std::string_view name, const Value& with = {}) {
  return gFabsMgr("active.tradeView.tradeViewFabs").picture(name, with);
}

struct GoodIconOptions {
  int propID = 1;
  int64_t num = 1;
  bool noNum = false;
};

// A goods or a play prop, with its count; a play prop opens its details when tapped.
Node createGoodIcon(const Navigation& navigation, const GoodIconOptions& options);

enum class Currency { coin = 1, gold = 2 };

struct PriceLabelOptions {
  int propID = 1;
  std::optional<Currency> iType;  // gold for a play prop, else the coin
  std::string text;
  std::string num = "1";
  double fontSize = 22;
  std::string color = "FFF1DF";
  std::string color2;  // the number's; `color` when empty
  double scale = 0.9;  // of the icon
};

// The label, the currency and the number in a row from x 0.
Node createPriceLabel(const Navigation& navigation, const PriceLabelOptions& options);

enum class ShipLook { still = 1, sprite = 2, skeleton = 3 };

// 1 for level 0 and below and above 12; each three levels on, the next.
int shipBand(int level);
// A sprite with the sequences "1" to "4", one a heading, for the sprite; else a group.
Node createShipImage(int level, ShipLook look = ShipLook::still);
Sprite createShipSprite(int level);

struct UpEffect {
  int cusLv = 0;
  int64_t cusRunTime = 0;
  int cusWrest = 0;
  int nextLv = 0;
  int64_t nextRunTime = 0;
  int nextWrest = 0;
};

// The popup after an upgrade: the new level above, the old one below.
void showUpEffect(Node parent, const UpEffect& effect);

}  // namespace navigateTrade
