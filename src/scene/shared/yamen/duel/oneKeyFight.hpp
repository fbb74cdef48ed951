#pragma once

#include <optional>
#include <string>

#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"

// The server fights the rest of the visit at once, buying a buff level on the way if the player asks.
namespace yamen {

struct OneKeyOptions {
  Node parent;
  int servantID = 0;
  Callback onResultClosed;  // when the result box closes; the caller removes the dialog with its screen
  std::optional<std::string> strScore;
};

// The dialog's outer group.
Node createOneKeyFight(const Court& court, const OneKeyOptions& options);

}  // namespace yamen
