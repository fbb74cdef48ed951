#pragma once

#include "gamelib/navigation/activityTime.hpp"

// Where an activity with daily hours stands. The settlement counts as `awarding`.
enum class ActiveState { preview, beforeHours, afterHours, running, awarding, over };

// Whether play is still on in the very second that `aEnd` names.
using PlayEnd = LastSecond;

// Today's opening and closing moments of the daily hours, in server seconds.
struct DailyHours {
  int64_t open = 0, close = 0;

  bool contains(int64_t time) const { return open <= time && time < close; }
};

// The opening and closing moments of the daily hours on the day of `at`, by default today.
DailyHours todayHours(const ActivityTime& time);
DailyHours hoursOfDay(const ActivityTime& time, int64_t at);

// Before `aStart` it is the preview, whatever the hour.
ActiveState activeStateAt(const ActivityTime& time, int64_t at, PlayEnd end = PlayEnd::excluded);
// By the server clock.
ActiveState getActiveState(const ActivityTime& time, PlayEnd end = PlayEnd::excluded);

// Called with the new state at each change still to come, the hours of the days ahead included, while `owner`
// lives: the daily-hours form of `ActivityTime::onPhaseChange`.
void onStateChange(Node owner, const ActivityTime& time, Fn<void(ActiveState)> changed,
                   PlayEnd end = PlayEnd::excluded);

// Calls `onChange` at today's opening and closing moments that are still to come, while `owner` lives. The
// next day's hours need a new watch.
void watchHours(Node owner, const ActivityTime& time, const Callback& onChange);
