#pragma once

#include "scene/active/unionClash/screens/stage.hpp"
#include "scene/shared/yamen/model.hpp"

namespace unionClash {

// The servant that the server assigned, and the enemy cities to send him against. `kind` is an arrest or
// a paid one.
Node createDispatchView(Stage* stage, const Model& model, yamen::FightType kind);

}  // namespace unionClash
