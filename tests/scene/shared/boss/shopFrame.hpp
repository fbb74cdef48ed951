#pragma once

#include "drive/screen.hpp"
#include "gamelib/dialogs/popup.hpp"

namespace boss {

// What a player sees of an open shop's box: its frame, its inner panel and the open tab's list.
struct ShopFrame {
  Size frame, panel;
  double listHeight = 0;
  double maskAlpha = 0;
};

inline ShopFrame frameOf(Popup popup, std::string_view list = "_list") {
  const Node box = popup.content().children().front();
  const Node panel = box["imgBase"];
  const Node tab = box.children().back()["_gContent"].children().front().children().front();
  return {.frame = {box["imgBg"].width(), box["imgBg"].height()},
          .panel = {panel.width(), panel.height()},
          .listHeight = tab[list].height(),
          .maskAlpha = popup.mask().alpha()};
}

// The size of each "兑换" button in the pop-up.
inline std::vector<Size> exchangeButtonsOf(Popup popup) {
  std::vector<Size> sizes;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text != "兑换" || !sight.node.isWithin(popup)) continue;
    const Node button = sight.node.parent()["btn"];
    sizes.push_back({button.width(), button.height()});
  }
  return sizes;
}

}  // namespace boss
