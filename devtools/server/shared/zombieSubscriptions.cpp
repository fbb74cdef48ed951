/*
 * Accepts four "IDeadRising" messages for joining or leaving a group wall or a fight, does nothing
 * with them, and gives back an empty value.
 */
#include "server/peer.hpp"

namespace server {
namespace {

Value acknowledge(Peer&, const Value&) { return {}; }

const Registered<MessageHandler> handlers[] = {{"IDeadRising_JoinGroupWall", {acknowledge}},
                                               {"IDeadRising_ExitGroupWall", {acknowledge}},
                                               {"IDeadRising_IntoFight", {acknowledge}},
                                               {"IDeadRising_ExitFight", {acknowledge}}};

}  // namespace
}  // namespace server
