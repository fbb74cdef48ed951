#pragma once

#include "scene/active/findChouheung/findChouheungViewModel.hpp"

namespace findChouheung {

// Who found the target in which round: a bar at the board's foot that opens into the list.
void showNoticePanel(Node holder, FindChouheungViewModel& model);

}  // namespace findChouheung
