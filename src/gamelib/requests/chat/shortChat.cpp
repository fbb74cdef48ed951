/*
 * Carries the chat by single coded requests, whose answers hold positional rows. Fields common to
 * all channels are joined with those of the room and, for sending, of the draft, under the
 * spellings each code expects. Replies are turned into the same `Answer` and config names that the
 * long connection yields, so the shared catalogue need not know the difference. Two kinds of room
 * take their own route: banquet teams go through a hook if one is set, and alliance pages and
 * sends check that the player is still a member.
 */
#include "gamelib/requests/chat/shortChat.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/requests/chat/channels.hpp"
#include "model/userModel.hpp"
#include "util/context.hpp"

namespace gReq {
namespace {

using namespace chat;

// The chat now on screen, as `setGroupChat` last gave it. It is needed for closing that chat when
// the alliance turns out to be lost.
struct OpenChat {
  Node group;
  Callback onClose;
};

// Cross-server and world chat have a single room and add nothing. The same `teamID` goes out as
// `unionID` for a coalition and as `teamID` for a lotus camp.
Value roomFields(const Room& room) {
  switch (room.channel) {
    case Channel::server: return {{"chatType", room.chatType}};
    case Channel::alliance: return {{"allianceID", userModel::data().alliance.allianceID}};
    case Channel::activity: return {{"rankType", room.rankType}};
    case Channel::team:
      return {{"rankType", room.rankType},
              {"activityType", room.activityType},
              {"teamID", room.teamID},
              {"teamAreaType", room.teamAreaType},
              {"areaID", room.areaID}};
    case Channel::coalition:
      return {{"rankType", room.rankType}, {"chatType", room.chatType}, {"unionID", room.teamID}};
    case Channel::lotus:
      return {{"rankType", room.rankType}, {"chatType", room.chatType}, {"teamID", room.teamID}};
    default: return Value::record();
  }
}

// `areaType` is the area the player counts under in this channel; the team's own areas travel
// separately, from `roomFields`.
Value fieldsFor(const Room& room) {
  const auto& run = runtimeData::data();
  return roomFields(room).merge({{"areaType", ownArea(room.channel)},
                                 {"userID", userModel::data().userID},
                                 {"deviceID", run.deviceID},
                                 {"idfa", run.idfa}});
}

Value draftFields(const Room& room, const Draft& draft) {
  const Channel channel = room.channel;
  const Message own = ownMessage(channel);
  // Two spellings depend on the channel: the server's code takes `msgContext` where the rest take
  // `msgContent`, and the alliance's takes `vipLV` where the rest take `vipLv`.
  Value fields{{"nickName", own.nickName},
               {channel == Channel::server ? "msgContext" : "msgContent", draft.msgContext},
               {channel == Channel::alliance ? "vipLV" : "vipLv", own.vipLV},
               {"honorID", own.honorID},
               {"fashionID", own.fashionID},
               {"chatFrameID", own.chatFrameID}};
  // From here on, fields go only to the channels named. A lotus message, for instance, gets
  // `teamName` here and its `teamID` from `roomFields`.
  if (channel != Channel::crossServer) fields.set("figureID", own.figureID);
  if (channel == Channel::server || channel == Channel::world) fields.set("officeLV", own.officeLV);
  if (channel == Channel::alliance) fields.set("job", own.allianceJob);
  if (channel == Channel::activity) fields.set("attachData", draft.attachData);
  if (channel == Channel::coalition) fields.set("unionName", room.teamName);
  if (channel == Channel::lotus) fields.set("teamName", room.teamName);
  return fields;
}

// Gives the config cells the names used by the long connection, so that one reader serves both.
// Cells 3 and 4 change their names with the channel: cell 3 is `WorldOfficeLimit` for the world
// and `LimitOfficeLv` elsewhere.
Value namedConfig(const Value& row, Channel channel) {
  const bool isWorld = channel == Channel::world;
  return {{"clientRefresh", row[1]},
          {"clientRefreshAddend", row[2]},
          {isWorld ? "WorldOfficeLimit" : "LimitOfficeLv", row[3]},
          {isWorld ? "WorldVipLimit" : "CrossChat_OfficalLV", row[4]},
          {"TranslateType", row[5]}};
}

// A team room keeps the activity's small type in `rankType`, so activity 26 with `rankType` 1 is a
// banquet. The same numbers in another channel are not.
bool isBanquetRoom(const Room& room) {
  return room.channel == Channel::team && isBanquet(room.activityType, room.rankType);
}

// Without a hook, a banquet's request goes the ordinary way.
void callFor(const Room& room, gNet::Request request) {
  if (isBanquetRoom(room) && chatHooks().banquetCall) return chatHooks().banquetCall(std::move(request));
  gNet::call(std::move(request));
}

class ShortCatalogue final : public Catalogue {
  void askPage(const Room& room, const Paging& paging, const std::string& loadTime,
               AnswerHandler onAnswer) override {
    const Value fields{{"loadTime", loadTime},
                       {"msgType", paging.msgType},
                       {"isAsyn", paging.isAsyn ? Value(1) : Value("")}};
    // `askRows` adds the room's and the player's fields, so only those of paging are given here.
    askRows(rulesOf(room.channel).pageCode, room, fields, onAnswer);
  }

  void askSend(const Room& room, const Draft& draft, const std::string& loadTime,
               AnswerHandler onAnswer) override {
    // `loadTime` goes along because the answer to a send is read as a page of what is new.
    askRows(rulesOf(room.channel).sendCode, room, draftFields(room, draft).set("loadTime", loadTime),
            onAnswer);
  }

  void askLatest(const Room& room, const std::string& loadTime, AnswerHandler onAnswer) override {
    const Channel channel = room.channel;
    Value fields = fieldsFor(room);
    // The alliance's code is told which message to start from; the others get `isAsyn` instead.
    channel == Channel::alliance ? fields.set("loadTime", loadTime) : fields.set("isAsyn", 1);
    // This does not go through `allianceBaseCall`, so fetching the alliance's ticker line never
    // brings up the notice of lost membership.
    callFor(room, {rulesOf(channel).latestCode, fields, [=](const Value& reply) {
                     const Value& config = reply["config"];
                     // Here `info` is itself the one row, not a list of rows as in `askRows`. The
                     // first config cell is given out twice, as `clientRefresh` and as
                     // `remoteTime`, and the latter stays unset when that cell is absent.
                     onAnswer({.latest = Message::fromRow(reply["info"], channel),
                               .config = namedConfig(config, channel),
                               .remoteTime = config.has(1) ? std::optional(config[1].text()) : std::nullopt});
                   }});
  }

  // Fetching the list returns early, since that request carries no target.
  void askBlackList(Errand errand, const BlackEntry& target, gNet::Handler onAnswer) override {
    Value fields{{"userID", userModel::data().userID}, {"areaType", runtimeData::data().areaType}};
    if (errand == Errand::getBlackList) return gNet::call("0114_CT", fields, onAnswer);
    fields.merge({{"targetUserID", target.userID}, {"targetNickName", target.nickName}});
    gNet::call(errand == Errand::addBlack ? "0112_CT" : "0113_CT", fields, onAnswer);
  }

  // The person described is the message's sender; `deviceID` and `idfa` are those of the player's
  // own device.
  void askReport(const Message& message, int64_t platformID, Callback onAccepted) override {
    gNet::call("0004_CT",
               {{"userID", message.userID},
                {"nickName", message.nickName},
                {"msgContext", message.text},
                {"areaType", message.areaType},
                {"deviceID", runtimeData::data().deviceID},
                {"sendTime", message.sendTime},
                {"vipLV", message.vipLV},
                {"idfa", runtimeData::data().idfa},
                {"platformID", platformID}},
               onAccepted);
  }

  // No channel has pushes here, so what was sent has to be taken from the answer.
  bool isSendPushed(Channel) const override { return false; }

  // Shared by pages and sends, whose replies look alike. The caller's fields are merged over the
  // common ones. The channel is copied into the handler because it decides how each row is read
  // when the answer comes.
  static void askRows(const char* code, const Room& room, const Value& fields, AnswerHandler onAnswer) {
    gNet::Request request{code, fieldsFor(room).merge(fields),
                          [onAnswer, channel = room.channel](const Value& reply) {
                            Answer answer{.config = namedConfig(reply["config"], channel)};
                            for (const Value& row : reply["info"])
                              answer.page.push_back(Message::fromRow(row, channel));
                            onAnswer(answer);
                          }};
    // Only alliance rooms need the membership check, and they are never banquets, so the two
    // routes do not meet.
    room.channel == Channel::alliance ? allianceBaseCall(request) : callFor(room, request);
  }
};

// Works on a copy, so the button closes the chat that was open when the answer came, even if
// another has been set since. With no chat open nothing is shown.
void showNotInAlliance() {
  const OpenChat open = state<OpenChat>();
  if (!open.group) return;
  const auto leave = [open] {
    // Checked a second time because the node may have gone while the notice was up; the player is
    // led away either way.
    if (open.group) open.onClose();
    gUI::homeORmap();
  };
  gUI::showTextOption({.texts = {"你已不在该联盟"}, .okListener = leave, .showType = ShowType::okOnly});
}

}  // namespace

Catalogue& chatCatalogue() { return state<ShortCatalogue>(); }
ChatHooks& chatHooks() { return state<ChatHooks>(); }
// Replaces the chat set before; passing an empty node keeps the notice from showing.
void setGroupChat(Node group, Callback onClose) { state<OpenChat>() = {group, onClose}; }

// Wraps the caller's handler, which runs only for a `sessionState` of 1. Otherwise the notice
// takes its place, so callers must not count on being called back.
void allianceBaseCall(gNet::Request request) {
  request.ackFunc = [ackFunc = request.ackFunc](const Value& reply) {
    reply["sessionState"] == 1 ? ackFunc(reply) : showNotInAlliance();
  };
  gNet::call(std::move(request));
}

void reqGoogleTranslation(const std::string& nowText, int64_t platformID,
                          Fn<void(const std::string&)> onComplete) {
  // If the reply holds no translation, `onComplete` gets the original text. The handler copies
  // `nowText`, as the caller's string may be gone by then.
  gNet::call("010100_Tran", {{"translateText", nowText}, {"platformID", platformID}},
             [=](const Value& reply) { onComplete(reply["translate"].text(nowText)); });
}

}  // namespace gReq
