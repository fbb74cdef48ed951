#pragma once

#include "scene/shared/allianceFight/war.hpp"

// One side of the playback: the current fighter, the duel steps and their reports. The two slots wait for
// each other at three meetings. In skip mode a slot draws nothing and runs every step at once, so a whole
// battle passes within one call.
namespace allianceFight {

class SlotFigure;

enum class SlotState { preEnter, enter, preFight, fight, preOver, over, afterOver };
enum class Report { enter, preFight, preOver, over };

class Slot {
 public:
  // `screen` receives the speech bubbles and shakes at every hit; the slot's own group goes into `layer`,
  // or into the screen when none is given.
  Slot(War war, int iType, bool isSkip, Node screen, Node layer = {});
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  // Loads a fighter and the pair's hand-over; true when the fighter changed, and the caller then starts it
  // with `changeStatus(SlotState::preEnter)`. An empty record leaves the slot without a fighter.
  bool init(const std::optional<allianceFight::FighterRecord>& record, Callback listener);
  void changeStatus(SlotState state);

  Slot* enemyPosition = nullptr;
  Fn<void(Slot&, Report)> eventListener;

  const War war;
  const int iType;  // 1 left, 2 right
  const bool isSkip;
  Node group;
  SlotState status = SlotState::preEnter;
  allianceFight::FighterRecord fighter;  // its `curBlood` is the slot's
  int64_t _curBlood = 0;                 // as it stood before the current clash
  int comboNum = 0, maxComboNum = 0;
  bool isWin = false, showNext = false;

  bool hasFighter() const { return fighter.userID != 0; }
  // An ambush servant plays as card 1.
  int planID() const { return fighter.isAmbush ? 1 : fighter.plan.id; }
  bool isLeft() const { return iType == 1; }
  // The streak limit without card 8.
  int normalLimit() const;
  // The figure on show; null in skip mode and between fighters.
  SlotFigure* figure() const { return figure_; }

 private:
  void report(Report phase);
  void enter();
  void beforeFightPlan(Callback done);
  void fight();
  void afterFightPlan(Callback done);
  void exit(Callback done);
  void preFightMeeting();
  void preOverMeeting();
  void afterOverMeeting();
  void decideDuel();

  Node screen_;
  Callback listener_;
  SlotFigure* figure_ = nullptr;  // owned by its group in `group`
};

// The hand-over of a pair, which runs only on its first call.
Callback once(Callback next);

}  // namespace allianceFight
