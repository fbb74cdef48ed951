#pragma once

#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/visits/challengeInfo.hpp"

namespace newAreaYamen {

// The notice strip of the scene, in the court's group: the contest's own rows and kill-streak colours.
yamen::ChallengePanel createNoticePanel(const yamen::Court& court, const NewAreaYamenViewModel& model,
                                        const yamen::VisitEnds& ends, Callback rebuild);

// Whether the row's player may be challenged from the notices.
bool isChallengeable(const NewAreaYamenViewModel& model, const yamen::NoticeRow& row);
// The colours of the killer's and the victim's names in the kill-streak line.
std::pair<std::string, std::string> killColours(const NewAreaYamenViewModel& model,
                                                const yamen::KillInfo& kill);

}  // namespace newAreaYamen
