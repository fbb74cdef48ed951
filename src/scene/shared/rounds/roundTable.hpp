#pragma once

#include <optional>

#include "gamelib/dialogs/popup.hpp"

// The schedule of a contest's eliminations: when each round ends and whom it takes.
namespace rounds {

struct RoundLine {
  int64_t time = 0;
  std::string taken;  // the places that the round eliminates, as the contest writes them
};

struct TableOptions {
  Node parent;
  std::string title;                // the box's title art
  std::array<std::string, 3> head;  // round, time, places
  std::vector<RoundLine> rounds;
  Callback onClose;
  int backIndex = backIndex::none;  // with one of its own the back key closes it
  std::optional<Size> frame;        // the box's own size in place of the common one
};

Popup showRoundTable(const TableOptions& options);

}  // namespace rounds
