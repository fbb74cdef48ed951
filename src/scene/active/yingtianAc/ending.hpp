#pragma once

#include "scene/active/yingtianAc/academy.hpp"

namespace yingtianAc {

// The edict that sums up the player's students once the academy has closed.
Prefab createImperialSummary(const YingtianAcViewModel& model);
// Its message, markup.
std::string imperialMessage(const YingtianAcViewModel& model, const std::string& nickName);

}  // namespace yingtianAc
