#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

class PlaceScreen;
class ShowViewModel;

// The entrant a number search found; "前往声援" opens its place with it on the card, then calls `onGo`.
Popup createSupportCard(Node parent, ShowViewModel& model, PlaceScreen& place, Callback onGo);

}  // namespace show
