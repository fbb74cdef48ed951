#pragma once

#include "scene/active/refute/model/refuteViewModel.hpp"
#include "scene/shared/yamen/visits/challengeInfo.hpp"

namespace refute {

// A report's action line: what the attacker's servant did, the damage, and a kill streak above two.
std::string reportSentence(const yamen::NoticeRow& row, const std::string& servantName);
// An attacker of another alliance, or of the same alliance id on another server.
bool isRival(const yamen::NoticeRow& row, int64_t sideOne, int64_t ownArea);
// The notice strip at the foot of the war map.
yamen::ChallengePanel createWarNotices(const yamen::Court& court, const RefuteViewModel& model);
// The kill streak's two colours: the killer red, the victim blue, swapped for a killer of side 1 and the
// player's own server.
std::pair<std::string, std::string> killColours(const yamen::KillInfo& kill, int64_t sideOne,
                                                int64_t ownArea);

}  // namespace refute
