/*
 * Sets the clock to one known morning and checks how times are written, parsed and counted in
 * days. The expectations rest on UTC+8 until the last case sets another zone and calls
 * initTimeZone.
 */
#include "tools/timelib.hpp"

#include "platform/system/settings.hpp"
#include "support/gameTest.hpp"

using namespace timelib;
using Timelib = GameTest;

// 6 March 2021, 09:04:05 at UTC+8.
constexpr int64_t morning = 1'614'992'645;

TEST_F(Timelib, WritesDatesAndLengths) {
  setCurTime(morning);
  // Clock lengths let the hours run past 24 and show a negative length as zero. A day and one
  // second reads as 1 day 1 hour, so a begun hour counts in full.
  const std::pair<std::string, std::string> cases[] = {{formatDate(morning), "2021年03月06日"},
                                                       {formatYMDH(morning), "2021年03月06日09点"},
                                                       {formatMDHMTime(morning), "03月06日 09:04"},
                                                       {formatDebugDate(morning), "2021-3-6 09:04:05"},
                                                       {format(-3), "00:00:00"},
                                                       {format(100 * hour + 65), "100:01:05"},
                                                       {parseToDayHour(day + 1), "1天1小时"},
                                                       {parseToDayOrHour(day - hour), "23小时"},
                                                       {parseToDay(7 * day), "7天"},
                                                       {getTimePass(morning - 59), "刚刚"},
                                                       {getTimePass(morning - 59, true), "59秒前"},
                                                       {getTimePass(morning - 2 * hour), "2小时前"}};
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
  // A time beyond the calendar is held to the year 9999.
  EXPECT_EQ(formatDate(INT64_MAX).substr(0, 4), "9999");
}

TEST_F(Timelib, CountsDaysInTheServersZone) {
  setCurTime(morning);
  walk("wait 2000");
  EXPECT_EQ(getCurTime(), morning + 2);
  // Taking off 9 h 4 min 5 s, or 32645 seconds, gives 1614960000, the start of the day at UTC+8.
  const int64_t midnight = morning - (9 * hour + 4 * minute + 5);
  EXPECT_EQ(getZeroTime(), midnight);
  EXPECT_EQ(get24Sec(midnight), midnight + day);
  EXPECT_EQ(getTimeByDian(22), midnight + 22 * hour);
  EXPECT_TRUE(checkStrIsToday("2021/3/6 23:59:59.900"));
  EXPECT_FALSE(checkNumIsToday(midnight - 1));
  EXPECT_EQ(stringToNum("2021-03-06 09:04:05"), morning);
  EXPECT_EQ(stringToNum("99999999999-13-1"), 0);
  // Counts from the clock, which the wait has moved to 09:04:07, hence exactly eight hours.
  EXPECT_EQ(initSuptime("2021-03-06 01:04:07"), 8 * hour);

  settings::set({{"timeZoneHours", -5}});
  initTimeZone();
  // 09:04:05 at UTC+8 is 01:04:05 UTC, and five hours less falls on the evening before.
  EXPECT_EQ(formatStamp(morning), "2021-03-05 20:04:05");
}
