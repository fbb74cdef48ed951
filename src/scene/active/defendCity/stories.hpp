#pragma once

#include "platform/display/node.hpp"
#include "scene/active/defendCity/city.hpp"
#include "util/fn.hpp"

// The full-screen tales. Each calls `done` once it has closed.
namespace defendCity {

void showIntroStory(Node parent, Callback done);
void showWallEvent(Node parent, const PlotEvent& event, const WallChange& change, Callback done);
// `onTaken` runs at the tap that accepts the gifts.
void showGiftEvent(Node parent, const PlotEvent& event, Callback onTaken, Callback done);
void showRaidEvent(Node parent, const Achievement& achievement, int64_t defence, Callback done);

}  // namespace defendCity
