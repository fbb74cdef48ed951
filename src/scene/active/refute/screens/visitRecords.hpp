#pragma once

#include "scene/active/refute/screens/scene.hpp"
#include "scene/shared/yamen/records.hpp"

namespace refute {

// The visits on the alliance's members and the foes, with revenge; once "190016_GC" has answered.
Node openVisitRecords(const StagePtr& scene);

// A visit's sentence, the visited member in fee95a when it is the player.
std::string visitSentence(const yamen::DefendRow& row, int64_t ownUserID);
// "对战信息：" with the hit points the member lost; a chase counts double.
std::string hpLine(const yamen::DefendRow& row);

}  // namespace refute
