#pragma once

#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

struct PickerOptions {
  std::optional<int> limit;  // students per outing when not given
  std::string caption = "出游";
  // A dispatch answers an event; otherwise the students go on an outing.
  std::optional<int> dispatchFor;  // the answer's id
  Callback onComplete;             // once the request has answered, before the picker goes
  Fn<void(const StoryAward&)> onDispatched;
};

// One picker for outings and dispatches.
void openPicker(const Academy& academy, const PickerOptions& options);

}  // namespace yingtianAc
