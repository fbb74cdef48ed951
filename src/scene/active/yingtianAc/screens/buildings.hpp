#pragma once

#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

// The two upgrade views: the teacher house sets what a lesson teaches, the cottage how many it holds.
void openTeacherHouse(const Academy& academy);
void openCottage(const Academy& academy);

// The range of learning a lesson gives at one teacher-house level.
std::string rangeText(int64_t least, int64_t most);

}  // namespace yingtianAc
