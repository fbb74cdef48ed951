#pragma once

#include "model/award.hpp"
#include "platform/display/image.hpp"

// How a row shows that it has just been claimed or bought.
namespace claimStamp {

// Brings a hidden stamp down and leaves it in sight. `screen` takes no touches until it has landed.
void strike(Node screen, Image stamp, Callback onLanded);
// The awards rise from a point of the canvas.
void floatAwards(Node screen, const Awards& awards, Point from, Callback done = {});

}  // namespace claimStamp
