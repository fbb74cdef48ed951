#pragma once

#include <cstdint>

#include "util/fn.hpp"

// Subscriptions to the pushes of the zombie siege. While the long connection cannot be used they do nothing,
// and `onComplete` never runs.
namespace gReqLong {

struct ZombieGate {
  int64_t iActiveType = 0;
  int64_t AreaID = 0;
  // The camp that owns the gate; its id is 0 where whole servers are the camps.
  int64_t GroupAreaType = 0, GroupID = 0;
};

void reqJoinZombieMap(const ZombieGate& gate, Callback onComplete);
void reqQuitZombieMap(const ZombieGate& gate);
void reqJoinZombieFight(const ZombieGate& gate, int64_t npcID, Callback onComplete);
void reqQuitZombieFight(const ZombieGate& gate, int64_t npcID);

}  // namespace gReqLong
