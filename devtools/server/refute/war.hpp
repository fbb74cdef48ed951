#pragma once

#include "server/newAreaYamen/visits.hpp"
#include "server/refute/world.hpp"

// One match's war as the asker sees it: side one is the alliance asked for, side two its opponent.
namespace server::refute {

struct War {
  Alliance* one = nullptr;
  Alliance* two = nullptr;
  int result = 0;  // 1: side one won, 2: side two
  bool isOwn = false;
  int roundID = 0;
};

// The player's own alliance when none is named; a bye or an alliance out of the round is refused.
War warOf(Call& call, int roundID, int64_t area = 0, int64_t allianceID = 0);
// The player's current war, for the duels; refused outside the fighting hours.
War fightingWar(Call& call);
// The player's yamen in this event: the duels' requests do not all name the event.
yamen::Contest& debateOf(Call& call);
Value schoolOf(Call& call);
Value lastChallengeOf(Call& call);
// The visits that the opponent has made on the alliance, once a war.
void seedDefences(Call& call, const War& war);

}  // namespace server::refute
