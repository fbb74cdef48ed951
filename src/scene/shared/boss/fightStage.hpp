#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/shared/boss/fightPanel.hpp"

// What the fight panel draws on: its own layout, or an event's.
namespace boss {

struct ServantShown {
  std::optional<int> servantID;  // none: no servant may fight
  int64_t power = 0;             // shown, with the charms
  Callback onFight;
  Callback onNone;  // the fight button without a servant; none hides it
  Callback onPick;  // a tap on the servant
};

class FightStage {
 public:
  virtual ~FightStage() = default;

  // Dialogs, the servant list and the shop go in it.
  virtual Prefab root() const = 0;
  virtual Node closeButton() const = 0;
  virtual Node shopButton() const = 0;

  // The panel's title, whatever state the enemy is in; by default the enemy itself carries its name.
  virtual void showTitle(const EnemyLook&) {}
  virtual void buildEnemy(const EnemyLook& enemy) = 0;
  // `text` follows "血量："; a hit moves the bar over a second.
  virtual void showHP(double percent, const std::string& text, bool isHit) = 0;
  virtual void showServant(const ServantShown& shown) = 0;
  // While a fight is told.
  virtual void hideControls() = 0;
  virtual Node attacker() const = 0;
  virtual Node target() const = 0;
  virtual void showRanking(const Fight& fight, const std::string& enemyName, const FightTexts& texts) = 0;
  virtual void showCharm(double percent) = 0;
  // The enemy and the controls go. `leave` is for a board that the player taps away.
  virtual void showKill(const Fight& fight, const FightTexts& texts, Callback leave) = 0;
};

std::unique_ptr<FightStage> createPanelStage(Node panel, const FightLook& look);
std::unique_ptr<FightStage> createLayoutStage(Node panel, const FightLayout& layout, bool isCharmless);

}  // namespace boss
