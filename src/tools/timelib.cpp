/*
 * Keeps the server's clock as a lead over the device's clock, and converts between epoch seconds
 * and calendar fields. The lead and the zone live in the context's one Clock, which setCurTime and
 * initTimeZone update. Midnights and day comparisons rest on secondOfDay, while text is read by
 * numbersIn and turned into a time by timeOf.
 */
#include "tools/timelib.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/system/settings.hpp"
#include "platform/time/appClock.hpp"
#include "util/context.hpp"

namespace timelib {
namespace {

int64_t zoneOfSettings() {
  // Fractions of an hour count: 5.5 gives 19800 seconds.
  return floorToInteger(std::clamp(settings::all()["timeZoneHours"].number(8), -24.0, 24.0) * hour);
}

struct Clock {
  double serverLead = 0;
  int64_t zone = zoneOfSettings();
};

// Times come from answers; within the years 1 to 9999 no arithmetic on them overflows.
int64_t bounded(int64_t time) { return std::clamp<int64_t>(time, -62'135'000'000, 253'402'000'000); }

// The remainder of a negative number is negative, so a day is added and the remainder taken again:
// with a zone of 0, -1 gives 86399.
int64_t secondOfDay(int64_t time) { return ((bounded(time) + state<Clock>().zone) % day + day) % day; }

std::vector<int> numbersIn(std::string_view text) {
  // Capping each step keeps the next multiplication by ten within int, and a capped year is still
  // above the 9999 that stringToNum accepts.
  constexpr int tooLarge = 100'000;
  std::vector<int> numbers;
  bool isInNumber = false;
  for (const char c : text) {
    const bool isDigit = c >= '0' && c <= '9';
    if (isDigit && !isInNumber) numbers.push_back(0);
    if (isDigit) numbers.back() = std::min(numbers.back() * 10 + (c - '0'), tooLarge);
    // Whatever is not a digit ends a number, so a minus sign is a mere separator.
    isInNumber = isDigit;
  }
  return numbers;
}

}  // namespace

int64_t getCurTime() { return floorToInteger(appClock::unixTime() + state<Clock>().serverLead); }

// By whole seconds, so that setting the clock never shifts the moment at which it ticks.
void setCurTime(int64_t time) {
  state<Clock>().serverLead = static_cast<double>(bounded(time) - deviceTime());
}

int64_t deviceTime() { return floorToInteger(appClock::unixTime()); }
void initTimeZone() { state<Clock>().zone = zoneOfSettings(); }

Date dateOf(int64_t time) {
  using namespace std::chrono;
  // Rounds down to the day even before 1970, in step with secondOfDay, so date and time of day
  // agree.
  const year_month_day date{floor<days>(sys_seconds(seconds(bounded(time) + state<Clock>().zone)))};
  const int past = static_cast<int>(secondOfDay(time));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          past / 3600,
          past / 60 % 60,
          past % 60};
}

int64_t timeOf(const Date& date) {
  // Only the first of the month goes through the calendar, so the month must be 1 to 12. The day
  // is added as a count and may run on: 31 April becomes 1 May.
  const std::chrono::sys_days first = std::chrono::year(date.year) / date.month / 1;
  return (first.time_since_epoch().count() + date.day - 1) * day + date.hour * hour + date.minute * minute +
         date.second - state<Clock>().zone;
}

int64_t stringToNum(std::string_view text) {
  std::vector<int> numbers = numbersIn(text);
  // Missing fields become 0, so a date without a time means its midnight, while one without a day
  // is refused below.
  numbers.resize(6);
  const Date date{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
  const bool isDate =
      date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
  return isDate ? timeOf(date) : 0;
}

int64_t initSuptime(std::string_view remoteTime) {
  const int64_t remote = stringToNum(remoteTime);
  // Text that is not a date gives no shift at all.
  return remote == 0 ? 0 : getCurTime() - remote;
}

int64_t getZeroTime(int64_t time) { return bounded(time) - secondOfDay(time); }
int64_t get24Sec(int64_t time) { return getZeroTime(time) + day; }
// Hour 24 is the next midnight. The bound keeps the product from overflowing.
int64_t getTimeByDian(int64_t hourOfDay) { return getZeroTime() + bounded(hourOfDay) * hour; }
int formatHourNum(int64_t time) { return dateOf(time).hour; }
bool isZeroTime(int64_t time) { return secondOfDay(time) == 0; }
bool checkNumIsToday(int64_t time, int64_t reference) { return getZeroTime(time) == getZeroTime(reference); }
// Unreadable text counts as time 0, so it is compared as a day of the epoch.
bool checkStrIsToday(std::string_view text) { return checkNumIsToday(stringToNum(text)); }

}  // namespace timelib
