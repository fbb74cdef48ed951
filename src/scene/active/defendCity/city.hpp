#pragma once

#include <array>

#include "scene/active/defendCity/config.hpp"

// The rules of the board. The server decides every outcome; these work out what to show on the way there.
namespace defendCity {

// One move as the server reports it.
struct Move {
  int pips = 1;
  int square = gateSquare;
  std::vector<int64_t> achievements;
  int eventID = 0;
  int eventSquare = 0;  // whose wall the event changes, if any
  std::vector<int64_t> eventAchievements;
  int64_t defence = 0;
  bool isAllTop = false;

  static Move from(const Value& row);
};

struct WallChange {
  int square = 0;
  int level = 0;  // afterwards
  int levels = 0;
  int64_t defence = 0;

  bool operator==(const WallChange&) const = default;
};

// Where the city stands after one half of a step.
struct Milestone {
  int64_t defence = 0;
  int achievementCount = 0;
  std::vector<Achievement> reached;
};

// One move as it is played back.
struct Step {
  int from = gateSquare, pips = 1;
  bool isAllTop = false;
  WallChange landing;
  Milestone afterLanding;
  std::optional<PlotEvent> event;
  WallChange eventChange;
  Milestone afterEvent;

  // One list for each achievement and gift.
  std::vector<Awards> awards() const;
};

struct City {
  int64_t stamina = 0;
  int achievementCount = 0;
  std::array<int, squareCount> walls{};
  int square = gateSquare;
  int64_t defence = 0;

  static City from(const Value& info, const Config& config);

  int levelOf(int wallSquare) const { return walls.at(wallSquare - 1); }
  Step make(const Move& move, const Config& config);
};

}  // namespace defendCity
