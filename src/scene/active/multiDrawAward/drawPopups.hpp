#pragma once

#include "model/award.hpp"
#include "platform/display/node.hpp"

namespace multiDraw {

enum class AwardKind { normal = 0, big = 1 };

void showDrawAward(Node parent, const Awards& awards, AwardKind kind);
void showProbability(Node parent, const std::string& text);

}  // namespace multiDraw
