#pragma once

#include "cUI/prefab.hpp"

namespace gUI {

// The ways to the six main screens. Its red dots are decided when it is built.
Prefab homeBottom(Node parent, bool slidesIn);

}  // namespace gUI
