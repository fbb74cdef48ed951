/*
 * Answers chat requests that are known by codes and expect rows of cells instead of named records.
 * The shared room functions do the work on a Query made from the call's fields; rowOf then
 * flattens their records in the cell order that cellsOf gives for the channel, and configRow does
 * the same for the settings. Codes binds the send, page and latest codes of one channel to these
 * templates.
 */
#include "server/chat/rooms.hpp"
#include "server/server.hpp"
#include "util/stringUtil.hpp"

namespace server::chatRooms {
namespace {

// The order of the names is the order of the cells, so an insertion shifts what follows it. The
// "-" holds a cell open: messageOf and the gossip set no field of that name, so rowOf puts 0 there
// and UserID stays third.
const char* cellsOf(Channel channel) {
  switch (channel) {
    case Channel::alliance:
      return "AreaType - UserID NickName Message SendTime VipLv HonorId AllianceJob FigureId OfficeLv "
             "FashionId ChatFrameID";
    case Channel::world:
      return "UserID NickName AreaType Message SendTime VipLv HonorId PlatformID FigureId OfficeLv FashionId "
             "ChatFrameID";
    case Channel::coalition:
    case Channel::lotus:
      return "UserID NickName AreaType Message SendTime VipLv HonorId LineName FigureId OfficeLv FashionId "
             "ChatFrameID";
    default:
      return "UserID NickName AreaType Message SendTime VipLv HonorId FigureId OfficeLv FashionId "
             "ChatFrameID AttachData";
  }
}

Value rowOf(const Value& message, Channel channel) {
  Value row = Value::list();
  if (message.isAbsent()) return row;
  for (const std::string& name : stringUtil::split(cellsOf(channel), " ")) {
    // A missing field still takes up its cell, otherwise the later cells would move to the left.
    row.push(message.has(name) ? message[name] : name == "AttachData" ? Value("") : Value(0));
  }
  return row;
}

Value configRow(Channel channel) {
  const Value named = config();
  const bool isWorld = channel == Channel::world;
  // The world channel has its own limits in cells 3 and 4: it gets 5000, 5000, 7, 3, 1 where the
  // other channels get 5000, 5000, 2, 5, 1.
  return Value::list({named["clientRefresh"], named["clientRefreshAddend"],
                      named[isWorld ? "WorldOfficeLimit" : "LimitOfficeLv"],
                      named[isWorld ? "WorldVipLimit" : "CrossChat_OfficalLV"], named["TranslateType"]});
}

bool isMember(const Call& call) {
  // The test against 0 keeps an account without an alliance from matching a request that names
  // alliance 0.
  return call.account.allianceID != 0 && call["allianceID"] == call.account.allianceID;
}

template <Channel channel, bool isSend>
Value answerRows(Call& call) {
  // Membership is checked before the query is made, so an outsider's message is neither stored nor
  // pushed.
  if (channel == Channel::alliance && !isMember(call)) return {{"sessionState", 0}};
  const Query query(channel, call.fields);
  Value rows = Value::list();
  // Sending also answers with a page, so both kinds of request share the same rows and differ in
  // this one call.
  for (const Value& message : isSend ? send(query, call.account) : page(query))
    rows.push(rowOf(message, channel));
  return {{"info", rows}, {"config", configRow(channel)}, {"sessionState", 1}};
}

template <Channel channel>
Value answerLatest(Call& call) {
  // An empty room gives an absent message, which rowOf turns into an empty row. For the world
  // channel the config cell carries the server's time in place of the settings.
  return {{"info", rowOf(latest({channel, call.fields}), channel)},
          {"config", channel == Channel::world ? Value::list({remoteTime()}) : configRow(channel)}};
}

template <Channel channel>
struct Codes {
  Codes(const char* send, const char* page, const char* latest)
      : handlers{{send, {answerRows<channel, true>}},
                 {page, {answerRows<channel, false>}},
                 {latest, {answerLatest<channel>}}} {}

  Registered<Handler> handlers[3];
};

// The codes follow no common rule, as the cross-server send code shows, so they are spelled out in
// the order send, page, latest.
const Codes<Channel::server> serverCodes{"0001_CT", "0002_CT", "0003_CT"};
const Codes<Channel::crossServer> crossServerCodes{"170101", "0010_CT", "0011_CT"};
const Codes<Channel::alliance> allianceCodes{"0006_CT", "0007_CT", "0008_CT"};
const Codes<Channel::world> worldCodes{"0501_CT", "0502_CT", "0503_CT"};
const Codes<Channel::activity> activityCodes{"0201_CT", "0202_CT", "0203_CT"};
const Codes<Channel::team> teamCodes{"0301_CT", "0302_CT", "0303_CT"};
const Codes<Channel::coalition> coalitionCodes{"0401_CT", "0402_CT", "0403_CT"};
const Codes<Channel::lotus> lotusCodes{"0701_CT", "0702_CT", "0703_CT"};

Value listBlack(Call& call) {
  return {{"info", blackList(call.account)}, {"config", Value::list({maxBlackNum})}};
}

Value block(Call& call) {
  // The result code of addBlack is wrapped in a list of one, since info is a row here.
  return {{"info", Value::list({addBlack(call.account, call["targetUserID"], call["targetNickName"])})}};
}

Value unblock(Call& call) {
  removeBlack(call.account, call["targetUserID"]);
  return {};
}

Value takeReport(Call&) { return {}; }
// The text is not translated; it comes back behind a mark that shows the request was answered.
Value translate(Call& call) { return {{"translate", "（译）" + call["translateText"].text()}}; }

const Registered<Handler> handlers[] = {{"0114_CT", {listBlack}},
                                        {"0112_CT", {block}},
                                        {"0113_CT", {unblock}},
                                        {"0004_CT", {takeReport}},
                                        {"010100_Tran", {translate}}};

}  // namespace
}  // namespace server::chatRooms
