#pragma once

#include <string>
#include <vector>

#include "platform/display/node.hpp"

namespace gUI {

struct WarmHintOptions {
  // Lines of advice with dividers between them; or else `text` alone.
  std::vector<std::string> lines;
  std::string text;
  std::string txtBtn1 = "前往经营";
  std::string txtBtn1Url = "home.producingView";
  // The caption of a second button, which only closes the box.
  std::optional<std::string> txtBtn2;
};

// Advice and a way to the screen where it can be followed, centred on the origin. `onClose` runs however the
// player closes it.
Node createWarmHint(const WarmHintOptions& options, Callback onClose = {});

}  // namespace gUI
