#pragma once

#include "scene/active/unionClash/sceneHooks.hpp"

namespace unionClash {

// The war's details: theme, dates, servers and rules over the three award tabs, each with its phase strip.
// `onClose` follows its closing.
void createDetailsView(const Hooks& hooks, const Model& model, Callback onClose);

}  // namespace unionClash
