#include "server/calendar.hpp"

#include "platform/time/appClock.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/registry.hpp"

namespace server {
namespace {

using timelib::day;
using timelib::hour;

struct Calendar {
  int64_t start = now(), today = timelib::getZeroTime(start);
  Times times{today - 2 * day, today - day, today + 3 * day + 22 * hour, 2 * hour, today + 5 * day};
};

Value activeTime() {
  const auto [iStart, aStart, aEnd, computeTime, iEnd] = times();
  Value byBigType = Value::record();
  for (const auto& [key, activity] : Registered<Activity>::all()) {
    Value detail{
        {"smallType", activity.smallType}, {"iStart", iStart}, {"aStart", aStart},     {"aEnd", aEnd},
        {"computeTime", computeTime},      {"iEnd", iEnd},     {"name", activity.name}};
    byBigType.slot(activity.bigType)
        .set("bigType", activity.bigType)
        .slot("activeDetail")
        .push(detail.merge(activity.more));
  }
  return Value::listOf(byBigType);
}

const Registered<TableMaker> maker{"activeTime", {activeTime}};

}  // namespace

int64_t now() { return floorToInteger(appClock::unixTime()); }
const Times& times() { return state<Calendar>().times; }

bool moveToPhase(const std::string& name) {
  const Times& at = times();
  const int64_t moments[] = {at.aStart - hour, state<Calendar>().start, at.aEnd + hour,
                             at.aEnd + at.computeTime + hour, at.iEnd + hour};
  const auto found = std::ranges::find(phases, name);
  if (found == phases.end()) return false;
  appClock::shiftDate(moments[found - phases.begin()] - now());
  return true;
}

}  // namespace server
