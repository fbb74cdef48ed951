#pragma once

#include <cstdint>

#include "platform/display/node.hpp"

namespace show {

// How the card shows its entrant: the own one when it stands in the place, or the support target.
enum class CardTarget : int { own = 1, target = 2 };

// What the support controls and the support search ask of the place screen under them.
struct PlaceHooks {
  Fn<void(int64_t totalSupport)> refreshAttr;
  Callback refreshTop4Rank;
  // The card's chance, attribute and support texts, read again from the support target.
  Callback refreshCard;
  // Opens the place (asking for it when it is not the one on screen) with that entrant on the card.
  Fn<void(int placeID, CardTarget)> refreshShowPlace;
  Fn<void(CardTarget)> refreshBottomBtn;
  // The holder of the own support ticker, centred over the place.
  Node propNotice;
  // A fireworks burst of that many bursts over `parent`.
  Fn<void(Node parent, int bursts)> fireworks;
};

}  // namespace show
