#pragma once

#include "scene/active/war/screens/panels.hpp"

namespace war {

// The finals, one tab per knockout round in use, the last with the final and the champion. Only the tabs
// and the close button react to touch.
Node createKnockoutView(Node view, const WarModel& model);

}  // namespace war
