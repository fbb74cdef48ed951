#pragma once

#include "gamelib/navigation/activityTime.hpp"

// Where an activity with daily hours stands. The settlement counts as `awarding`.
enum class ActiveState { preview, beforeHours, afterHours, running, awarding, over };

// Whether play is still on in the very second that `aEnd` names.
enum class PlayEnd { excluded, included };

// Today's opening and closing moments of the daily hours, in server seconds.
struct DailyHours {
  int64_t open = 0, close = 0;

  bool contains(int64_t time) const { return open <= time && time < close; }
};

DailyHours todayHours(const ActivityTime& time);

// By the server clock. Before `aStart` it is the preview, whatever the hour.
ActiveState getActiveState(const ActivityTime& time, PlayEnd end = PlayEnd::excluded);

// Calls `onChange` at today's opening and closing moments that are still to come, while `owner` lives. The
// next day's hours need a new watch.
void watchHours(Node owner, const ActivityTime& time, const Callback& onChange);
