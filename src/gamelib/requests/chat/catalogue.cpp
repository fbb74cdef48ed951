/*
 * Holds the message lists of the chat channels and turns answers into pages for the caller.
 * Requests are keyed by pagingKey from what is already held, and pages and sent messages come back
 * through merge, which filters and stores them. In the server channel a cursor also follows the
 * oldest message received, so that takePage can reach further back when the block list leaves a
 * page empty. Lists are shared pointers, so an answer still has its list if the catalogue has
 * moved on to another.
 */
#include "gamelib/requests/chat/catalogue.hpp"

#include <algorithm>

#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/requests/chat/channels.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace chat {
namespace {

struct Team {
  int64_t createTime = 0;
};

bool isBlocked(const Message& message) {
  const PlayerData& player = userModel::data();
  // Without an entry under the player's own id nobody counts as blocked, whatever tMyBanList
  // holds.
  return player.tChatBanList.has(player.userID) && player.tMyBanList.contains(message.userID);
}

bool predatesTeam(const Message& message) {
  return timelib::stringToNum(message.sendTime) < createTeamTime();
}

bool hidesLatest(Channel channel, const Message& message) {
  switch (rulesOf(channel).tickerFilter) {
    case TickerFilter::always: return isBlocked(message);
    case TickerFilter::whileListIsOn: return isBlackListOn() && isBlocked(message);
    default: return false;
  }
}

// A sent message comes twice: in the answer, and as a push or with a poll that was under way.
void append(Messages& held, Messages& page) {
  // Duplicates are erased from the page itself, so after the call the caller's page has only what
  // was new. Messages are compared with the held list, not with each other.
  std::erase_if(page, [&held](const Message& message) {
    return std::ranges::find(held, message.identity(), &Message::identity) != held.end();
  });
  held.insert(held.end(), page.begin(), page.end());
}

// Gives what was added.
Messages merge(Messages& held, Channel channel, MsgType msgType, Messages page) {
  // Blocked messages go before the page is stored, so the ends of the held list may not be the
  // ends of what was received; pagingKey has to allow for that.
  if (isBlackListOn() && channel != Channel::alliance) page = cleanChatList(std::move(page));
  // An older page goes in front and a newer one behind, which keeps the list in order of time.
  // Only the newer one is checked for duplicates.
  msgType == MsgType::older ? void(held.insert(held.begin(), page.begin(), page.end())) : append(held, page);
  if (channel == Channel::team) {
    std::erase_if(held, predatesTeam);
    std::erase_if(page, predatesTeam);
  }
  return page;
}

void payForMessage(int propID) {
  // The prop is taken as an award of -1 before the log entry is put together, so the entry reads
  // the number held after that.
  userModel::award({Award::prop(propID, -1)});
  const Prop* prop = userModel::prop(propID);
  logServerUtil::logPropSpent({propID, prop ? prop->name : "", userModel::propNumber(propID), 1, "跨服聊天"});
}

}  // namespace

bool isLongChat() {
  const auto& run = runtimeData::data();
  return run.longConnect.isOpen && run.canLongConnect && run.existProto;
}

// The choice is made anew on each call, so a reference kept across a change of connection would
// point to the other catalogue.
Catalogue& catalogue() { return isLongChat() ? gReqLong::chatCatalogue() : gReq::chatCatalogue(); }

int64_t& createTeamTime() { return state<Team>().createTime; }
bool isBlackListOn() { return userModel::data().isOpenBlackList.isOn(); }

void loadBanList() {
  PlayerData& player = userModel::data();
  // The flag is set as it is tested, so the stored list is read once and later calls return at
  // once.
  if (std::exchange(player.isHadGetList, true)) return;
  player.tChatBanList = storageData::getChatBan();
  player.tMyBanList.clear();
  for (const auto& [userID, nickName] : player.tChatBanList[player.userID].rows<BlackEntry>()) {
    player.tMyBanList[userID] = nickName;
  }
}

Messages cleanChatList(Messages messages) {
  std::erase_if(messages, isBlocked);
  return messages;
}

Catalogue::List& Catalogue::listOf(const Room& room) {
  // A server room of chat type 1 uses the cross-server list, and a lotus room of another type than
  // 1 uses the camp list. The list is created on first use, so the result is never null.
  const Channel channel =
      room.channel == Channel::server && room.chatType == 1 ? Channel::crossServer : room.channel;
  List& list = channel == Channel::lotus && room.chatType != 1 ? lotusCampList_ : lists_[channel];
  if (!list) list = std::make_shared<Messages>();
  return list;
}

void Catalogue::keepPushed(const Room& room, Messages pushed) { append(messages(room), pushed); }

void Catalogue::resetKuafu() {
  for (const Channel channel : {Channel::activity, Channel::team}) forget({channel});
}

void Catalogue::reqGetChat(const Room& room, const Paging& paging, PageHandler onPage) {
  // An empty list means that the server channel starts afresh, so the cursor must forget how far
  // back it had gone.
  if (room.channel == Channel::server && paging.msgType == MsgType::newer && messages(room).empty())
    cursor_ = {};
  // The list is captured when the request goes out, so the answer is merged into that one even if
  // the room has a new list by then.
  askPage(room, paging, pagingKey(room, paging), [=, this, list = listOf(room)](const Answer& answer) {
    takePage(room, *list, paging, answer, onPage);
  });
}

void Catalogue::reqSendChat(const Room& room, const Draft& draft, PageHandler onPage, Callback onPaid) {
  askSend(room, draft, pagingKey(room, {}), [=, this, list = listOf(room)](const Answer& answer) {
    const Messages page = merge(*list, room.channel, MsgType::newer, answer.page);
    // The prop is paid when the answer arrives, not when the message is sent, and only in channels
    // that ask for one.
    if (const int propID = rulesOf(room.channel).propPerMessage) {
      chatConfigMapping(answer.config, room.channel);
      payForMessage(propID);
      onPaid();
    }
    if (room.channel == Channel::server || room.channel == Channel::alliance) sdk::submitExtraData(-1);
    // Where the server pushes sent messages back, the push delivers this one, and calling onPage
    // too would report it twice.
    if (!isSendPushed(room.channel)) onPage(page);
  });
}

void Catalogue::reqHistoryChat(const Room& room, LatestHandler onLatest) {
  askLatest(room, pagingKey(room, {}),
            [=, this](const Answer& answer) { onLatest(takeLatest(room.channel, answer)); });
}

std::string Catalogue::pagingKey(const Room& room, const Paging& paging) {
  const bool isOlder = paging.msgType == MsgType::older;
  // With the block list on, the oldest held message can be newer than the oldest one received.
  // Paging from it would fetch the same blocked messages again, so the cursor's time is used.
  if (room.channel == Channel::server && isOlder && isBlackListOn()) return cursor_.oldestReceived;
  const Messages& held = messages(room);
  if (held.empty() || (room.channel == Channel::alliance && paging.outShowType)) return "";
  // This relies on the list being in order of time, oldest in front.
  return (isOlder ? held.front() : held.back()).sendTime;
}

void Catalogue::takePage(const Room& room, Messages& held, const Paging& paging, const Answer& answer,
                         const PageHandler& onPage) {
  const Messages page = merge(held, room.channel, paging.msgType, answer.page);
  Value config = answer.config;
  if (room.channel == Channel::server && config.isTable()) {
    // A page of this channel knows nothing of the others' settings.
    config.erase("CrossChat_OfficalLV");
    config.erase("TranslateType");
  }
  if (rulesOf(room.channel).pageHasSettings) chatConfigMapping(config, room.channel);

  // An answer for a list that has since been replaced must not move the cursor. needsOlderPage
  // changes the cursor when called, so it has to stay last in the condition.
  const bool isCurrent = &held == &messages(room);
  if (room.channel == Channel::server && isCurrent && needsOlderPage(paging.msgType, answer.page, page)) {
    return reqGetChat(room, {.msgType = MsgType::older}, onPage);
  }
  // An alliance request for new messages that brings none is answered with a copy of the whole
  // list instead of an empty page.
  const bool wantsWholeList = room.channel == Channel::alliance && paging.isGetNew && page.empty();
  onPage(wantsWholeList ? Messages(held) : page);
}

// A page that the block list has emptied leads on to the one before it, for as long as the cursor moves.
bool Catalogue::needsOlderPage(MsgType msgType, const Messages& received, const Messages& shown) {
  // The first-page mark is cleared before any return, so it is used up even while the block list
  // is off.
  const bool isFirstPage = std::exchange(cursor_.isFirstPage, false), isOlder = msgType == MsgType::older;
  if (!isBlackListOn()) return false;
  // Older pages move the mark back; a newer page sets it only if there is none yet.
  if (!received.empty() && (isOlder || cursor_.oldestReceived.empty()))
    cursor_.oldestReceived = received.front().sendTime;
  if (!shown.empty() || !(isFirstPage || isOlder)) return false;
  // If a first page from 10:00 on is all blocked, 10:00 differs from the empty lastRetried and an
  // older page is asked for. If that one reaches 9:40 and is all blocked too, the search goes on.
  // An empty answer then leaves the mark at 9:40, equal to lastRetried, and it stops.
  return std::exchange(cursor_.lastRetried, cursor_.oldestReceived) != cursor_.oldestReceived;
}

void Catalogue::chatConfigMapping(const Value& config, Channel channel) {
  // The present setting is the fallback, so a name absent from the configuration leaves it
  // unchanged.
  const auto take = [&config](const char* name, int& setting) { setting = config[name].asInt(setting); };
  settings.chatTime = Millis(config["clientRefresh"].number(settings.chatTime.count()));
  settings.addChatTime = Millis(config["clientRefreshAddend"].number(settings.addChatTime.count()));
  // The world channel shares the two refresh times above but has limits of its own; returning here
  // keeps it from touching the others' settings.
  if (channel == Channel::world) {
    take("WorldOfficeLimit", settings.lineChatOffice);
    take("WorldVipLimit", settings.lineChatVipLv);
    return;
  }
  take("LimitOfficeLv", settings.chatOffice);
  take("CrossChat_OfficalLV", settings.areaChatOffice);
  settings.isOpenfanyi = config["TranslateType"].flag(settings.isOpenfanyi);
}

std::optional<Message> Catalogue::takeLatest(Channel channel, const Answer& answer) {
  if (channel == Channel::server) {
    chatConfigMapping(answer.config, channel);
    // The ban list has to be loaded before hidesLatest consults it below.
    if (isBlackListOn()) loadBanList();
  }
  if (channel == Channel::world && answer.remoteTime) {
    // An empty remote time leaves the zone as it was, yet isMathTimeSup is set either way.
    if (!answer.remoteTime->empty()) settings.localTimeZone = timelib::initSuptime(*answer.remoteTime);
    settings.isMathTimeSup = true;
  }
  const std::optional<Message>& latest = answer.latest;
  if (!latest || latest->userID <= 0 || hidesLatest(channel, *latest)) return std::nullopt;
  if (channel == Channel::team && timelib::stringToNum(latest->sendTime) <= createTeamTime())
    return std::nullopt;
  return latest;
}

}  // namespace chat
