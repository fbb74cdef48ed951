#include "app/wiring.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "proto/longConnect.hpp"

namespace {

void install() {
  longConnect::hooks().admitsChat = [](const Value& pushed) {
    return gReqLong::admits(chat::Message::from(pushed));
  };
  longConnect::hooks().rejoinChannel = [] {
    if (gReqLong::joinChannel().ChatType != 0) gReqLong::reqJoinGroup();
  };
}

const Registered<app::Wiring> wiring{"chat", {install}};

}  // namespace
