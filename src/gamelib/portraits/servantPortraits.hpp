#pragma once

#include <string>
#include <string_view>

#include "gamelib/portraits/portrait.hpp"

namespace servantModel {

// What a servant's card shows.
struct Card {
  int64_t servantID = 0, skinID = 0, honorID = 1;
  std::string name;
  int64_t lv = 1;

  // Of the player's own servant.
  static Card own(int64_t servantID);
};

// Framed, in the skin that the player's servant wears.
Node createHeadIcon(int64_t servantID);
Portrait createFullBody(int64_t servantID, int64_t skinID = 0, const PortraitOptions& options = {});
// A member's art in the ceremony of a set: kinds 10, 25 and 28; alone, kinds 26 and 27.
Portrait createFullBody2(int64_t servantID, int64_t kind);
Portrait createFullBody3(int64_t servantID, int64_t kind);
Node createHalfBody(int64_t servantID, int64_t skinID = 0);
// With the fields "imgName", "mask", "txtLv" and "imgLvBg".
Node newCardImg(const Card& card);
// The card, smaller and without its name and level.
Node createHead(const Card& card);
Node createHead2(const Card& card);
// An empty group when there is no such picture.
Node createImageName(int64_t servantID, std::string_view folder = "name1");
Node createImageInfo(int64_t servantID);

}  // namespace servantModel
