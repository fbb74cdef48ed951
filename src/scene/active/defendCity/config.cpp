/*
 * Turns the activity's configuration record into typed tables and finds rows in them by id or
 * level. Cells are read by position, counting from 1, so a change in the column order must be
 * matched here. The lookups scan the tables in order and leave them unchanged.
 */
#include "scene/active/defendCity/config.hpp"

#include <algorithm>

#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace defendCity {
namespace {

constexpr int highestLevel = 10;

// Rows must come in rising order, because each increment is the difference from the row before:
// defences 100, 250, 450 give increments 100, 150, 200. Levels outside 0 to 10 are clamped, so a
// 12 is kept as 10.
std::vector<WallLevel> levelsFrom(const Value& rows) {
  std::vector<WallLevel> levels;
  int64_t below = 0;
  for (const Value& row : rows) {
    const int level = std::clamp(row[1].asInt(), 0, highestLevel);
    const int64_t defence = row[2].integer();
    const std::string name = level == 0 ? "初始城墙" : numlib::numToCh(level) + "级城墙";
    levels.push_back({level, name, defence, mathlib::subtracted(defence, std::exchange(below, defence))});
  }
  return levels;
}

// Gives the first match, or null. The pointer leads into the vector itself, so it must not be kept
// once that vector is replaced or grows.
template <class Row>
const Row* find(const std::vector<Row>& rows, int Row::* field, int value) {
  const auto found = std::ranges::find(rows, value, field);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

PlotEvent PlotEvent::from(const Value& row) {
  return {.id = row[1].asInt(),
          .kind = Kind{row[2].asInt()},
          .speaker = row[3].text(),
          .story = row[4].text(),
          .portrait = row[5].asInt(),
          .background = row[6].asInt(),
          .speech = row[7].text(),
          .gifts = Award::listFrom(row[8])};
}

Achievement Achievement::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), row[3].text(), row[6].text(), Award::listFrom(row[7])};
}

Config Config::from(const Value& record) {
  const Value& numbers = record["config"];
  Config config{.events = record["event"].rows<PlotEvent>(),
                .achievements = record["achieve"].rows<Achievement>(),
                .levels = levelsFrom(record["level"]),
                .tiers = tiersFromCells(record["reward"]),
                .tasks = record["tasks"].rows<missions::Task>()};
  config.initialEventCount = numbers[2].asInt();
  // The member's own default is handed in as the fallback for its cell.
  config.maxEventCount = numbers[3].asInt(config.maxEventCount);
  config.eventRecovery = numbers[4].integer(config.eventRecovery);
  config.closeOneKeyTime = numbers[7].integer(config.closeOneKeyTime);
  return config;
}

// A move without an event carries id 0, which is answered with null before any search.
const PlotEvent* Config::event(int id) const { return id > 0 ? find(events, &PlotEvent::id, id) : nullptr; }

const Achievement* Config::achievement(int id) const { return find(achievements, &Achievement::id, id); }

// Returns a copy, so callers need no null check: an unknown level yields a nameless wall with
// defence 0.
WallLevel Config::wall(int level) const {
  const WallLevel* row = find(levels, &WallLevel::level, level);
  return row ? *row : WallLevel{};
}

}  // namespace defendCity
