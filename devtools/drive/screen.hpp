#pragma once

#include <string>
#include <vector>

#include "platform/display/node.hpp"
#include "util/value.hpp"

// The screen as a player sees it.
namespace drive {

struct Sight {
  Node node;
  std::string text;  // shown, or painted on a stand-in picture
  std::string tag;
  Bounds seen;  // the part that is on the canvas and not clipped
};

// Everything visible, from the back to the front, whether or not something covers it.
std::vector<Sight> sights();
std::vector<std::string> visibleTexts();
bool showsText(std::string_view part);
// Drags the list that holds a text with `part` in it, as a player would, until the text stands in the
// middle of the list's window; false when no list holds one.
bool scrollToText(std::string_view part);

// The overlay, or else the scene.
std::string frontScene();

// The counts of nodes, timers and tweens, as one record.
Value counts();
// With the textures and draw calls of a drawing of the screen.
Value stats();

// Why a touch in the middle of it would not reach it; empty when it would.
std::string whyUntouchable(const Sight& sight);

}  // namespace drive
