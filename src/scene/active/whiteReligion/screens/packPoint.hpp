#pragma once

#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {

// The paid pack: one pack for money, once a player. `reqRmbShop` has answered; `done` runs once, when the
// screen closes.
void openPaidPackPoint(const Screen& screen, Callback done);

}  // namespace whiteReligion
