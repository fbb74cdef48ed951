#pragma once

#include <string>

#include "platform/skeleton/skeleton.hpp"

namespace gUI {

struct SkeletalRoleOptions {
  std::string sprineName;  // a folder of "assets/bone/"
  double x = 0, y = 0;
  double scale = 1;
  std::string skin;
  Millis timeSpeed = 1000ms;  // how long a second of animation takes
  std::string loadPath;       // a folder of the documents directory, in place of the name's
  bool isAutoContrl = true;   // starts "idle" by itself
};

// A dead handle when the figure's files are missing. Tint and grey last through the animation, and
// `onFrame` follows its updates.
Skeleton newSkeletalRole(const SkeletalRoleOptions& options);
bool hasSkeletalRole(std::string_view sprineName);

}  // namespace gUI
