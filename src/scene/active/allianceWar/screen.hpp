#pragma once

#include <memory>

#include "platform/display/node.hpp"
#include "scene/active/allianceWar/allianceWarViewModel.hpp"

// What the territory war's panels share with its main view. The scene owns one `Screen` for its life; panels
// keep a pointer to it and call its hooks, which are empty (and safe to call) until their owner sets them.
namespace allianceWar {

struct Screen {
  Node root;  // the scene's view; every panel is drawn into it
  std::shared_ptr<AllianceWarViewModel> model;

  // The main view's.
  Callback onReleaseCity;  // relations, badges and a fresh map
  Callback refreshMapBuffText;
  Callback refreshBtnRed12;
  Callback refreshChat1;
  // The map's.
  Callback imgBtnGoFunc;                     // to the own main city
  Fn<void(Callback done)> addAreaAnimation;  // plays `cityAddID`
  Callback drawArrow;                        // the roads
  // The details'.
  Callback refreshRedImg2;
  // The open war panel's and battle info panel's.
  Callback refreshView;
  Callback refreshBattle;
  // Panels of the command and report pieces that the battle panels open.
  Fn<void(Callback onDeclared)> openDeclareList;
};

// --- The battle panels.

// After `reqAttack` (kind 1) or `reqDefend` (kind 2) has answered; the caller has cleared `flagePop`.
void openWarPanel(Screen& screen, int kind);

struct BattleArgs {
  int64_t fightID = 0;
  AllianceKey enemy;
  std::vector<SeatRecord> seats;
  int kind = 1;
  int64_t declaredAt = 0;
};

// After `reqBattleInfo` and the opponent's `reqGetAlliMemberList` have answered.
void openBattleInfo(Screen& screen, const BattleArgs& args);

// The seats of one member of the own alliance.
void openSeatPopup(Screen& screen, std::vector<SeatRecord> seats, const MemberRow& member);

// The one road of every replay: review rows and fight reports.
void replay(Screen& screen, int64_t fightID, int kind, ResultCode result);

// --- Servant dispatch and cards.

struct DispatchArgs {
  int kind = 1;
  int64_t fightID = 0;
  int seatID = 0;
  bool isAmbush = false;
  // Ambush mode: the choice, and the picker closes.
  Fn<void(int servantID, int64_t power)> listener;
};

Node openServantDispatch(Screen& screen, const DispatchArgs& args);
Node openPlanPanel(Screen& screen, int kind, int64_t fightID, int seatID);

}  // namespace allianceWar
