/*
 * Runs chat requests over the long connection or as short ones, according to a flag fixed when the
 * transport is made. The catalogue and the profile request have a counterpart on either side,
 * while joining, leaving and the pushed events do nothing when the flag is off.
 */
#include "scene/shared/chat/transport.hpp"

#include "gamelib/cards/blackList.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "proto/longConnect.hpp"

namespace chat {
namespace {

// The rooms whose caches are emptied together. A team room gives activity and team, and so does an
// activity room; an alliance room falls to the default and gives four channels. A coalition's room
// comes back unchanged, with its other fields.
std::vector<chat::Room> roomsAround(const chat::Room& room) {
  using enum chat::Channel;
  switch (room.channel) {
    case activity:
    case team: return {{activity}, {team}};
    case coalition: return {room};
    case lotus: return {{.channel = lotus, .chatType = 1}, {.channel = lotus, .chatType = 2}};
    default: return {{server}, {alliance}, {crossServer}, {world}};
  }
}

}  // namespace

Transport Transport::choose() { return Transport(chat::isLongChat()); }

chat::Catalogue& Transport::catalogue() const {
  return isLong_ ? gReqLong::chatCatalogue() : gReq::chatCatalogue();
}

void Transport::join(const gReqLong::JoinOptions& channel) const {
  if (isLong_) gReqLong::reqJoinGroup(channel);
}

void Transport::leave() const {
  if (isLong_) gReqLong::reqQuitGroup();
}

void Transport::forgetAround(const chat::Room& room) const {
  for (const chat::Room& each : roomsAround(room)) catalogue().forget(each);
}

void Transport::onPush(Node owner, Fn<void(const chat::Messages&)> handler) const {
  if (!isLong_) return;
  longConnect::IChat_PublishAreaFunc(
      owner, [handler](const Value& push) { handler(push["info"].rows<chat::Message>()); });
}

void Transport::onReconnect(Node owner, Callback handler) const {
  if (isLong_) longConnect::reconnect_reqFunc(owner, handler);
}

void Transport::onCutOff(Node owner, Callback handler) const {
  if (isLong_) longConnect::Long_PushNOAllianceFunc(owner, handler);
}

void Transport::reqProfile(const chat::Message& sent, Fn<void(const PlayerProfile&)> onProfile) const {
  const auto request = isLong_ ? gReqLong::reqUserInfo : gReq::reqUserInfo;
  request({sent.userID, sent.areaType},
          [onProfile](const Value& info) { onProfile(PlayerProfile::from(info)); });
}

void Transport::syncBlackList(Callback done) const {
  chat::loadBanList();
  // The catalogue is captured instead of `this`, so the answer may come after the transport is
  // gone. The list is saved before `done` runs, so `done` can count on it.
  catalogue().reqGetBlackList([&asked = catalogue(), done] {
    gUI::saveOwnBlackList(asked.chatBlackList);
    done();
  });
}

}  // namespace chat
