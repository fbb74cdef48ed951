#pragma once

#include "scene/active/jueDiYaMen/screens/stage.hpp"
#include "scene/shared/yamen/records.hpp"

namespace jueDiYaMen {

// The challenge notices at the foot of the map or of the own-alliance view, in `holder`; `rebuild` builds
// the strip anew, as a visit started from it does.
Node createNoticeStrip(Node holder, const yamen::Court& court, const Model& model, Callback rebuild);

// Whether the player may challenge the listed player from the notices.
bool isChallengeable(const JueDiYaMenViewModel& model, const yamen::NoticeRow& row);

}  // namespace jueDiYaMen
