#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "model/boss/rules.hpp"

// The boss events' entry and fight hours, read off the activity's clock.
namespace boss {

// The event's entry shows from the start of play to the end of claiming, both included; the preview shows
// none.
bool isOpenFromPlayAt(const ActivityTime& time, int64_t now);
// By the server clock.
bool isOpenFromPlay(const ActivityTime& time);

// By the server clock.
WindowStatus windowStatus(const ActivityTime& time, int64_t overAfter, ShutEdges shut = {});

}  // namespace boss
