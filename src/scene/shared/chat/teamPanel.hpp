#pragma once

#include "scene/shared/chat/session.hpp"

namespace chat {

// The few lines of chat at the foot of a banquet hall, built in `parent` and fetched anew. The hall has
// joined the room's channel itself.
Node createTeamPanel(Node parent, const SharedSession& session, Callback openScreen);

}  // namespace chat
