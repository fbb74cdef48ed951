#pragma once

#include "gamelib/cards/playerProfile.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "platform/display/node.hpp"

namespace chat {

// How a chat's messages travel: pushed on the long connection, or polled by short requests. Polling joins no
// channel and hears nothing, so those calls do nothing for it.
class Transport {
 public:
  // The long connection if it can be had.
  static Transport choose();

  bool isLong() const { return isLong_; }
  chat::Catalogue& catalogue() const;
  // Whether new messages have to be asked for, the player's own included.
  bool isPolled(chat::Channel channel) const { return !isLong_ || channel == chat::Channel::world; }

  void join(const gReqLong::JoinOptions& channel) const;
  void leave() const;
  // Empties the room's cache and those of its kind.
  void forgetAround(const chat::Room& room) const;

  // Each is one slot, heard while its owner exists.
  void onPush(Node owner, Fn<void(const chat::Messages&)> handler) const;
  void onReconnect(Node owner, Callback handler) const;
  void onCutOff(Node owner, Callback handler) const;

  void reqProfile(const chat::Message& sent, Fn<void(const PlayerProfile&)> onProfile) const;
  // The stored black list filters until the server's has come, which then replaces it.
  void syncBlackList(Callback done = {}) const;

 private:
  explicit Transport(bool isLong) : isLong_(isLong) {}

  bool isLong_;
};

}  // namespace chat
