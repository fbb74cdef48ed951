/*
 * Declares the gold pop-up, which by default offers only a confirm button.
 */
#pragma once

#include "gamelib/dialogs/textOption.hpp"

namespace gUI {

void getGoldBox(int64_t addGold, Callback okListener = {}, ShowType showType = ShowType::okOnly);

}  // namespace gUI
