#pragma once

#include "scene/active/raiseArmy/sceneLinks.hpp"

// The screens that the hub and the commander open and that are built on top of them: each is called once
// its request has answered.
namespace raiseArmy {

void showPlotView(const Links& links, Callback next);
void showDetailView(const Links& links, Callback onClose);
void showQueryView(const Links& links, Node parent, const std::vector<TargetRow>& rows);
void showMessageView(const Links& links, Node parent);
void showRankListView(const Links& links, int tab);
void showShopView(const Links& links, Callback onClose);
void showAttackView(const Links& links, Node parent, PlayerKey target, const std::vector<GeneralCount>& army,
                    const EnemyInfo& enemy, Callback onComplete);
// The drawn generals revealed one by one; `close` once the player has seen them.
void showRecruitResult(const Links& links, const std::vector<GeneralCount>& recruits, Callback close);
}  // namespace raiseArmy
