#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "model/rank.hpp"

// The list of an activity's players by one score, with the player's own line below it.
namespace rankPopup {

struct Row {
  std::string name;
  int64_t userID = 0;
  int64_t score = 0;
  std::optional<int64_t> area;  // the own server by default
};

struct Options {
  Node parent;
  std::string scoreName;
  std::vector<Row> rows;  // best first
  Rank ownRank;
  int64_t ownScore = 0;
  bool showsAreas = false;
};

Popup showPersonalRank(const Options& options);

}  // namespace rankPopup
