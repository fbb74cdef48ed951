#pragma once

#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {

// The unexpected gain: tells how a servant's power changed. `reqGainPiont` has answered and applied it;
// `done` runs once, when the screen closes.
void openGainPoint(const Screen& screen, Callback done);

}  // namespace whiteReligion
