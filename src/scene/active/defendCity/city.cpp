/*
 * Holds the rules by which a patrol changes the city: wall levels, the square, the defence and the
 * achievements reached. City::from builds the state from a server row, and City::make applies one
 * Move to it, recording each stage in a Step that can be played back later. Moves must be made in
 * the order they happened, since each starts from the square, walls and counts that the one before
 * left behind.
 */
#include "scene/active/defendCity/city.hpp"
#include "util/mathlib.hpp"

#include <algorithm>

namespace defendCity {
namespace {

int squareFrom(const Value& cell) { return std::clamp(cell.asInt(), gateSquare, squareCount); }

// However the server counts, no more are reached than the table holds.
int reachedCount(int64_t count, const Config& config) {
  return static_cast<int>(std::clamp<int64_t>(count, 0, std::ssize(config.achievements)));
}

// Gives the new level.
int shift(City& city, int square, int levels, const Config& config) {
  // Squares count from 1 and the array from 0. The level stops at both ends: with a top of 10, a
  // wall at 9 rises to 10 and then stays there.
  return city.walls.at(square - 1) = std::clamp(city.levelOf(square) + levels, 0, config.topLevel());
}

WallChange land(City& city, const Config& config) {
  const int before = city.levelOf(city.square);
  const int level = shift(city, city.square, 1, config);
  // A wall already at the top gives a change with no levels and no defence.
  if (level == before) return {city.square, level};
  return {city.square, level, 1, config.wall(level).increment};
}

WallChange applyEvent(City& city, PlotEvent::Kind kind, int square, const Config& config) {
  const int levels = kind == PlotEvent::Kind::raise ? 1 : kind == PlotEvent::Kind::lower ? -1 : 0;
  const int level = square == 0 ? 0 : shift(city, square, levels, config);
  // A level's increment is what reaching it adds. Rising from 4 to 5 adds the increment of 5, and
  // falling from 5 to 4 takes that same one away, hence level + 1 when lowering.
  return {square, level, levels, levels * config.wall(levels < 0 ? level + 1 : level).increment};
}

Milestone reach(City& city, int64_t defence, const std::vector<int64_t>& ids, const Config& config) {
  city.defence = defence;
  // The sum is made in 64 bits before it is clamped. Ids missing from the table still count here,
  // though they add nothing to `reached`.
  city.achievementCount = reachedCount(int64_t{city.achievementCount} + std::ssize(ids), config);
  Milestone milestone{defence, city.achievementCount};
  for (const int64_t id : ids) {
    if (const Achievement* known = config.achievement(mathlib::heldTo<int>(id)))
      milestone.reached.push_back(*known);
  }
  return milestone;
}

}  // namespace

// Cell 5 is tested before it is clamped: 0 means that the event has no square, and squareFrom
// would turn it into a real one.
Move Move::from(const Value& row) {
  return {.pips = std::clamp(row[1].asInt(), 1, 6),
          .square = squareFrom(row[2]),
          .achievements = row[3].integers(),
          .eventID = row[4].asInt(),
          .eventSquare = row[5].flag() ? squareFrom(row[5]) : 0,
          .eventAchievements = row[6].integers(),
          .defence = row[7].integer(),
          .isAllTop = row[8].flag()};
}

// Lists the awards in the order in which the playback would pay them: landing, gift, then event.
std::vector<Awards> Step::awards() const {
  std::vector<Awards> lists;
  for (const Achievement& achievement : afterLanding.reached) lists.push_back(achievement.awards);
  if (event && event->kind == PlotEvent::Kind::gift) lists.push_back(event->gifts);
  for (const Achievement& achievement : afterEvent.reached) lists.push_back(achievement.awards);
  return lists;
}

City City::from(const Value& info, const Config& config) {
  City city{.stamina = info[1].integer(),
            .achievementCount = reachedCount(info[2].integer(), config),
            .square = squareFrom(info[4])};
  for (int square = 1; square <= squareCount; ++square) {
    const int level = city.walls.at(square - 1) = std::clamp(info[3][square].asInt(), 0, config.topLevel());
    // The defence is not read from the row but summed over the walls.
    city.defence = mathlib::added(city.defence, config.wall(level).defence);
  }
  return city;
}

Step City::make(const Move& move, const Config& config) {
  --stamina;
  // exchange moves the city to the new square while keeping the old one as `from`; it must come
  // before land, which raises the wall of the current square.
  Step step{.from = std::exchange(square, move.square), .pips = move.pips, .isAllTop = move.isAllTop};
  step.landing = land(*this, config);
  step.afterLanding = reach(*this, mathlib::added(defence, step.landing.defence), move.achievements, config);
  if (const PlotEvent* event = config.event(move.eventID)) {
    step.event = *event;
    step.eventChange = applyEvent(*this, event->kind, move.eventSquare, config);
  }
  // The defence sent with the move replaces the local sum, so differences do not build up from
  // step to step.
  step.afterEvent = reach(*this, move.defence, move.eventAchievements, config);
  return step;
}

}  // namespace defendCity
