#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "util/value.hpp"

namespace chat {

enum class Channel { server, crossServer, alliance, world, activity, team, coalition, lotus };

// One line of chat, whichever way it came.
struct Message {
  int64_t userID = 0;
  std::string nickName;
  int64_t areaType = 0;
  int64_t platformID = 0;
  std::string lineName;  // in the coalition and lotus chats, the sender's group; empty for none
  int honorID = 0, vipLV = 0, officeLV = 0, figureID = 0, fashionID = 0, chatFrameID = 0;
  int allianceJob = 0;
  std::string text;      // unescaped, so never to be shown as markup
  std::string sendTime;  // also the paging key
  std::string attachData;
  // The channel keys of a pushed message.
  int64_t chatID = 0, activityType = 0, smallType = 0, teamID = 0;

  // The same however often, and whichever way, the message arrives.
  using Identity = std::tuple<std::string, int64_t, std::string>;
  Identity identity() const { return {sendTime, userID, text}; }

  // A named record of the long connection.
  static Message from(const Value& record);
  // A positional row of a short request.
  static Message fromRow(const Value& row, Channel channel);
};

using Messages = std::vector<Message>;

}  // namespace chat
