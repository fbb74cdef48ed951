#pragma once

#include "scene/shared/chat/chatList.hpp"
#include "scene/shared/chat/session.hpp"

namespace chat {

// A message of the chat screen. `onCoached` runs after its invitation has been taken up.
Row createChatItem(const chat::Message& message, const Session& session, const chat::Room& room,
                   Callback onCoached = {});

}  // namespace chat
