#pragma once

#include "platform/display/node.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"

// The territory war's battle panels. Each is drawn into `root`, the scene's view, and redraws on its model's
// topics.
namespace allianceWar {

// After `reqAttack` (kind 1) or `reqDefend` (kind 2) has answered; the caller has held back the popups.
void openWarPanel(Node root, const WarModel& model, WarSide kind);

struct BattleArgs {
  int64_t fightID = 0;
  AllianceKey enemy;
  std::vector<SeatRow> seats;
  WarSide kind = WarSide::attack;
  int64_t declaredAt = 0;
};

// After `reqBattleInfo` and the opponent's `reqGetAlliMemberList` have answered.
void openBattleInfo(Node root, const WarModel& model, const BattleArgs& args);

// The seats of one member of the own alliance.
void openSeatPopup(Node root, std::vector<SeatRow> seats, const MemberRow& member);

// The one road of every replay: review rows and fight reports. The playback and its replay's cover go
// into `root`, the scene's view.
void replay(Node root, const WarModel& model, int64_t fightID, WarSide kind, ResultCode result);

// --- Servant dispatch and cards.

struct DispatchArgs {
  WarSide kind = WarSide::attack;
  int64_t fightID = 0;
  int seatID = 0;
  bool isAmbush = false;
  // Ambush mode: the choice, and the picker closes.
  Fn<void(int servantID, int64_t power)> listener;
};

Node openServantDispatch(Node root, const WarModel& model, const DispatchArgs& args);
Node openPlanPanel(Node root, const WarModel& model, WarSide kind, int64_t fightID, int seatID);

}  // namespace allianceWar
