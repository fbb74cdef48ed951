/*
 * Answers the chat messages of the long connection by their names. For eight channels, Names ties
 * a send, a page and a latest message to the shared room functions, whose named records go out
 * beside the config. Joining stores the client's message on the peer, and the push made by a later
 * send reads it there to find the listeners. Sending and the black list work on the peer's
 * account, so they need a peer that has one.
 */
#include "server/cards/players.hpp"
#include "server/chat/rooms.hpp"
#include "server/peer.hpp"
#include "server/tables.hpp"

namespace server::chatRooms {
namespace {

// The channel is a template argument, so the static answers need no object to tell them which room
// they serve. The name Area makes IChat_SendArea, IChat_GetArea and IChat_GetFirstArea.
template <Channel channel>
struct Names {
  explicit Names(const std::string& name)
      : handlers{{"IChat_Send" + name, {answerSend, "IChat_Response"}},
                 {"IChat_Get" + name, {answerPage, "IChat_Response"}},
                 {"IChat_GetFirst" + name, {answerLatest, "IChat_Response"}}} {}

  static Value answerSend(Peer& peer, const Value& message) {
    return {{"info", send({channel, message}, *peer.account)}, {"config", config()}};
  }

  static Value answerPage(Peer&, const Value& message) {
    return {{"info", page({channel, message})}, {"config", config()}};
  }

  static Value answerLatest(Peer&, const Value& message) {
    const Value first = latest({channel, message});
    // A team's latest message goes out as a list of one under info; an empty team room falls
    // through to the common form.
    if (channel == Channel::team && first.isPresent()) return {{"info", Value::list({first})}};
    return {{"firstChatMessage", first}, {"config", config()}, {"RemoteTime", remoteTime()}};
  }

  Registered<MessageHandler> handlers[3];
};

const Names<Channel::server> serverNames{"Area"};
const Names<Channel::crossServer> crossServerNames{"Cross"};
const Names<Channel::alliance> allianceNames{"Alliance"};
const Names<Channel::world> worldNames{"Platform"};
const Names<Channel::activity> activityNames{"Activity"};
const Names<Channel::team> teamNames{"Team"};
const Names<Channel::coalition> coalitionNames{"Union"};
const Names<Channel::lotus> lotusNames{"Lotus"};

Value join(Peer& peer, const Value& message) {
  // The whole message is kept because listensTo reads ChatType, TeamID and SmallType from it, and
  // push reads ActivityType. A second join replaces the first, so a peer listens to one room at a
  // time.
  peer.channel = message;
  return {};
}

Value leave(Peer& peer, const Value&) {
  peer.channel = {};
  return {};
}

Value listBlack(Peer& peer, const Value&) {
  Value entries = Value::list();
  for (const Value& row : blackList(*peer.account)) entries.push({{"UserID", row[1]}, {"NickName", row[2]}});
  return {{"info", entries}, {"config", maxBlackNum}};
}

Value block(Peer& peer, const Value& message) {
  return {{"info", addBlack(*peer.account, message["TargetUserID"], message["TargetNickName"])}};
}

Value unblock(Peer& peer, const Value& message) {
  // A TargetUserID of 0 empties the whole list.
  removeBlack(*peer.account, message["TargetUserID"]);
  return {};
}

Value takeReport(Peer&, const Value&) { return {}; }

// Attributes are made up from the office.
Value showPlayer(Peer&, const Value& message) {
  Value who = findRow("chatSpeakers", "UserID", message["UserID"]);
  if (who.isAbsent()) {
    // Someone outside the speakers' table is described by the card, whose cells 2, 3, 4 and 13
    // hold name, office level, VIP level and figure.
    const Value card = playerCard(message["UserID"].integer());
    who = {{"NickName", card[2]}, {"OfficeLv", card[3]}, {"VipLv", card[4]}, {"FigureId", card[13]}};
  }
  // Influence is the sum of the four attributes after it: office level 10 gives a share of
  // 21'7000, thus 2170000 = 868000 + 651000 + 434000 + 217000.
  const int64_t share = who["OfficeLv"].integer() * 21'700;
  return {{"info",
           {{"UserID", message["UserID"]},
            {"NickName", who["NickName"]},
            {"Vip", who["VipLv"]},
            {"OfficeLV", who["OfficeLv"]},
            {"FigureID", who["FigureId"]},
            {"HonorID", who["HonorId"]},
            {"Influence", 10 * share},
            {"Force", 4 * share},
            {"Brains", 3 * share},
            {"Political", 2 * share},
            {"Charm", share},
            {"AllianceName", "青云阁"},
            {"Exp", share / 4},
            {"Favor", share / 100},
            {"Point", 10'305},
            {"BadgeInfo", "[]"},
            {"PropsHonor", "[]"},
            {"BackPetsInfo", "[]"}}}};
}

const Registered<MessageHandler> handlers[] = {
    {"IChat_JoinChannel", {join}},
    {"IChat_ExitChannel", {leave}},
    {"IChat_GetBlackList", {listBlack, "IChat_GetBlackListResponse"}},
    {"IChat_AddBlack", {block, "IChat_AddBlackResponse"}},
    {"IChat_RemoveBlack", {unblock}},
    {"IChat_SaveReport", {takeReport}},
    {"IChat_PlayerInfo", {showPlayer, "S_ViewPlayerInfoResponse"}},
    {"S_ViewPlayerInfo", {showPlayer, "S_ViewPlayerInfoResponse"}}};

}  // namespace
}  // namespace server::chatRooms
