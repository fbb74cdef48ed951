#pragma once

#include <array>

#include "scene/active/refute/model/refuteViewModel.hpp"

namespace refute {

enum class FaceOff { preparation = 1, endOfWar = 2 };

// The two alliances face to face: side 1 below on the left, side 2 above on the right. At the end of the war
// `tRoleBg` (side 2's, side 1's) are greyed with the losing side.
Node createFaceOff(const RefuteViewModel& model, FaceOff type, std::array<Node, 2> tRoleBg = {});

}  // namespace refute
