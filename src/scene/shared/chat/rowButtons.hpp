#pragma once

#include "scene/shared/chat/session.hpp"

// The buttons of messages that ask for something. Each group hangs from its origin.
namespace chat {

// Another player's invitation, of today.
bool canOfferCoaching(const chat::Message& invitation);
Node createCoachButton(const chat::Message& invitation, int64_t inviterID, const Transport& transport,
                       Callback onCoached);

// The host's button for an application to his banquet, or the mark of what became of it.
Node createAgreeButton(const chat::Message& application, const std::shared_ptr<Host>& host);

}  // namespace chat
