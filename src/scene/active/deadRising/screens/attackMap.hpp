#pragma once

#include "scene/active/deadRising/screens/siege.hpp"

namespace deadRising {

// An enemy camp's map, after "330011_GC" has answered for it; the caller has stopped the defend map and
// inserts the group. `onComplete` runs when the player closes it.
Node createAttackMapScreen(Siege& siege, Callback onComplete);

}  // namespace deadRising
