#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/boss/fightPanel.hpp"

// The pieces of the fight panel.
namespace boss {

Prefab createFightPiece(std::string_view builder, const Value& with = {});
EnemyLook enemyLook(const FightLook& look, int enemyID);

// Whether the ranking's row at `place` shows in a window `window` high, the list's content position being
// `offset`.
bool isRowInWindow(int place, double offset, double window = rankWindow);
// The damage ranking with the own row pinned below it while the list hides it.
void showDamageRanking(Node holder, const Fight& fight, const std::string& hit,
                       const std::string& noDamage = {}, bool namesServers = true, double window = rankWindow,
                       const std::string& serverPattern = "{1}");

// Slides in; a kill that was not the player's is told with a toast.
void showKillBoard(Node holder, const Fight& fight, const FightTexts& texts);

struct ResultOptions {
  Node parent;
  const Fight* fight = nullptr;
  std::string enemyName;
  const FightLook* look = nullptr;
  bool isKill = false;
  Callback onClose;
  const FightLayout* layout = nullptr;  // the event's own layouts, if any
};
void showFightResult(const ResultOptions& options);

// What a fight's result tells: the kill's pay only with the player's own kill.
struct ResultGains {
  bool pays = false;
  int64_t score = 0, points = 0;
};
ResultGains resultGains(const Fight& fight, bool isKill);
// In the event's own result layout.
void showLayoutResult(const ResultOptions& options);

struct ServantListOptions {
  Node parent;
  std::shared_ptr<FightModel> model;
  const FightLook* look = nullptr;
  Fn<void(int servantID)> onPick;
  Callback onClose;  // gone without a choice
};
// Returns what closes it.
Callback showServantList(const ServantListOptions& options);

}  // namespace boss
