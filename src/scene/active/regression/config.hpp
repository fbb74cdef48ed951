#pragma once

#include <array>

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/purchase/giftPack.hpp"

// The returning-player event. Every time of it follows from the moment of the player's return.
namespace regression {

constexpr int activeBigType = 2, activeType = 36, packType = 4;
constexpr int rechargeTaskID = 34, dailyCountTaskID = 35;

// The small activities, in the order of their tabs.
enum class Section { sign, tasks, packs };

// Day 0 is that of the return; hour 24 ends a day.
int64_t hourOfDay(int64_t returnTime, const Value& dayOffset, const Value& hour);

struct Span {
  int64_t aStart = 0, aEnd = 0;
  bool isOpen = false;

  static Span from(const Value& row, int64_t returnTime);
  // Play only, from `aStart` through `aEnd`: the last second still runs.
  ActivityTime clock() const { return {.iStart = aStart, .aStart = aStart, .aEnd = aEnd, .iEnd = aEnd}; }
  static constexpr ActivityTime::Edges edges = ActivityTime::playThroughEnd;
  bool isRunning() const;
  bool hasEnded() const;
  // The midnight that begins its day, counted from 1.
  int64_t startOfDay(int day) const;
};

struct Tier {
  struct Row {
    int vipLV = 0;
    Awards awards;

    static Row from(const Value& row) { return {row[1].asInt(), Award::listFrom(row[2])}; }
  };

  std::vector<Row> rows;  // by rising VIP level

  static Tier from(const Value& row) { return {row[2].rows<Row>()}; }
  int maxVip() const { return rows.empty() ? 0 : rows.back().vipLV; }
};

struct DayTask {
  struct Level {
    int64_t target = 0;
    Awards awards;

    static Level from(const Value& row) { return {row[1].integer(), Award::listFrom(row[2])}; }
  };

  int id = 0;
  std::vector<Level> levels;

  static DayTask from(const Value& row) { return {row[1].asInt(), row[2].rows<Level>()}; }
};

struct Box {
  int id = 0;
  Awards awards;

  static Box from(const Value& row) { return {row[1].asInt(), Award::listFrom(row[2])}; }
  Award face() const { return awards.empty() ? Award{} : awards.front(); }
};

struct Config {
  int64_t iEnd = 0;
  std::array<Span, 3> spans;
  std::vector<Tier> tiers;
  std::vector<std::vector<DayTask>> taskDays;
  std::vector<GiftPack> cashPacks, goldPacks;
  std::vector<Box> boxes;

  static Config from(const Value& record, int64_t returnTime);
  const Span& span(Section section) const { return spans[static_cast<size_t>(section)]; }
};

GiftPack packFrom(const Value& row);
// In tenths of the former price, to one decimal: "8", "8.5".
std::string discountText(double price, double formerPrice);

}  // namespace regression
