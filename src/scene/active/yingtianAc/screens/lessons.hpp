#pragma once

#include "scene/active/yingtianAc/rules/lessonRules.hpp"
#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

// The champion gate's outing view, or the lecture hall's class view: twins that differ in their charge,
// their range of learning and what their button starts.
void openLesson(const Academy& academy, Lesson lesson);

}  // namespace yingtianAc
