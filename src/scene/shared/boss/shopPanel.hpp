#pragma once

#include <memory>

#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/boss/shopModel.hpp"

namespace boss {

// One tab of the shop: its name, and what fills the content when it is chosen. The content's origin is the
// top-left corner of a 650 wide area, 730 high in the box of the defaults.
struct ShopTab {
  std::string name;
  Fn<void(Node content)> build;
};

// How an event's packs look where they are not the boss's.
struct PackLook {
  double listHeight = 730;
  std::string nameColor = "orange";
};

// Packs for gold, one to a line; a purchase drops the award from its icon into `effects`.
ShopTab packTab(std::shared_ptr<ShopModel> model, Node effects, std::string name = "活动商城",
                PackLook look = {});
// The price of a row's next exchange, after `exchanged` of them.
using ExchangePrice = Fn<int64_t(const ExchangeRow& row, int64_t exchanged)>;

// How an event's exchange looks where it is not the boss's.
struct ExchangeLook {
  std::string cardArt = "image9/image89";    // under assets/image/ unless it starts with assets/
  std::string pointsArt;                     // a box behind the points line; none by default
  bool isButtonGreyed = false;               // a cell with no exchange left greys and disables its button too
  bool isSpentPriced = false;                // and still shows the price of the next, not the last one paid
  double listWidth = 650, listHeight = 730;  // the cells stay centred in a wider list
  double cellStep = 210;                     // between the middles of two cells of a line
  std::string lineArt;                       // a strip behind each line of three; none by default
  std::string nameColor = "ffa000";
  std::optional<int> oldButtonArt;  // the button's old art by its number; by default the new art
  std::optional<Size> buttonSize;   // by default the art's
};

// Awards for points, three to a line; by default at the boss's rising price.
ShopTab exchangeTab(std::shared_ptr<ShopModel> model, std::string name = "积分兑换",
                    std::string pointsLine = "活动积分：{1}", ExchangePrice price = {},
                    ExchangeLook look = {});

struct ShopOptions {
  Node parent;
  std::vector<ShopTab> tabs;  // opens on the first
  std::string titleArt = "assets/newImage/common/title/cn_title49.png";
  int backIndex = 13;
  int boxSize = 4;
  double baseHeight = 760;        // of the box's inner panel
  std::optional<Size> frameSize;  // in place of the box's, which then holds a panel 650 wide
  bool isOldFrame = false;        // the older box, `frameSize` big, with its panel of `baseHeight`
  double maskAlpha = 0.7;
  double tabStep = 164;                                          // a shop of one tab shows none
  Callback onComplete;                                           // after it has closed, however
  std::string tabColor = "color5", tabOverColor = "deepCoffee";  // of the tabs' captions
};

Popup showShopPanel(const ShopOptions& options);
// A layer in front of everything else on `screen` for the drops of purchases, made when first needed.
Node dropLayer(Node screen);
// The event shop of packs and exchange over `screen`, its drops falling in the drop layer.
Popup showEventShop(Node screen, std::shared_ptr<ShopModel> model, int backIndex, Callback closed);

}  // namespace boss
