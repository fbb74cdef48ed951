#pragma once

#include <string>
#include <vector>

#include "gamelib/requests/chat/message.hpp"
#include "server/account.hpp"

// The chat rooms, which both transports share. Messages are kept as the named records of the long connection.
namespace server::chatRooms {

using chat::Channel;

// A request of either transport. They spell the same fields in different cases, so names are kept in lower
// case.
struct Query {
  Query(Channel channel, const Value& request);

  Channel channel;
  Value fields;
};

Value page(const Query& query);
// Absent in an empty room.
Value latest(const Query& query);
// Takes the channel's prop, pushes the message to those who listen, and gives what the sender has not yet
// seen.
Value send(const Query& query, Account& sender);
Value config();
std::string remoteTime();

// Rows of [user id, nickname].
Value& blackList(Account& owner);
constexpr int maxBlackNum = 5;
// 0 added, 1 full, 2 already listed.
int addBlack(Account& owner, const Value& userID, const Value& nickName);
void removeBlack(Account& owner, const Value& userID);

}  // namespace server::chatRooms
