#pragma once

#include "scene/active/jueDiYaMen/sceneHooks.hpp"
#include "scene/shared/yamen/records.hpp"

namespace jueDiYaMen {

enum class NoticeOrigin { map = 1, ownAlliance = 2 };

// The challenge notices at the foot of the map or of the own-alliance view, in `holder`.
Node createNoticeStrip(Node holder, const Hooks& hooks, const Model& model, NoticeOrigin origin);

// Whether the player may challenge the listed player from the notices.
bool isChallengeable(const JueDiYaMenViewModel& model, const yamen::NoticeRow& row);

}  // namespace jueDiYaMen
