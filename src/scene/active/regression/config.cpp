/*
 * Turns the event's configuration record and the player's return time into spans, rewards, tasks
 * and gift packs. Every hour of the event goes through hourAfter, which counts back from the
 * midnight ending a day. Rows are read by position, with columns starting at 1.
 */
#include "scene/active/regression/config.hpp"

#include <algorithm>
#include <cmath>

#include "tools/timelib.hpp"
#include "util/minutes.hpp"
#include "util/text.hpp"

namespace regression {
namespace {

constexpr int64_t hourSeconds = 3600;

// The limit keeps the later products small: 10000 days are 864,000,000 seconds, far inside
// int64_t.
int64_t bounded(const Value& count) { return std::clamp<int64_t>(count.integer(), -10000, 10000); }

int64_t hourAfter(int64_t time, int64_t days, const Value& hour) {
  // This is the midnight that ends the day, so hour 24 subtracts nothing and hour 5 goes back 19
  // hours, or 68,400 seconds.
  const int64_t midnight =
      timelib::get24Sec(std::clamp<int64_t>(time, 0, longestSeconds) + days * timelib::day);
  return midnight - (24 - bounded(hour)) * hourSeconds;
}

}  // namespace

int64_t hourOfDay(int64_t returnTime, const Value& dayOffset, const Value& hour) {
  return hourAfter(returnTime, bounded(dayOffset), hour);
}

Span Span::from(const Value& row, int64_t returnTime) {
  const int64_t start = hourOfDay(returnTime, row[2], row[3]);
  // The end is counted from the start, hence the difference of offsets: start day 1 and end day 7
  // give 6 days after `start`.
  return {start, hourAfter(start, bounded(row[4]) - bounded(row[2]), row[5]), row[6].flag()};
}

bool Span::isRunning() const { return isOpen && clock().phase(edges) == ActivityTime::Phase::running; }

// Ignores isOpen, so a closed span is neither running nor ended until its time has passed.
bool Span::hasEnded() const { return clock().phase(edges) == ActivityTime::Phase::over; }

int64_t Span::startOfDay(int day) const { return hourAfter(aStart, day - 1, 0); }

Config Config::from(const Value& record, int64_t returnTime) {
  Config config;
  config.iEnd = hourOfDay(returnTime, record["Base"][4], record["Base"][5]);
  // Rows 1 to 3 land at 0 to 2, which must match the order of Section.
  for (size_t index = 0; index < config.spans.size(); ++index)
    config.spans[index] = Span::from(record["SmallBase"][index + 1], returnTime);
  config.tiers = record["SignReward"].rows<Tier>();
  config.boxes = record["RandomReward"].rows<Box>();
  for (const Value& day : record["TaskConfig"]) config.taskDays.push_back(day[2].rows<DayTask>());
  for (const Value& group : record["BackGift"]) {
    if (group[1] != packType) continue;
    for (const Value& row : group[2]) {
      const GiftPack pack = packFrom(row);
      (pack.isRmbGift ? config.cashPacks : config.goldPacks).push_back(pack);
    }
  }
  return config;
}

// Negative prices become 0, and a gold pack with curCost 0 counts as free on the gift page.
GiftPack packFrom(const Value& row) {
  return {.giftID = row[1].asInt(),
          .payID = row[2].asInt(),
          .name = row[3].text(),
          .giftFormat = Award::listFrom(row[10]),
          .buyLimit = row[7].asInt(),
          .preCost = std::max(row[5].number(), 0.0),
          .curCost = std::max<int64_t>(row[6].integer(), 0),
          .isRmbGift = row[4] != 0,
          .vipLimit = std::max(row[8].asInt(), 0)};
}

std::string discountText(double price, double formerPrice) {
  // Rounding to whole percent first leaves one decimal: 85 of 100 gives 8.5. The former price must
  // not be 0; addBadge checks that.
  return concat(std::round(price / formerPrice * 100) / 10);
}

}  // namespace regression
