#pragma once

#include "gamelib/navigation/activityTime.hpp"

// Where an activity with daily hours stands. The settlement counts as `awarding`.
enum class ActiveState { preview, beforeHours, afterHours, running, awarding, over };

// By the server clock.
ActiveState getActiveState(const ActivityTime& time);
