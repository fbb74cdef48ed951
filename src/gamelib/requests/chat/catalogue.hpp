#pragma once

#include <map>
#include <memory>
#include <optional>

#include "gamelib/requests/chat/message.hpp"
#include "util/fn.hpp"
#include "util/millis.hpp"

namespace chat {

// A channel and, where it has several rooms, which of them.
struct Room {
  Channel channel = Channel::server;
  int64_t rankType = 0;  // the activity's small type
  int64_t activityType = 0;
  // Coalition and lotus: 1 the activity's tab, 2 the group's. Server: 1 fills the cross-server list.
  int chatType = 0;
  int64_t teamID = 0;  // of the team, coalition or camp
  std::string teamName;
  int64_t teamAreaType = 0;
  int64_t areaID = 0;
};

enum class MsgType { newer = 0, older = 1 };

struct Paging {
  MsgType msgType = MsgType::newer;
  bool isAsyn = false;
  // Alliance chat only: ask from the newest whatever is held, and answer an empty page with the whole list.
  bool outShowType = false;
  bool isGetNew = false;
};

struct Draft {
  std::string msgContext;  // already escaped
  std::string attachData;  // activity chat only
};

struct Report {
  Message message;
  std::optional<int64_t> platformID;  // the own line by default
};

struct Settings {
  Millis chatTime = 5s;     // between polls
  Millis addChatTime = 5s;  // added after each empty one
  // What it takes to speak: anywhere, across servers, to the world.
  int chatOffice = 0, areaChatOffice = 0, lineChatOffice = 1, lineChatVipLv = 0;
  bool isOpenfanyi = false;   // world messages offer a translation
  int64_t localTimeZone = 0;  // seconds to add to a world message's send time
  bool isMathTimeSup = false;
};

struct BlackEntry {
  int64_t userID = 0;
  std::string nickName;

  static BlackEntry from(const Value& row) { return {row[1].integer(), row[2].text()}; }
};

enum class BanState { added = 0, listFull = 1, alreadyListed = 2 };

// The chat's requests and what they have fetched. There are two, alike but for the way they travel:
// `gReq::chatCatalogue()` and `gReqLong::chatCatalogue()`. A failed request calls nobody back.
class Catalogue {
 public:
  using PageHandler = Fn<void(const Messages& page)>;
  using LatestHandler = Fn<void(const std::optional<Message>& latest)>;

  virtual ~Catalogue() = default;

  void reqGetChat(const Room& room, const Paging& paging, PageHandler onPage = {});
  // The page holds all that is new, the sent message too. Over the long connection only the server and world
  // channels call back: elsewhere the message arrives as a push. `onPaid` runs once a channel's prop is
  // taken.
  void reqSendChat(const Room& room, const Draft& draft, PageHandler onPage = {}, Callback onPaid = {});
  // The one line for the ticker. That of the server channel also loads the player's own block list.
  void reqHistoryChat(const Room& room, LatestHandler onLatest);

  void reqGetBlackList(Callback done);
  void reqAddBlackList(const BlackEntry& target, Callback done);
  // User id 0 stands for everyone.
  void reqDeleteBlackList(const BlackEntry& target, Callback done);
  void reqReport(const Report& report, Callback done);

  // Oldest first.
  Messages& messages(const Room& room) { return *listOf(room); }
  // Starts a new list; answers still under way go to the old one.
  void forget(const Room& room) { listOf(room) = std::make_shared<Messages>(); }
  void keepPushed(const Room& room, Messages pushed);
  // Forgets the activity and team chats.
  void resetKuafu();

  Settings settings;
  std::vector<BlackEntry> chatBlackList;
  int maxBlackNum = 5;
  BanState isBanState = BanState::added;

 protected:
  // An answer, read out of either form.
  struct Answer {
    Messages page;
    std::optional<Message> latest;
    Value config;  // by the names of the long connection
    std::optional<std::string> remoteTime;
  };
  using AnswerHandler = Fn<void(const Answer&)>;
  enum class Errand { getBlackList, addBlack, removeBlack };

  virtual void askPage(const Room& room, const Paging& paging, const std::string& loadTime,
                       AnswerHandler onAnswer) = 0;
  virtual void askSend(const Room& room, const Draft& draft, const std::string& loadTime,
                       AnswerHandler onAnswer) = 0;
  virtual void askLatest(const Room& room, const std::string& loadTime, AnswerHandler onAnswer) = 0;
  // Gives the answer as it came.
  virtual void askBlackList(Errand errand, const BlackEntry& target, Fn<void(const Value&)> onAnswer) = 0;
  virtual void askReport(const Message& message, int64_t platformID, Callback onAccepted) = 0;
  virtual bool isSendPushed(Channel channel) const = 0;

 private:
  // Server chat pages by what was received, not by what the block list let through.
  struct Cursor {
    bool isFirstPage = true;
    std::string oldestReceived;
    std::optional<std::string> lastRetried;
  };

  using List = std::shared_ptr<Messages>;

  List& listOf(const Room& room);
  std::string pagingKey(const Room& room, const Paging& paging);
  void takePage(const Room& room, Messages& held, const Paging& paging, const Answer& answer,
                const PageHandler& onPage);
  bool needsOlderPage(MsgType msgType, const Messages& received, const Messages& shown);
  void chatConfigMapping(const Value& config, Channel channel);
  std::optional<Message> takeLatest(Channel channel, const Answer& answer);

  std::map<Channel, List> lists_;
  List lotusCampList_;
  Cursor cursor_;
  std::optional<Millis> lastReportTime_;
};

// The chat goes over the long connection while that is switched on and could be opened; else it polls.
bool isLongChat();
// The catalogue of the way the chat goes.
Catalogue& catalogue();

// Team messages sent before this time are dropped, in both catalogues.
int64_t& createTeamTime();

// The player's own block list, which the chat panel extends.
bool isBlackListOn();
// Reads the device's lists and filters by the player's own, once in a run.
void loadBanList();
Messages cleanChatList(Messages messages);
bool isReported(const Message& message);

}  // namespace chat
