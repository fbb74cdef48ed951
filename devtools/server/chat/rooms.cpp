/*
 * Keeps the chat rooms in shared state and the black lists in the accounts. A room is found by
 * channel, ranktype and group, and is filled with made-up gossip when it is first asked for.
 * Sending builds a record from the request and the account, takes payment where the channel has a
 * price, stamps and stores the record, pushes it to the listening peers and answers with a page.
 * Paging compares send times as text, so it depends on Room::add keeping them in rising order.
 */
#include "server/chat/rooms.hpp"

#include <algorithm>
#include <map>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/peer.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace server::chatRooms {
namespace {

constexpr size_t pageSize = 10;
constexpr int64_t secondsBetweenOldMessages = 7 * timelib::minute;

class Room {
 public:
  // A send time is also the paging key, so its fraction counts the messages of one second.
  const Value& add(Value message, int64_t time) {
    // A second that repeats, or a clock that steps back, keeps the last time and raises the count.
    // Times 100, 100, 99, 101 are stored as 100 with fractions 0, 1 and 2, then 101 with fraction
    // 0.
    sameSecond_ = time > lastTime_ ? 0 : sameSecond_ + 1;
    lastTime_ = std::max(lastTime_, time);
    // The leading 1 is added and cut off again to keep the zeros: count 12 becomes 1000012 and
    // then 000012. The fixed width makes text order match number order for counts below a million.
    const std::string fraction = concat(1'000'000 + sameSecond_).substr(1);
    // The reference points into the vector and holds until the next add.
    return messages.emplace_back(message.set("SendTime", timelib::formatStamp(lastTime_) + "." + fraction));
  }

  std::vector<Value> messages;

 private:
  int64_t lastTime_ = 0;
  int sameSecond_ = 0;
};

// A map does not move its entries, so a Room reference stays valid while other rooms are created.
struct Rooms {
  std::map<std::string, Room> byKey;
};

struct BlackList {
  Value rows = Value::list();
};

// Coalition and lotus have a common tab, chattype 1, which belongs to no group; their other tabs
// are separate for each group, as team rooms are.
bool isOfGroup(const Query& query) {
  const bool hasTabs = query.channel == Channel::coalition || query.channel == Channel::lotus;
  return query.channel == Channel::team || (hasTabs && query.fields["chattype"] != 1);
}

int64_t groupOf(const Query& query) {
  if (query.channel == Channel::alliance) return query.fields["allianceid"].integer();
  // The group id may come as teamid or as unionid; teamid is tried first.
  return isOfGroup(query) ? query.fields["teamid"].integer(query.fields["unionid"].integer()) : 0;
}

int chatIdOf(const Query& query) {
  switch (query.channel) {
    case Channel::server: return 101;
    case Channel::alliance: return 102;
    case Channel::crossServer: return 104;
    case Channel::world: return 105;
    // Activity rooms and the common tabs of coalition and lotus share 103, so listensTo must also
    // compare the ranktype to tell activities apart.
    default: return isOfGroup(query) ? 106 : 103;
  }
}

// Gives a line of gossip what is special to its room. `age` is 1 for the newest.
void dress(Value& message, const Query& query, int age) {
  constexpr int64_t joinFlagTypes[] = {415, 424, 240, 241, 242, 243}, banquetTypes[] = {1, 508};
  // This is also the first stranger of the member list in players.cpp, who has asked to be coached
  // there, so the two ids must stay equal.
  constexpr int64_t invitingAlly = 20001;
  const int64_t type = query.fields["ranktype"].integer();
  const bool isOdd = age % 2 == 1;
  if (query.channel == Channel::alliance && age == 2) {
    message.merge({{"UserID", invitingAlly},
                   {"NickName", playerName(invitingAlly)},
                   {"Message", concat("门客正在藏经阁苦读，恳请盟友前来辅导！[cjg:", invitingAlly, "]")}});
  } else if (query.channel == Channel::team && age == 2 && tablelib::contains(banquetTypes, type)) {
    message.set("Message", "久仰大名，恳请入席共饮。bgyygb");
  } else if (query.channel == Channel::world && isOdd) {
    message.set("PlatformID", 2);
  } else if (query.channel == Channel::activity) {
    message.set("AttachData", isOdd ? "1" : "2");
    if (tablelib::contains(joinFlagTypes, type))
      message.set("Message", concat(age % 3 ? 1 : 0, message["Message"]));
  } else if (query.channel == Channel::coalition && age % 3 != 0) {
    // Ages divisible by 3 keep the line name "0" from fillWithGossip: age 1 gets the first name,
    // age 2 the second, age 3 neither.
    message.set("LineName", isOdd ? "青龙军·洛阳" : "白虎军·长安");
  } else if (query.channel == Channel::lotus && age % 3 != 0) {
    message.set("LineName", isOdd ? "东路军" : "西路军");
  }
}

// Others have been talking for a while; each channel begins at a different line of their gossip.
void fillWithGossip(Room& room, const Query& query) {
  const Channel channel = query.channel;
  const Value &speakers = table("chatSpeakers"), &lines = table("chatLines");
  const bool isAtHome = channel == Channel::server || channel == Channel::alliance;
  const int offset = 5 * static_cast<int>(channel);
  for (int at = 0; at < lines.size(); ++at) {
    // Table rows count from 1, hence the + 1 after the remainder. The offset shifts speakers and
    // lines alike.
    Value message = speakers[(at + offset) % speakers.size() + 1];
    message.merge(
        {{"Message", lines[(at + offset) % lines.size() + 1]}, {"LineName", "0"}, {"PlatformID", 1}});
    if (isAtHome) message.set("AreaType", 1);
    // This must follow the merge, because dress replaces some of the fields just set. The last
    // line has age 1.
    dress(message, query, lines.size() - at);
    // Lines are added from oldest to newest, as add needs rising times. With 12 lines the first is
    // 84 minutes old and the last 7.
    room.add(message, now() - (lines.size() - at) * secondsBetweenOldMessages);
  }
}

Room& roomOf(const Query& query) {
  // The slashes keep neighbouring numbers apart, so ranktype 1 with group 12 does not meet
  // ranktype 11 with group 2.
  const std::string key =
      concat(static_cast<int>(query.channel), "/", query.fields["ranktype"].integer(), "/", groupOf(query));
  const auto [entry, isNew] = state<Rooms>().byKey.try_emplace(key);
  if (isNew) fillWithGossip(entry->second, query);
  return entry->second;
}

Value messageOf(const Query& query, const Account& sender) {
  const Value& sent = query.fields;
  // The sender's id comes from the account, while the name and most other cells are taken as the
  // request gives them. The message text may arrive under either of two field names.
  return {{"UserID", sender.userID},
          {"NickName", sent["nickname"]},
          {"AreaType", sent["areatype"]},
          {"PlatformID", 1},
          {"LineName", sent["teamname"].text(sent["unionname"].text("0"))},
          {"HonorId", sent["honorid"]},
          {"VipLv", sent["viplv"]},
          {"OfficeLv", sent["officelv"].integer(sender.values.contains(playerValue::officeLV)
                                                    ? sender.values.at(playerValue::officeLV)
                                                    : 0)},
          {"FigureId", sent["figureid"].integer(1)},
          {"FashionId", sent["fashionid"]},
          {"ChatFrameID", sent["chatframeid"]},
          {"AllianceJob", sent["job"]},
          {"Message", sent["msgcontent"].text(sent["msgcontext"].text())},
          {"AttachData", sent["attachdata"]}};
}

bool listensTo(const Peer& peer, const Query& query) {
  const Value& joined = peer.channel;
  if (!peer.account || joined["ChatType"] != chatIdOf(query)) return false;
  // The alliance is read from the account and not from the join message, so a peer whose alliance
  // changes follows the new one without joining again.
  if (query.channel == Channel::alliance) return peer.account->allianceID == groupOf(query);
  if (isOfGroup(query) && joined["TeamID"] != groupOf(query)) return false;
  return !query.fields.has("ranktype") || joined["SmallType"] == query.fields["ranktype"];
}

// The world channel is polled.
void push(const Query& query, Value message) {
  if (query.channel == Channel::world) return;
  const bool isOfActivity = query.fields.has("ranktype");
  for (const auto& peer : peers()) {
    if (!listensTo(*peer, query)) continue;
    // The merge overwrites the same four fields for each listener, because ActivityType comes from
    // that peer's own join message. The sender's peer gets the push too if it listens.
    message.merge({{"ChatID", chatIdOf(query)},
                   {"ActivityType", isOfActivity ? peer->channel["ActivityType"] : Value(0)},
                   {"SmallType", query.fields["ranktype"].integer()},
                   {"TeamID", groupOf(query)}});
    peer->push("G2C_ChatMessageResponse", {{"info", Value::list({message})}});
  }
}

}  // namespace

// Lookups in the fields must use lower case, as UserID is stored as userid. The cast to unsigned
// char is needed because tolower is undefined for negative values.
Query::Query(Channel channel, const Value& request) : channel(channel) {
  for (const auto& [key, value] : request.fields()) {
    std::string name = key.text();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    fields.set(name, value);
  }
}

// Without a loadtime this gives the newest ten messages, with msgtype 1 the ten just before that
// time, and otherwise whatever came after it. Of 25 messages the first page holds 16 to 25, and
// paging back from 16 gives 6 to 15.
Value page(const Query& query) {
  const std::string key = query.fields["loadtime"].text();
  const bool isOlder = query.fields["msgtype"] == 1;
  std::vector<Value> found;
  for (const Value& message : roomOf(query).messages) {
    const std::string sent = message["SendTime"].text();
    if (key.empty() || (isOlder ? sent < key : sent > key)) found.push_back(message);
  }
  // Cutting from the front keeps the messages nearest to the key. Newer messages are not cut,
  // since a reader who goes on from the last one would miss those dropped.
  if ((isOlder || key.empty()) && found.size() > pageSize) found.erase(found.begin(), found.end() - pageSize);
  return Value::listOf(found);
}

Value latest(const Query& query) {
  const auto& messages = roomOf(query).messages;
  return messages.empty() ? Value() : messages.back();
}

Value send(const Query& query, Account& sender) {
  constexpr int crossServerHorn = 129, worldHorn = 2027;
  const Value message = messageOf(query, sender);
  // Refusing comes before payment, so an empty message costs nothing.
  if (message["Message"] == "") refuse("发言内容不能为空");
  if (query.channel == Channel::crossServer) sender.pay(Award::prop(crossServerHorn));
  if (query.channel == Channel::world) sender.pay(Award::prop(worldHorn));
  // The message is stored before the page is read, so that the answer can include it.
  push(query, roomOf(query).add(message, now()));
  return page(query);
}

Value config() {
  return {{"clientRefresh", 5000},    {"clientRefreshAddend", 5000}, {"LimitOfficeLv", 2},
          {"CrossChat_OfficalLV", 5}, {"TranslateType", 1},          {"WorldOfficeLimit", 7},
          {"WorldVipLimit", 3}};
}

// Without a fraction this text sorts before the messages of the same second, so as a loadtime it
// still lets them through as newer.
std::string remoteTime() { return timelib::formatStamp(now()); }

Value& blackList(Account& owner) { return owner.of<BlackList>().rows; }

int addBlack(Account& owner, const Value& userID, const Value& nickName) {
  Value& rows = blackList(owner);
  // The search comes before the size test, so someone already listed gets 2 even when the list is
  // full.
  if (std::ranges::any_of(rows, [&](const Value& row) { return row[1] == userID; })) return 2;
  if (rows.size() >= maxBlackNum) return 1;
  rows.push(Value::list({userID, nickName}));
  return 0;
}

void removeBlack(Account& owner, const Value& userID) {
  Value& rows = blackList(owner);
  // Walking backwards keeps the positions still to be visited unchanged when a row is erased. User
  // id 0 removes all rows.
  for (int position = rows.size(); position >= 1; --position) {
    if (userID == 0 || rows[position][1] == userID) rows.erase(position);
  }
}

}  // namespace server::chatRooms
