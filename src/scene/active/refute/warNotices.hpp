#pragma once

#include "scene/active/refute/refuteViewModel.hpp"
#include "scene/shared/yamen/visits/challengeInfo.hpp"

namespace refute {

// The notice strip at the foot of the war map.
multiYamen::ChallengePanel createWarNotices(const RefuteViewModel& model);
// The kill streak's two colours: the killer red, the victim blue, swapped for a killer of side 1 and the
// player's own server.
std::pair<std::string, std::string> killColours(const yamen::KillInfo& kill, int64_t sideOne,
                                                int64_t ownArea);

}  // namespace refute
