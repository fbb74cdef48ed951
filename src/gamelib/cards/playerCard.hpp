#pragma once

#include <optional>
#include <string>

#include "platform/display/node.hpp"

struct PlayerCardOptions {
  int64_t userID = 0;
  std::optional<int64_t> area, line;  // the own by default
  // The chat message that the card is opened from; with one, the card offers to report and to block.
  std::string msgText, sendTime;
  bool isLongConnection = false;
  Node parent;
};

namespace gUI {

// An empty group, in which the card is built when the answer arrives.
Node playerInfo(const PlayerCardOptions& options);

}  // namespace gUI
