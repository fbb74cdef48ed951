/*
 * Declares the story, detail panel and award dot calls; the first two take a callback through
 * which the caller goes on.
 */
#pragma once
#include "scene/active/yingtianAc/academy.hpp"
namespace yingtianAc {
enum class StoryScript { closing = 1, opening = 2 };
void playStory(const Academy& academy, StoryScript script, Callback done);
void showDetailPanel(const Academy& academy, Callback onClose);
void refreshAwardDots(const Academy& academy);
}  // namespace yingtianAc
