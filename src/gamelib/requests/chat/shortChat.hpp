#pragma once

#include "gamelib/net/gNet.hpp"
#include "gamelib/requests/chat/catalogue.hpp"

namespace gReq {

// Chat by polling.
chat::Catalogue& chatCatalogue();

// Acknowledges only while the player is still in his alliance; otherwise an open chat says so and closes.
void allianceBaseCall(gNet::Request request);
// The open chat panel, for as long as `group` exists.
void setGroupChat(Node group, Callback onClose = {});

// Gives the text back when the answer has no translation.
void reqGoogleTranslation(const std::string& nowText, int64_t platformID,
                          Fn<void(const std::string&)> onComplete);

struct ChatHooks {
  // Carries the team chat of a banquet room, whose host may have expelled the player.
  Fn<void(gNet::Request)> banquetCall;
};
ChatHooks& chatHooks();

}  // namespace gReq
