/*
 * Turns moments and lengths of time into display text. Moments pass through dateOf, so they read
 * in the server's zone, and the longer forms are joined from the shorter ones: a change to
 * formatMonthDay or formatTime shows in whatever builds on them. Lengths are divided directly, and
 * each form chooses whether a begun unit counts.
 */
#include <algorithm>

#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace timelib {
namespace {

std::string twoDigits(int64_t number) { return concat(number < 10 ? "0" : "", number); }

// Rounds up: 86400 seconds are 1 day and 86401 are 2. Subtracting 1 first, instead of adding the
// unit, cannot overflow.
int64_t begunUnits(int64_t seconds, int64_t unit) { return seconds > 0 ? (seconds - 1) / unit + 1 : 0; }

}  // namespace

std::string formatDate(int64_t time) { return concat(dateOf(time).year, "年", formatMonthDay(time)); }
std::string formatYMDH(int64_t time) { return concat(dateOf(time).year, "年", formatDayHour(time)); }

std::string formatMonthDay(int64_t time) {
  const Date date = dateOf(time);
  return twoDigits(date.month) + "月" + twoDigits(date.day) + "日";
}

std::string formatDayHour(int64_t time) {
  return formatMonthDay(time) + twoDigits(formatHourNum(time)) + "点";
}
std::string formatHour24(int64_t time) { return concat(formatHourNum(time)); }

std::string formatTime(int64_t time) {
  const Date date = dateOf(time);
  return format(date.hour * hour + date.minute * minute + date.second);
}

std::string formatMDHMTime(int64_t time) {
  // The cut relies on two-digit hours, which a time of day always has.
  return formatMonthDay(time) + " " + formatTime(time).substr(0, 5);
}
std::string formatMDHMSTime(int64_t time) { return formatMonthDay(time) + " " + formatTime(time); }

std::string formatYMDTime(int64_t time) {
  const Date date = dateOf(time);
  return concat(date.year, "-", twoDigits(date.month), "-", twoDigits(date.day));
}

std::string formatStamp(int64_t time) { return formatYMDTime(time) + " " + formatTime(time); }

std::string formatDebugDate(int64_t time) {
  const Date date = dateOf(time);
  return concat(date.year, "-", date.month, "-", date.day, " ", formatTime(time));
}

std::string format(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  // Hours are not carried into days, so 360245 seconds give 100:04:05.
  return twoDigits(seconds / hour) + ":" + twoDigits(seconds / minute % 60) + ":" +
         twoDigits(seconds % minute);
}

std::string parseToDay(int64_t seconds) { return concat(begunUnits(seconds, day), "天"); }

std::string parseToDayHour(int64_t seconds) {
  // Rounding comes before the split into days, so that it carries: 86399 seconds become 24 hours
  // and read 1天, and 270001 become 76 hours and read 3天4小时.
  const int64_t hours = begunUnits(seconds, hour);
  if (hours < 24) return concat(hours, "小时");
  return concat(hours / 24, "天", hours % 24 > 0 ? concat(hours % 24, "小时") : "");
}

std::string parseToDayOrHour(int64_t seconds) {
  // Days round down but hours round up: 172799 seconds read 1天, and 86399 read 24小时.
  return seconds >= day ? concat(seconds / day, "天") : concat(begunUnits(seconds, hour), "小时");
}

std::string allianceParseToCn(int64_t seconds) {
  if (seconds >= day) return concat(seconds / day, "天");
  if (seconds >= hour) return concat(seconds / hour, "小时");
  if (seconds >= minute) return concat(seconds / minute, "分钟");
  return concat(std::max<int64_t>(seconds, 1), "秒");
}

std::string getTimePass(int64_t time, bool showsSeconds) {
  // A moment still ahead gives a negative length, which reads 刚刚, or 1秒前 when seconds are shown.
  const int64_t passed = getCurTime() - std::max<int64_t>(time, 0);
  return passed < minute && !showsSeconds ? "刚刚" : allianceParseToCn(passed) + "前";
}

}  // namespace timelib
