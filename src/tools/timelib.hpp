#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The server's clock and calendar. Times are whole seconds since the epoch; days are counted in the server's
// zone, the setting "timeZoneHours" (8 when missing). Timers are cancelled and paused through their `Task`.
namespace timelib {

constexpr int64_t minute = 60;
constexpr int64_t hour = 60 * minute;
constexpr int64_t day = 24 * hour;

int64_t getCurTime();
void setCurTime(int64_t time);
// The device's own clock, whatever the server said.
int64_t deviceTime();
void initTimeZone();

struct Date {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};
Date dateOf(int64_t time);
int64_t timeOf(const Date& date);
// Reads "2021-3-16 10:34:00", with any separators; 0 for what is not a date.
int64_t stringToNum(std::string_view text);
// The seconds to add to the times of a server whose clock now reads `remoteTime`.
int64_t initSuptime(std::string_view remoteTime);

// The midnights that begin and end the day.
int64_t getZeroTime(int64_t time = getCurTime());
int64_t get24Sec(int64_t time = getCurTime());
// Today at that hour.
int64_t getTimeByDian(int64_t hourOfDay);
int formatHourNum(int64_t time);
bool isZeroTime(int64_t time);
bool checkNumIsToday(int64_t time, int64_t reference = getCurTime());
bool checkStrIsToday(std::string_view text);

std::string formatDate(int64_t time);       // 2021年03月06日
std::string formatYMDH(int64_t time);       // 2021年03月06日09点
std::string formatMonthDay(int64_t time);   // 03月06日
std::string formatDayHour(int64_t time);    // 03月06日09点
std::string formatHour24(int64_t time);     // 9
std::string formatTime(int64_t time);       // 09:04:05
std::string formatMDHMTime(int64_t time);   // 03月06日 09:04
std::string formatMDHMSTime(int64_t time);  // 03月06日 09:04:05
std::string formatYMDTime(int64_t time);    // 2021-03-06
std::string formatStamp(int64_t time);      // 2021-03-06 09:04:05
std::string formatDebugDate(int64_t time);  // 2021-3-6 09:04:05

// Lengths of time.
std::string format(int64_t seconds);             // 100:04:05; 00:00:00 for 0 and below
std::string parseToDay(int64_t seconds);         // 3天, a begun day counting
std::string parseToDayHour(int64_t seconds);     // 3天4小时, a begun hour counting
std::string parseToDayOrHour(int64_t seconds);   // 3天, or 4小时 on the last day
std::string allianceParseToCn(int64_t seconds);  // the largest unit alone: 5分钟
// 5分钟前; within the first minute 刚刚, or 12秒前 with `showsSeconds`.
std::string getTimePass(int64_t time, bool showsSeconds = false);

}  // namespace timelib
