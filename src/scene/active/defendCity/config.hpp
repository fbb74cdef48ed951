#pragma once

#include "model/awardTier.hpp"
#include "scene/shared/missions/missionBook.hpp"

namespace defendCity {

// Squares count from the gate, in walking order.
constexpr int squareCount = 30, gateSquare = 1;
constexpr int nextSquare(int square) { return square % squareCount + 1; }

struct PlotEvent {
  enum class Kind { raise = 1, lower = 2, gift = 3 };

  int id = 0;
  Kind kind{};
  std::string speaker, story;
  int portrait = 0, background = 0;
  std::string speech;  // "{1}" takes the gifts
  Awards gifts;

  static PlotEvent from(const Value& row);
};

struct Achievement {
  int id = 0;
  int64_t threshold = 0;
  std::string attacker, story;
  Awards awards;

  static Achievement from(const Value& row);
  // 1 to 3: the size of the troop that attacks.
  int raidKind() const { return threshold < 4000 ? 1 : threshold <= 10000 ? 2 : 3; }
};

struct WallLevel {
  int level = 0;
  std::string name;
  int64_t defence = 0;
  int64_t increment = 0;  // over the level below
};

struct Config {
  std::vector<PlotEvent> events;
  std::vector<Achievement> achievements;
  std::vector<WallLevel> levels;
  AwardTiers tiers;
  std::vector<missions::Task> tasks;
  int initialEventCount = 0, maxEventCount = 10;
  int64_t eventRecovery = 10800, closeOneKeyTime = 3600;

  static Config from(const Value& record);

  // Null for an unknown id.
  const PlotEvent* event(int id) const;
  const Achievement* achievement(int id) const;
  // Without defence for an unknown level.
  WallLevel wall(int level) const;
  int topLevel() const { return levels.empty() ? 0 : levels.back().level; }
};

}  // namespace defendCity
