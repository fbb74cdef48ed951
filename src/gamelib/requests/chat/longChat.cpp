/*
 * Carries the chat over the long connection and keeps track of the one channel whose pushes the
 * player takes in. A request gathers its fields from the room, the player and the draft, goes to
 * the chat server, and its reply is read into the `Answer` that the shared catalogue works on.
 * Joining and leaving run beside this: the joined channel changes when the server has answered,
 * and `admits` measures each pushed message against it. Player cards are fetched here too, by one
 * of two routes.
 */
#include "gamelib/requests/chat/longChat.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/net/gNetLong.hpp"
#include "gamelib/requests/chat/channels.hpp"
#include "gamelib/requests/serverIds.hpp"
#include "model/userModel.hpp"
#include "proto/longConnect.hpp"
#include "util/context.hpp"

namespace gReqLong {
namespace {

using namespace chat;

constexpr int chatServerKey = 909;

// Alliance gives 102 and team 106. The result is never 0, which stands for no channel in
// `JoinedChannel`.
int64_t chatTypeOf(GroupType group) { return 100 + static_cast<int>(group); }

// The server id is looked up anew for each call and replaces whatever the request held, so callers
// leave it out.
void callChatServer(gNetLong::Request request) {
  request.serverID = serverIdOf(chatServerKey);
  gNetLong::call(request);
}

// Under every spelling that some message uses; each message takes only the fields that it declares.
Value fieldsFor(const Room& room, const std::string& loadTime) {
  // `room.teamID` goes out as both team and union, since one field holds either. Lotus rooms send
  // 0 as the team's area, whatever the room says.
  const auto& run = runtimeData::data();
  return {{"UserID", userModel::data().userID},
          {"AreaType", ownArea(room.channel)},
          {"AllianceID", userModel::data().alliance.allianceID},
          {"DeviceID", run.deviceID},
          {"DeviceId", run.deviceID},
          {"IDFA", run.idfa},
          {"Idfa", run.idfa},
          {"LoadTime", loadTime},
          {"RankType", room.rankType},
          {"ActivityType", room.activityType},
          {"ChatType", room.chatType},
          {"TeamID", room.teamID},
          {"UnionID", room.teamID},
          {"TeamAreaType", room.channel == Channel::lotus ? 0 : room.teamAreaType}};
}

// None of these keys occurs in `fieldsFor`, so merging the two overwrites nothing. Keep it so when
// adding a field.
Value draftFields(const Room& room, const Draft& draft) {
  const Message own = ownMessage(room.channel);
  return {{"MsgContext", draft.msgContext},
          {"MsgContent", draft.msgContext},
          {"AttachData", draft.attachData},
          {"NickName", own.nickName},
          {"VipLV", own.vipLV},
          {"VipLv", own.vipLV},
          {"HonorID", own.honorID},
          {"OfficeLV", own.officeLV},
          {"FigureID", own.figureID},
          {"FashionID", own.fashionID},
          {"ChatFrameID", own.chatFrameID},
          {"Job", own.allianceJob},
          {"UnionName", room.teamName},
          {"TeamName", room.teamName}};
}

// Joining and leaving both use this, so the two requests name a channel by the same keys.
Value fieldsOf(const JoinedChannel& channel) {
  return {{"ChatType", channel.ChatType},         {"ActivityType", channel.ActivityType},
          {"SmallType", channel.SmallType},       {"AreaID", channel.AreaID},
          {"TeamAreaType", channel.TeamAreaType}, {"TeamID", channel.TeamID}};
}

// Picks the record of the ticker line, which replies put in different places. The result is a
// reference, so it is turned into a `Message` while the reply is still at hand.
const Value& latestOf(const Value& reply, Channel channel) {
  const Value &first = reply["firstChatMessage"], &info = reply["info"];
  // The server channel looks nowhere else, even if this is absent. The team channel skips it even
  // if present, and the others take it when it is there.
  if (channel == Channel::server || (channel != Channel::team && first.isPresent())) return first;
  // `info` may be the record itself or a list of records; a `UserID` directly on it tells the
  // first case, otherwise the first entry counts.
  return info.has("UserID") ? info : info[1];
}

class LongCatalogue final : public Catalogue {
  void askPage(const Room& room, const Paging& paging, const std::string& loadTime,
               AnswerHandler onAnswer) override {
    // `loadTime` and `MsgType` work together: the one is the message to page from, the other the
    // direction, 0 for newer and 1 for older.
    ask("IChat_Get", room, fieldsFor(room, loadTime).set("MsgType", paging.msgType), paging.isAsyn, onAnswer);
  }

  void askSend(const Room& room, const Draft& draft, const std::string& loadTime,
               AnswerHandler onAnswer) override {
    ask("IChat_Send", room, fieldsFor(room, loadTime).merge(draftFields(room, draft)), false, onAnswer);
  }

  // For the alliance, `onAnswer` runs with an empty answer before this returns and nothing is
  // sent, so a caller must have its state ready beforehand.
  void askLatest(const Room& room, const std::string& loadTime, AnswerHandler onAnswer) override {
    // The alliance channel has no such message.
    if (room.channel == Channel::alliance) return onAnswer({});
    ask("IChat_GetFirst", room, fieldsFor(room, loadTime), true, onAnswer);
  }

  // `names` is indexed by `Errand` and must keep its order. Fetching the list sends the target
  // fields as well, filled from the empty entry that the caller passes.
  void askBlackList(Errand errand, const BlackEntry& target, gNet::Handler onAnswer) override {
    constexpr const char* names[] = {"IChat_GetBlackList", "IChat_AddBlack", "IChat_RemoveBlack"};
    callChatServer({names[static_cast<size_t>(errand)],
                    {{"AreaType", runtimeData::data().areaType},
                     {"UserID", userModel::data().userID},
                     {"TargetUserID", target.userID},
                     {"TargetNickName", target.nickName}},
                    onAnswer});
  }

  // `UserID` and the fields about a person are those of the reported sender, not of the player
  // reporting. The reply's content is not handed on.
  void askReport(const Message& message, int64_t platformID, Callback onAccepted) override {
    callChatServer({"IChat_SaveReport",
                    {{"UserID", message.userID},
                     {"NickName", message.nickName},
                     {"AreaType", message.areaType},
                     {"MsgContext", message.text},
                     {"DeviceID", runtimeData::data().deviceID},
                     {"SendTime", message.sendTime},
                     {"VipLV", message.vipLV},
                     {"platformID", platformID}},
                    onAccepted});
  }

  bool isSendPushed(Channel channel) const override {
    return channel != Channel::server && channel != Channel::world;
  }

  // One reader serves pages, sends and ticker lines. It fills `page` and `latest` whatever was
  // asked, so `latest` being set does not prove that the reply held a line. The handler has to
  // take the part that suits its request.
  static void ask(const char* verb, const Room& room, const Value& fields, bool isAsyn,
                  AnswerHandler onAnswer) {
    const auto read = [onAnswer, channel = room.channel](const Value& reply) {
      onAnswer({reply["info"].rows<Message>(), Message::from(latestOf(reply, channel)), reply["config"],
                reply["RemoteTime"].text()});
    };
    // The message name is put together from verb and channel: "IChat_Get" and "Cross" give
    // "IChat_GetCross".
    callChatServer({.protoName = concat(verb, rulesOf(room.channel).messageName),
                    .longData = fields,
                    .ackFunc = read,
                    .isAsyn = isAsyn});
  }
};

}  // namespace

Catalogue& chatCatalogue() { return state<LongCatalogue>(); }
// Callers get it read-only; the functions below change it when the server answers.
const JoinedChannel& joinChannel() { return state<JoinedChannel>(); }

// The new channel is stored on the answer, not on sending. Until then `admits` still goes by the
// old one, and a second join fills its gaps from the old one too.
void reqJoinGroup(const JoinOptions& options) {
  if (!longConnect::isUsable()) return;
  const JoinedChannel& joined = joinChannel();
  // Filled by position with plain numbers, so the order must follow the fields of `JoinedChannel`.
  // If team 5 of activity 9 is joined and the options hold only `TeamID` 7, the request names team
  // 7 of activity 9.
  const JoinedChannel wanted{options.groupType ? chatTypeOf(*options.groupType) : joined.ChatType,
                             options.ActivityType.value_or(joined.ActivityType),
                             options.SmallType.value_or(joined.SmallType),
                             options.AreaID.value_or(joined.AreaID),
                             options.TeamAreaType.value_or(joined.TeamAreaType),
                             options.TeamID.value_or(joined.TeamID)};
  callChatServer({.protoName = "IChat_JoinChannel",
                  .longData = fieldsOf(wanted),
                  .ackFunc = [wanted] { state<JoinedChannel>() = wanted; },
                  .appType = options.appType,
                  .appService = options.appService});
}

// With no channel joined there is nothing to leave and no request goes out. The answer resets
// every field, after which `admits` turns all pushes away.
void reqQuitGroup(int appType, int appService) {
  if (!longConnect::isUsable() || joinChannel().ChatType == 0) return;
  callChatServer({.protoName = "IChat_ExitChannel",
                  .longData = fieldsOf(joinChannel()),
                  .ackFunc = [] { state<JoinedChannel>() = {}; },
                  .appType = appType,
                  .appService = appService,
                  .isAsyn = true});
}

bool admits(const Message& pushed) {
  const JoinedChannel& joined = joinChannel();
  // The test for 0 is needed because a message without a `chatID` also has 0 and would otherwise
  // match having no channel.
  if (joined.ChatType == 0 || pushed.chatID != joined.ChatType) return false;
  if (pushed.activityType != joined.ActivityType || pushed.smallType != joined.SmallType) return false;
  // Alliance messages pass before the block list is looked at, so blocked members are still heard
  // there.
  if (pushed.chatID == chatTypeOf(GroupType::alliance)) return true;
  // Only the team type compares teams: with team 5 joined, a push for team 7 is dropped.
  if (pushed.chatID == chatTypeOf(GroupType::team) && pushed.teamID != joined.TeamID) return false;
  return !isBlackListOn() || !userModel::data().tMyBanList.contains(pushed.userID);
}

// An area or line left out of the query means the player's own. The handler gets the reply's
// `info` by either route.
void reqUserInfo(const gReq::PlayerQuery& query, gNet::Handler onInfo) {
  const auto& run = runtimeData::data();
  const int64_t area = query.areaType.value_or(run.areaType), line = query.lineType.value_or(run.lineType);
  const Value fields{{"UserID", query.userID}, {"AreaType", area}, {"PlatformID", line}};
  const auto read = [onInfo](const Value& reply) { onInfo(reply["info"]); };
  // A player of another area or line is asked for through the chat server; both must be the
  // player's own for the direct request below.
  if (area != run.areaType || line != run.lineType) return callChatServer({"IChat_PlayerInfo", fields, read});
  gNetLong::call(
      {.protoName = "S_ViewPlayerInfo", .longData = fields, .ackFunc = read, .appType = 1, .appService = 1});
}

}  // namespace gReqLong
