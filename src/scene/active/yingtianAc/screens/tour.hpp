#pragma once

#include "gamelib/guide/guideStep.hpp"
#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

// One stop of the first visit's tour: a narrator's line, and the building it lights.
struct TourStop {
  std::string line;  // markup
  std::optional<gGuide::Hole> hole;
};

// The five stops, the fourth naming how many students an outing takes.
std::vector<TourStop> tourStops(int64_t studentsPerOuting);

// Runs the tour over the academy's picture; `done` when it ends or is skipped, or at once from settlement on.
void runTour(const Academy& academy, Callback done);

}  // namespace yingtianAc
