#pragma once

#include "platform/display/node.hpp"

// One blow of a replayed duel as every replay stages it: the attacker grows and speaks, the defender is
// struck, recoils and takes the damage, and the attacker shrinks back.
namespace yamen::duel {

// What a replay draws its own way.
struct BlowLook {
  double growBy = 0.3, shrinkBy = 0.2;
  Color hitTint{1, 0.6, 0.6};  // of a blow that is not critical
  // From the recoil to the damage; the damage then stands until a second has passed.
  Millis landAfter = 300ms;
  Node sparks;    // where the hit's sparks are drawn
  Node darkMask;  // the critical blow's, hidden as the blow ends
};

struct StagedBlow {
  Node attacker, defender;
  double attackerScale = 1, defenderScale = 1;
  bool isCritical = false;
  Node talk;             // the attacker's bubble, hidden until he has grown
  Callback sweepBanner;  // a critical blow only
  Callback land;         // shows the damage, once the defender's tint is gone
  Callback next;
};

// The steps run on `clock`, so that removing it stops the blow where it stands.
void playBlow(Node clock, const BlowLook& look, const StagedBlow& blow);

}  // namespace yamen::duel
