#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"

// Which hint stands in the box over the player's yamen, and its count-down.
namespace newAreaYamen {

struct HintPhase {
  NoEntry code = NoEntry::spectatorWithAward;
  std::string countdown;
};

// At `now` = `aEnd` the contest still runs.
HintPhase hintPhase(int activeType, const ActivityTime& time, int64_t now, bool isEliminated,
                    bool hasPositionAwards);

}  // namespace newAreaYamen
