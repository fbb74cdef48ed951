#pragma once

#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {

// A point's full-screen layout in the scene's main group; it blocks what lies beneath.
Prefab openPointLayout(const Screen& screen, std::string_view module, std::string_view builder);

// A layer in the scene's main group behind a near-opaque mask, for a point that builds its own pieces.
Node openMaskedPoint(const Screen& screen);

// Ends the point for good. The layout goes and `done` runs only once the server has agreed, so a refusal
// leaves the screen as it was.
void endPoint(const Screen& screen, Node layout, PointState state, Callback done);

// Leaves the point open: the layout goes and `done` runs.
void closePoint(Node layout, const Callback& done);

}  // namespace whiteReligion
