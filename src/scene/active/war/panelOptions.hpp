#pragma once

#include "scene/active/war/warViewModel.hpp"

namespace war {

// What the tournament's pages need of the scene. The model outlives the view.
struct PanelOptions {
  Node view;  // the scene's
  WarViewModel* model = nullptr;
  Callback refreshEnter;  // the main view's refresh, run when the page closes
};

}  // namespace war
