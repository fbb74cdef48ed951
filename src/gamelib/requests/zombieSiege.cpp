/*
 * Sends the messages that start and stop the zombie siege's pushes over the long connection. The
 * public functions differ only in the message name, the NPC id and the callback; `send` fills one
 * common set of fields from the gate and the player's own data. The gate's activity type decides
 * which server is addressed.
 */
#include "gamelib/requests/zombieSiege.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/net/gNetLong.hpp"
#include "gamelib/requests/serverIds.hpp"
#include "model/userModel.hpp"
#include "proto/longConnect.hpp"

namespace gReqLong {
namespace {

// Each message takes only the fields that it declares.
void send(const char* protoName, const ZombieGate& gate, int64_t npcID, Callback onComplete) {
  // Nothing is queued, so a caller who still wants the pushes must ask again later.
  if (!longConnect::isUsable()) return;
  const Value fields{{"AreaID", gate.AreaID},
                     {"AreaType", runtimeData::data().areaType},
                     {"UserID", userModel::data().userID},
                     {"GroupAreaType", gate.GroupAreaType},
                     {"GroupID", gate.GroupID},
                     {"NpcID", npcID}};
  gNetLong::call({.protoName = protoName,
                  .longData = fields,
                  .ackFunc = onComplete,
                  .serverID = serverIdOf(gate.iActiveType),
                  .appType = 3,
                  .appService = 1});
}

}  // namespace

void reqJoinZombieMap(const ZombieGate& gate, Callback onComplete) {
  // Joining the map concerns no single NPC, so its id is 0.
  send("IDeadRising_JoinGroupWall", gate, 0, onComplete);
}
void reqQuitZombieMap(const ZombieGate& gate) { send("IDeadRising_ExitGroupWall", gate, 0, {}); }

void reqJoinZombieFight(const ZombieGate& gate, int64_t npcID, Callback onComplete) {
  send("IDeadRising_IntoFight", gate, npcID, onComplete);
}

void reqQuitZombieFight(const ZombieGate& gate, int64_t npcID) {
  send("IDeadRising_ExitFight", gate, npcID, {});
}

}  // namespace gReqLong
