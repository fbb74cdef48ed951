#pragma once

#include "platform/display/node.hpp"

namespace show {

class PlaceScreen;
class ShowViewModel;

// A restricted player supports only within the own server's rank limit.
bool isSupportQualified(const ShowViewModel& model);

// The support button, the five-fold switch, the prop slot and the score line under the card, for the
// model's support target; or the condition text where the player may not support. A support of the top prop
// runs its own notices in `propNotice`.
Node createSupportControls(Node bottom, ShowViewModel& model, Node propNotice);

// The plate's support button: the own entrant of this place on the card, or an offer to go to the own place.
void supportOwnEntrant(Node parent, const ShowViewModel& model, PlaceScreen& place);

}  // namespace show
