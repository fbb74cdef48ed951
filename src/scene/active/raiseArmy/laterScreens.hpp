#pragma once

#include "scene/active/raiseArmy/sceneLinks.hpp"

// The screens that the hub and the commander open and that are built on top of them: each is called once
// its request has answered.
namespace raiseArmy {

void showPlotView(const Links& links, Callback next);
void showDetailView(const Links& links, Callback onClose);
void showQueryView(const Links& links, Node parent, const std::vector<TargetRow>& rows);
void showMessageView(const Links& links, Node parent);
void showShopView(const Links& links, Callback onClose);
struct AttackResultOptions {
  std::string enemyName;
  std::vector<Shot> data;
  Rank oldRank, newRank;
  Fn<void(int64_t lostPower)> onComplete;
};
void showAttackResult(const Links& links, const AttackResultOptions& options);
// The drawn generals revealed one by one; `close` once the player has seen them.
void showRecruitResult(const Links& links, const std::vector<GeneralCount>& recruits, Callback close);
}  // namespace raiseArmy
