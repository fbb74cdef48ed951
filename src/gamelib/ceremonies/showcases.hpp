#pragma once

#include "gamelib/dialogs/popup.hpp"

// Something new to wear.
namespace gUI {

Popup getSkinAnimation(int skinID);

enum class HonorKind { title = 1, fashion = 2 };
Popup getHonorAnimation(HonorKind kind, int propID);

}  // namespace gUI
