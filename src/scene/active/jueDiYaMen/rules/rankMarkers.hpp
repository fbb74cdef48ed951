#pragma once

#include <string>
#include <vector>

#include "scene/active/jueDiYaMen/rules/rows.hpp"

// The second release's person ranking comes in parts; the list marks where parts were left out, where this
// round's elimination falls and, once the contest is decided, where the survivors end. Pure.
namespace jueDiYaMen {

enum class Marker { none = -1, upperEllipsis = 0, lowerEllipsis = 1, eliminationLine = 2, finalLine = 3 };

struct RankEntry {
  Marker marker = Marker::none;
  std::string label;  // the marker's own name, never shown
  PersonRow row;      // a player's, when no marker
};

struct RankParts {
  size_t head = 0, window = 0, tail = 0;  // rows of the survivors' top, the own window and the tail
  OutRule outType = OutRule::none;
  int64_t line = 0;  // this round's elimination rank
  bool isDecided = false;
};

// The rows in order, with the markers put in.
std::vector<RankEntry> markedRanking(const std::vector<PersonRow>& rows, const RankParts& parts);

// A row's state as the list colours it: at risk from the line down to the end of the top, when no window
// stands between; once decided, every survivor is safe.
RowState markedState(const PersonRow& row, const RankParts& parts);

}  // namespace jueDiYaMen
