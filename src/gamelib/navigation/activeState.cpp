#include "gamelib/navigation/activeState.hpp"

#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"

DailyHours todayHours(const ActivityTime& time) {
  const int64_t midnight = timelib::get24Sec();
  return {.open = midnight - (24 - int64_t{time.pStart}) * timelib::hour,
          .close = midnight - (24 - int64_t{time.pEnd}) * timelib::hour};
}

ActiveState getActiveState(const ActivityTime& time, PlayEnd end) {
  const int64_t now = timelib::getCurTime();
  if (time.iEnd <= now) return ActiveState::over;
  if (time.aEnd < now || (time.aEnd == now && end == PlayEnd::excluded)) return ActiveState::awarding;
  if (now < time.aStart) return ActiveState::preview;
  const DailyHours hours = todayHours(time);
  if (now < hours.open) return ActiveState::beforeHours;
  return hours.close <= now ? ActiveState::afterHours : ActiveState::running;
}

void watchHours(Node owner, const ActivityTime& time, const Callback& onChange) {
  const DailyHours hours = todayHours(time);
  gFunc::atSecond(owner, hours.open, onChange);
  gFunc::atSecond(owner, hours.close, onChange);
}
