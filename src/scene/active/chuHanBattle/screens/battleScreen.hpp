#pragma once

#include <optional>

#include "cUI/prefab.hpp"
#include "scene/active/chuHanBattle/screens/rankPanel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/records.hpp"

namespace chuHanBattle {

// What the main screen lends the battle screen that lies over it.
struct BattleHost {
  Node view;  // the scene's view, which holds every popup
  Node gView, gNotice, gReport, gChatView;
  Fn<void(Callback)> setCloseListener;  // replaces the top bar's close action
  Callback restoreLeave;                // puts the main screen's own leave action back
};

// Where a participant attacks the other camp: the rank panel, his servant and the yamen's speech box, the
// defence records and the notices, and the pre-fight screen that each visit leads to. It lives as long as the
// scene's view and makes the battle screen anew for every build; the rank panel and the middle redraw on the
// contest's state.
class BattleScreen {
 public:
  BattleScreen(BattleHost host, Model model);

  // After a fresh battle entry.
  Node createWar();
  // False opens the buff list at once.
  void preFightView(std::optional<bool> showAttrPanel);
  // Empties the battle screen and the pre-fight screen, as the main screen's return does.
  void clear();

 private:
  void refreshMapNotice();
  void refreshWarMid();
  void addServant(Node middle);
  void visitFromServant();
  void close();
  void backToBattle(Callback then = {});
  void fightEnded(bool isOver, bool timeUp);
  void showVictory();

  BattleHost host_;
  Model model_;
  yamen::Court court_;  // the shared yamen screens', in the siege's wording
  Node popupLayer_, battle_, preFight_, middle_;
  Prefab root_;
  yamen::VisitState buildState_ = yamen::VisitState::noServant;
};

BattleScreen& createBattleScreen(BattleHost host, Model model);

}  // namespace chuHanBattle
