#pragma once

#include "cUI/gColor.hpp"
#include "model/award.hpp"

// Awards as they arrive: `view().add(gUI::createAwardFullEffect(awards)).at(_MW, _MH)`.
namespace gUI {

// The icon and "+3", anchored at the centre of both.
Node createAwardEffect(const Award& award, double fontSize = 40, Color color = gColor::lightWhite);

// One line after another rises from the group's origin. `done` follows the last line's start by one
// interval, and is dropped when the group is removed first. The emptied group stays.
Node createAwardFullEffect(const Awards& awards, Callback done = {}, Millis speedUp = 0ms);
// Quicker; the group removes itself before `done`.
Node createAwardFullEffectFast(const Awards& awards, Callback done = {});

}  // namespace gUI
