#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/show/placeHooks.hpp"

namespace show {

class ShowViewModel;

// The entrant a number search found; "前往声援" opens its place with it on the card, then calls `onGo`.
Popup createSupportCard(Node parent, ShowViewModel& model, const PlaceHooks& hooks, Callback onGo);

}  // namespace show
