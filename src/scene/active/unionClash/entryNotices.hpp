#pragma once

#include "scene/active/unionClash/sceneHooks.hpp"

namespace unionClash {

// The notices after the details at entry, each once per event: joining, the battle hours, elimination.
void runNoticeChain(const Hooks& hooks, const Model& model);
void showJoinNotice(const Hooks& hooks, const Model& model, Callback next);
void showGameoverNotice(const Hooks& hooks, const Model& model);

}  // namespace unionClash
