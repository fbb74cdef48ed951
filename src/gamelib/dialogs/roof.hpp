#pragma once

#include "platform/display/node.hpp"

// The decoration that fills the band above the canvas on tall screens: kinds 1 to 3, and 0 for none.
namespace gNewUI {

// Shows the kind and remembers it as the scene's.
void showRoof(int kind);
// Shows the scene's kind again.
void showRoof();
// Shows another kind for as long as a full-screen dialog exists.
void coverRoof(Node dialog, int kind = 0);
// The kind in sight.
int shownRoof();

}  // namespace gNewUI
