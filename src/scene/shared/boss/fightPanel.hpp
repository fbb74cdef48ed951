#pragma once

#include <memory>

#include "scene/shared/boss/fightModel.hpp"

namespace boss {

// How an event draws one of its enemies.
struct EnemyLook {
  std::string name;
  std::string art;     // the whole figure
  std::string figure;  // a skeletal figure over the art, by its folder; empty has none
  std::vector<std::string> taunts;
  // The text after "血量："; by default the HP left in units.
  Fn<std::string(int64_t hpLeft, int64_t hpFull)> hpText;
};

// The event's own words. `{1}` and `{2}` are filled as the comments say.
struct FightTexts {
  std::string scoreName = "分数", pointsName = "积分";
  std::string killer = "击杀者：{1}（{2}）";           // name, server
  std::string killPays = "击杀奖励：{1}+{3} {2}+{3}";  // score name, points name, bonus
  std::string killedByOther = "该BOSS已被他人击杀";    // empty tells nothing
  std::string hit = "对【{1}】造成了{2}点伤害";        // enemy, damage
  std::string killed = "恭喜大人击杀 {1}";             // enemy, damage
  std::string rankRow = "对{1}造成";                   // enemy
  std::string timeOver = "活动时间已结束";
  std::string noDamage;         // in place of an empty ranking
  bool paysShownToAll = false;  // the kill board tells the kill's pay whoever killed
  std::string noServant;        // with it the fight button stays when no servant is free, and tells so
  std::string leaveHint;        // under the fight result
  std::string killTip;          // over the killer on the kill board or an event's kill view: fighters
  bool paysOwnOnly = false;   // an event's kill view tells the pay to the killer alone, and others the toast
  bool hidesServers = false;  // a one-line ranking names no server
};

struct FightLook {
  std::string background = "assets/image/scene/rootDemon/bg/bg2.jpg";
  std::string emblem = "assets/image/scene/rootDemon/role/force.png";  // under the enemy
  Fn<EnemyLook(int enemyID)> enemy;
  FightTexts texts;
  std::string killTitle = "assets/newImage/common/title/cn_title5.png";  // of the fight result
  std::string hitTitle = "assets/newImage/common/title/cn_title8.png";
  bool isKillPropTappable = false;  // the result's kill prop opens its details
  bool ownKillLeaves = false;       // the result of the player's own kill ends the fight, with no kill board
  bool isCharmless = false;  // nothing raises the power: the shop button is a badge, and no charm is told
  // An enemy already dead when the panel opens shows the kill board alone: no ranking, no toast, no pay.
  bool deadShowsBoardOnly = false;
  // The enemy's name plate is the panel's title, which stays once the enemy has gone.
  bool isNameTitle = false;
  std::string theme;  // a sound that plays while the enemy lives
  int restorePropID = 71;
  std::string servantsTitle = "assets/newImage/common/title/cn_title6.png";  // of the servant list
  bool isShopInHoursOnly = true;  // the shop button first asks for the day's hours
  double servantRowHeight = 180, servantListHeight = 870;
  // The servant list's rows come so many at a time, a step apart; 0 has them all at once.
  int servantRowsPerStep = 0;
  Millis servantStep = 1000ms;
  double servantBaseHeight = 0;                       // of the list frame's inner base; 0 keeps the frame's
  double servantNameFont = 28, servantLineFont = 24;  // of a servant row's name and of its lines
  double gainFont = 26;                               // of the fight result's score and points
  // The back-key indices of the panel, its servant list and its fight result.
  int panelIndex = 11, servantsIndex = 12, resultIndex = 14;
};

// An event's own fight and kill layouts, in place of the panel's.
inline constexpr double rankWindow = 155;  // four rows of the line ranking in view

struct FightLayout {
  std::string module;                    // with `createFightView` and `createKillView`
  std::string underEffect, overEffect;   // looping effects under and over the enemy
  bool ranksByLine = false;              // the panel's own ranking, one line a row and the own row pinned
  double rankWindow = boss::rankWindow;  // the height of that ranking's rows in view
  std::string serverPattern = "{1}";     // a row's server label in that ranking
  // With it the kill view fades in over a lighter dim, seals its title and plays this effect once over it.
  std::string killEffect;
  // The module's own `createFightResultView` tells a fight's outcome, in place of the panel's success box.
  bool hasResultView = false;
  // A dead enemy stands grey under the kill view, with its name and HP, where otherwise the middle is
  // cleared.
  bool keepsDeadEnemy = false;
};

struct FightPanelOptions {
  Node group;  // the panel goes in it; the end of the day's hours takes the whole group away
  std::shared_ptr<FightModel> model;
  FightLook look;
  Callback onComplete;  // once the panel has been left
  // After the end of the day's hours has been told; by default `onComplete` and `group` goes.
  Callback onTimeOver;
  std::optional<FightLayout> layout;
};

// Fights the enemy of `model.fight()`, which the caller has just joined, one servant at a time, while a poll
// paced by the HP follows what other players do to it.
Node showFightPanel(const FightPanelOptions& options);

}  // namespace boss
