#pragma once

#include "scene/active/deadRising/screens/siege.hpp"

namespace deadRising {

// The own camp's map, over the main screen, after "330006_GC" has answered.
void createDefendMapScreen(Siege& siege);

}  // namespace deadRising
