#pragma once

#include "platform/skeleton/skeleton.hpp"

namespace findChouheung {

// The curtain of both result popups opens once and then holds still until it is told to loop.
Skeleton openCurtain(Node holder);
void loopCurtain(Skeleton curtain);

// A frame effect of the search. `passes` 0 repeats until its holder goes; `keepsLast` leaves the last frame.
Node playEffect(Node holder, const std::string& name, Millis pass, int passes = 1, bool keepsLast = false);
// The petals over a find of the target, at the screen's centre.
void showPetals(Node holder);

}  // namespace findChouheung
