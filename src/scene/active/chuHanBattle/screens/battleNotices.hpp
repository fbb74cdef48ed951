#pragma once

#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "scene/shared/yamen/visits/challengeInfo.hpp"

namespace chuHanBattle {

// A notice of the siege: a chase says that it doubles the damage.
std::string siegeNoticeText(const yamen::NoticeRow& row, const std::string& servantName);
// The notice panel at the foot of the battle screen; `onEmpty` runs when the reloaded list is empty.
yamen::ChallengePanel createNoticePanel(const yamen::Court& court, const ChuHanBattleViewModel& model,
                                        Callback onEmpty);
// The streak maker's colour first: blue for the player's server, red for another.
std::pair<std::string, std::string> killColours(const yamen::KillInfo& kill);

}  // namespace chuHanBattle
