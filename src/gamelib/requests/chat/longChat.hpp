#pragma once

#include "gamelib/requests/chat/catalogue.hpp"
#include "gamelib/requests/lookUps.hpp"

namespace gReqLong {

// Chat over the long connection, which also pushes the joined channel's new messages.
chat::Catalogue& chatCatalogue();

// The coalition and lotus chats use `activity` for their first tab and `team` for their second.
enum class GroupType { server = 1, alliance, activity, crossServer, world, team };

struct JoinedChannel {
  int64_t ChatType = 0;  // 100 + the group type; 0 for none
  int64_t ActivityType = 0, SmallType = 0, AreaID = 0, TeamAreaType = 0, TeamID = 0;
};
const JoinedChannel& joinChannel();

// What is left out stays as it is in the joined channel.
struct JoinOptions {
  std::optional<GroupType> groupType;
  std::optional<int64_t> ActivityType, SmallType, AreaID, TeamAreaType, TeamID;
  int appType = 9, appService = 2;
};
// Both do nothing while the connection cannot be used.
void reqJoinGroup(const JoinOptions& options = {});
void reqQuitGroup(int appType = 9, int appService = 2);
// Whether a pushed message is for the player's eyes.
bool admits(const chat::Message& pushed);

// Gives the player card's record.
void reqUserInfo(const gReq::PlayerQuery& query, gNet::Handler onInfo);

}  // namespace gReqLong
