#pragma once

#include "platform/display/node.hpp"

namespace show {

class PlaceScreen;
class ShowViewModel;

// The entrants of the place on screen to support, and the search by server and player number. Opened once the
// place's support list has answered.
Node createSupportView(Node parent, ShowViewModel& model, PlaceScreen& place);

}  // namespace show
