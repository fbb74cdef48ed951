#pragma once

#include "gamelib/awards/awardGrid.hpp"

namespace packs {

struct FlyOut {
  bool isScattered = true;  // each starts after up to half a second
  Millis fadeTime = 200ms;
  double scale = 1;
  bool isShifted = false;  // lands half its width further left
  Millis rest = 0ms;       // between the last fade and `onComplete`
  Callback onComplete;
};

// Copies of the grid's icons hop up and drop off the bottom of the screen. `awards` is what the grid shows.
void flyOut(Node screen, gUI::AwardGrid grid, const Awards& awards, const FlyOut& options = {});
// The same from icons that are not one grid, such as a pack's first award set apart from the rest.
void flyOut(Node screen, const std::vector<Node>& icons, const Awards& awards, const FlyOut& options = {});
// One award from a point of the canvas, at once, behind those still falling.
void flyOut(Node screen, Point from, const Award& award, const FlyOut& options = {});

}  // namespace packs
