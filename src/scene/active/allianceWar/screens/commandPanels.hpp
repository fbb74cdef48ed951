#pragma once

#include "platform/display/node.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"

// The popups through which an alliance acts outside its battles: another alliance and its members (with the
// declaration of war), the list of alliances to declare on, and morale. Each is drawn into `root`, the
// scene's view.
namespace allianceWar {

struct AllianceLook {
  AllianceKey alliance;
  AllianceInfo info;
  Fn<bool()> mayOpen;  // asked once the answers are in: a second tap meanwhile opens no second popup
  Callback onOpen;
  Callback onClose;     // once the popup has gone
  Callback onDeclared;  // after the answer to a declaration made in it
};

// Fetches the members and the rank, then opens the alliance's popup.
void lookAtAlliance(Node root, const WarModel& model, const AllianceLook& look);
// After `reqDeclareList`; `onDeclared` runs as the list closes, and only if a declaration was made in it.
void openDeclareList(Node root, const WarModel& model, Callback onDeclared);
// After `reqGoMorale`.
void openMoralePanel(Node root, const WarModel& model);

// Every declaration: the question, the request and, when it stands, the success box. `done` follows any
// answer.
void askToDeclare(Node root, const WarModel& model, const AllianceInfo& target,
                  Fn<void(const DeclareAnswer&)> done);

}  // namespace allianceWar
