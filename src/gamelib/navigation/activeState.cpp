#include "gamelib/navigation/activeState.hpp"

#include "tools/timelib.hpp"

ActiveState getActiveState(const ActivityTime& time) {
  const int64_t now = timelib::getCurTime();
  if (time.iEnd <= now) return ActiveState::over;
  if (time.aEnd <= now) return ActiveState::awarding;
  if (time.iStart <= now && now < time.aStart) return ActiveState::preview;
  if (now < timelib::getTimeByDian(time.pStart)) return ActiveState::beforeHours;
  return timelib::getTimeByDian(time.pEnd) <= now ? ActiveState::afterHours : ActiveState::running;
}
