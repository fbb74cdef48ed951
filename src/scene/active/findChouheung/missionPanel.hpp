#pragma once

#include "scene/active/findChouheung/findChouheungViewModel.hpp"

namespace findChouheung {

// The tasks that earn reveal props.
void showMissionPanel(Node parent, FindChouheungViewModel& model, Callback onClose);

}  // namespace findChouheung
