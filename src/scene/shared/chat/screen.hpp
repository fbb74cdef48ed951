#pragma once

#include "scene/shared/chat/session.hpp"

namespace chat {

// Opens the chat screen on the tab of the box's channel, and gives what closes it at once.
Callback openScreen(const SharedSession& session);

}  // namespace chat
