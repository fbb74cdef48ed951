#pragma once

#include "scene/active/yingtianAc/academy.hpp"

// The academy's stories: the opening of a first visit, and the closing with the gold placard of its students.
namespace yingtianAc {

enum class StoryScript { closing = 1, opening = 2 };

// The opening ends in the tour, which then runs `done`; the closing shows the gold placard, whose tap runs
// it.
void playStory(const Academy& academy, StoryScript script, Callback done);

// The placard's message, from the end values.
std::string placardMessage(const YingtianAcViewModel& model, const EndValue& end);

}  // namespace yingtianAc
