#pragma once

#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {

// The mystery shop: one of three servant states for silver or gold. `reqMysteryShop` has answered; `done`
// runs once, when the screen closes.
void openMysteryShopPoint(const Screen& screen, Callback done);

}  // namespace whiteReligion
