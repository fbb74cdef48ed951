#pragma once

#include "scene/active/allianceWar/screen.hpp"

// The popups through which an alliance acts outside its battles: another alliance and its members (with the
// declaration of war), the list of alliances to declare on, and morale.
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
void lookAtAlliance(Screen& screen, const AllianceLook& look);
// After `reqDeclareList`; `onDeclared` runs as the list closes, and only if a declaration was made in it.
void openDeclareList(Screen& screen, Callback onDeclared);
// After `reqGoMorale`.
void openMoralePanel(Screen& screen);

// Every declaration: the question, the request and, when it stands, the success box. `done` follows any
// answer.
void askToDeclare(Screen& screen, const AllianceInfo& target, Fn<void(const DeclareAnswer&)> done);

}  // namespace allianceWar
