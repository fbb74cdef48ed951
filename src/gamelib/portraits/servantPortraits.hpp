#pragma once

#include <string>
#include <string_view>

#include "gamelib/portraits/portrait.hpp"

struct Servant;

namespace servantModel {

// What a servant's card shows.
struct Card {
  int servantID = 0, skinID = 0, honorID = 1;
  std::string name;
  int lv = 1;

  static Card of(const Servant& servant);
  // Of the player's own servant.
  static Card own(int servantID);
};

// Framed, in the skin that the player's servant wears.
Node createHeadIcon(int servantID);
Portrait createFullBody(int servantID, int skinID = 0, const PortraitOptions& options = {});
Portrait createFullBody(const Servant& servant, const PortraitOptions& options = {});
// A member's art in the ceremony of a set: kinds 10, 25 and 28; alone, kinds 26 and 27.
Portrait createSetBody(int servantID, int kind);
Portrait createSoloSetBody(int servantID, int kind);
Node createHalfBody(int servantID, int skinID = 0);
Node createHalfBody(const Servant& servant);
// With the fields "imgName", "mask", "txtLv" and "imgLvBg".
Node newCardImg(const Card& card);
// The card, smaller and without its name and level.
Node createHead(const Card& card);
Node createSmallHead(const Card& card);
// An empty group when there is no such picture.
Node createImageName(int servantID, std::string_view folder = "name1");
Node createImageInfo(int servantID);

}  // namespace servantModel
