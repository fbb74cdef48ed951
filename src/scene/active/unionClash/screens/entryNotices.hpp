#pragma once

#include "scene/active/unionClash/screens/stage.hpp"

namespace unionClash {

// The notices after the details at entry, each once per event: joining, the battle hours, elimination.
void runNoticeChain(Stage* stage, const Model& model);
void showJoinNotice(Stage* stage, const Model& model, Callback next);
void showGameoverNotice(Stage* stage, const Model& model);

}  // namespace unionClash
