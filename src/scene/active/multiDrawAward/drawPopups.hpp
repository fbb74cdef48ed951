#pragma once

#include "model/award.hpp"
#include "platform/display/node.hpp"

namespace multiDraw {

enum class AwardKind { normal = 0, big = 1 };

// `opened` runs 50 ms after the popup opens, or at once when there is nothing to show.
void showDrawAward(Node parent, const Awards& awards, AwardKind kind, Callback opened);
void showProbability(Node parent, const std::string& text);

}  // namespace multiDraw
