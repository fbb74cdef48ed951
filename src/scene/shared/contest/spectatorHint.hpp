#pragma once

#include "scene/shared/contest/contestModel.hpp"

namespace contest {

// Why the player only watches, or how the contest has ended, over the count-down of its phase.
Node createSpectatorHint(const ContestModel& model, int smallType);

}  // namespace contest
