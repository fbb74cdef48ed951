/*
 * Tests chat requests over two transports, short requests and the long connection, chosen by
 * longConnect.isOpen. What has to hold for both runs twice through a bool parameter; the remaining
 * tests cover row layouts and routing for the one, and joining groups and admitting pushes for the
 * other. The helpers turn callbacks into return values by letting the script wait. The catalogue
 * keeps the messages of a room between calls, so the order of paging and sending decides what a
 * later page returns.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "drive/headless.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "gamelib/requests/zombieSiege.hpp"
#include "model/userModel.hpp"
#include "proto/longConnect.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

using namespace chat;
using gReqLong::GroupType;

class Chat : public GameTest {
 protected:
  explicit Chat(bool isLong) {
    walk("login");
    runtimeData::data().longConnect.isOpen = isLong;
  }

  Messages page(const Room& room, const Paging& paging = {}) {
    // The placeholder tells a callback that never ran from an empty page. As the callback writes
    // to this local, the reply has to come within the wait below.
    Messages got{{.text = "no callback"}};
    catalogue().reqGetChat(room, paging, [&](const Messages& page) { got = page; });
    walk("wait 50");
    return got;
  }

  std::optional<Message> latest(const Room& room) {
    // An empty optional is a valid answer, meaning no message to show, so the start value has to
    // be something else.
    std::optional<Message> got = Message{.text = "no callback"};
    catalogue().reqHistoryChat(room, [&](const std::optional<Message>& message) { got = message; });
    walk("wait 50");
    return got;
  }

  void say(const Room& room, const std::string& text) {
    // The text is escaped on the way out; reading the message back yields the original characters.
    catalogue().reqSendChat(room, {numlib::escape(text)});
    walk("wait 50");
  }

  // Stores the bans under the current user and switches the black list on. The flag is cleared
  // before a request is made, so that the list just stored takes effect.
  void block(const std::vector<int64_t>& userIDs) {
    Value rows;
    for (const int64_t userID : userIDs) rows.push(Value::list({userID, "某人"}));
    storageData::saveChatBan({{userModel::data().userID, rows}});
    walk(R"(set player {"isOpenBlackList": 1})");
    userModel::data().isHadGetList = false;
    latest({});
  }

  // Blocking these seven leaves nothing to show in the server channel, while the cross-server
  // channel still has a message.
  const std::vector<int64_t> everySpeaker{880101, 880102, 880103, 880104, 880105, 880106, 880107};
};

class EitherChat : public Chat, public testing::WithParamInterface<bool> {
 protected:
  EitherChat() : Chat(GetParam()) {}
};
// Each test runs with false, the short requests, and with true, the long connection.
INSTANTIATE_TEST_SUITE_P(Transports, EitherChat, testing::Bool());

TEST_P(EitherChat, EveryChannelPagesAndSends) {
  walk("grant [[2, 129, 0, 1], [2, 2027, 0, 1]]");
  // This differs from the 5s expected at the end, which proves that the replies overwrite the
  // setting.
  catalogue().settings.chatTime = 1s;
  // Sending may use up either of the two props, so their sum is compared. Over the eight channels
  // it falls by 2.
  const int64_t horns = userModel::propNumber(129) + userModel::propNumber(2027);
  // The angle brackets and the escape-like "^26;" have to survive sending and reading back
  // unchanged.
  const std::string text = "<大人> ^26; 安好";
  for (int channel = 0; channel < 8; ++channel) {
    SCOPED_TRACE(channel);
    const Room room{.channel = Channel(channel), .rankType = 3, .chatType = channel > 0 ? 2 : 0, .teamID = 8};
    // The newest page is fetched first, then the one before it. A plain request after that finds
    // nothing new and returns an empty page.
    const Messages newest = page(room), older = page(room, {.msgType = MsgType::older});
    EXPECT_TRUE(page(room).empty());
    say(room, text);
    page(room);
    const Messages& held = catalogue().messages(room);
    // Ten older messages, ten newest and the one just sent make 21, kept from old to new: 0 to 9
    // are the older page, 10 to 19 the newest, and 20 is the own message.
    ASSERT_EQ(held.size(), 21u);
    EXPECT_EQ(held[0].sendTime, older[0].sendTime);
    EXPECT_LT(held[9].sendTime, newest[0].sendTime);
    EXPECT_EQ(held[20].text, text);
    EXPECT_EQ(held[20].nickName, "沈云舟");
    if (room.channel != Channel::alliance) EXPECT_EQ(latest(room).value().text, text);
  }
  EXPECT_EQ(userModel::propNumber(129) + userModel::propNumber(2027), horns - 2);
  const Settings& settings = catalogue().settings;
  EXPECT_EQ(settings.chatTime, 5s);
  EXPECT_EQ((std::array{settings.chatOffice, settings.areaChatOffice, settings.lineChatOffice,
                        settings.lineChatVipLv}),
            (std::array{2, 5, 7, 3}));
  EXPECT_TRUE(settings.isMathTimeSup && settings.isOpenfanyi);
}

TEST_P(EitherChat, BlockedPagesLeadOnToOlderOnes) {
  const Room server, alliance{.channel = Channel::alliance};
  block(everySpeaker);
  EXPECT_FALSE(latest(server));
  EXPECT_TRUE(latest({.channel = Channel::crossServer}));
  // The alliance page still holds ten messages, since bans do not filter that channel. Asking with
  // isGetNew returns ten again instead of only what came since.
  EXPECT_EQ(page(alliance).size(), 10u);
  EXPECT_EQ(page(alliance, {.isGetNew = true}).size(), 10u);

  // The record is cleared so that only the requests caused by the next page are counted.
  server::script().received.clear();
  EXPECT_TRUE(page(server).empty());
  // Ten, ten and four messages, and the page that no longer moves the cursor.
  EXPECT_EQ(server::script().received.size(), 4u);
}

TEST_P(EitherChat, TeamChatBeginsWithTheTeam) {
  const Room team{.channel = Channel::team, .rankType = 1, .teamID = 5};
  // The team is a minute old. Messages from before that moment are hidden, so the room looks empty
  // until somebody speaks.
  createTeamTime() = timelib::getCurTime() - 60;
  EXPECT_FALSE(latest(team));
  EXPECT_TRUE(page(team).empty());
  say(team, "开队");
  EXPECT_EQ(catalogue().messages(team).size(), 1u);
  EXPECT_TRUE(latest(team));
  catalogue().resetKuafu();
  EXPECT_TRUE(catalogue().messages(team).empty());
}

TEST_P(EitherChat, TheBlackListFillsAndEmpties) {
  Catalogue& requests = catalogue();
  const auto add = [&](int64_t userID) {
    requests.reqAddBlackList({userID, "某人"}, {});
    // The list is fetched after each attempt, since maxBlackNum and chatBlackList are checked
    // afterwards as well.
    requests.reqGetBlackList({});
    walk("wait 100");
    return requests.isBanState;
  };
  requests.maxBlackNum = 0;
  for (int userID = 1; userID <= 5; ++userID) EXPECT_EQ(add(userID), BanState::added);
  // User 2 is reported as listed although the list is full, so that check comes before the limit.
  // User 6 then meets the limit of 5.
  EXPECT_EQ(add(2), BanState::alreadyListed);
  EXPECT_EQ(add(6), BanState::listFull);
  EXPECT_EQ(requests.maxBlackNum, 5);
  requests.reqDeleteBlackList({2}, {});
  walk("wait 50");
  // With user 2 gone the list reads 1, 3, 4, 5, which puts 3 at index 1.
  EXPECT_EQ(requests.chatBlackList.at(1).userID, 3);
  // An empty list of IDs clears everyone.
  requests.reqDeleteBlackList({}, {});
  walk("wait 50");
  EXPECT_TRUE(requests.chatBlackList.empty());
}

TEST_P(EitherChat, ReportsCoolDown) {
  const Messages messages = page({});
  // The second report follows 200 ms after the first and falls into the one-minute pause. It is
  // refused and its message stays unmarked, so it can be reported once the pause is over.
  for (const Message& message : {messages[0], messages[1]}) {
    catalogue().reqReport({message}, {});
    walk("wait 200");
  }
  walk("expect text \"每1分钟可举报一次！\"");
  EXPECT_TRUE(isReported(messages[0]));
  EXPECT_FALSE(isReported(messages[1]));
  walk("wait 60000");
  catalogue().reqReport({messages[1]}, {});
  walk("wait 50");
  EXPECT_TRUE(isReported(messages[1]));
}

class ShortChat : public Chat {
 protected:
  ShortChat() : Chat(false) {}
};

TEST_F(ShortChat, ReadsTheFourRowLayouts) {
  // Each cell holds its own position, so the printed numbers tell which cell a field was read
  // from. Cell 8 is the platform in the world channel but the line name in the lotus channel, and
  // the alliance layout starts with the area and reads the user ID from cell 3.
  const Value row = Value::fromJson("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]");
  const auto cells = [&](Channel channel) {
    const Message m = Message::fromRow(row, channel);
    return concat(m.userID, " ", m.nickName, " ", m.areaType, " ", m.text, " ", m.sendTime, " ", m.vipLV, " ",
                  m.honorID, " ", m.figureID, " ", m.officeLV, " ", m.fashionID, " ", m.chatFrameID, " ",
                  m.platformID, "|", m.lineName, "|", m.allianceJob, "|", m.attachData);
  };
  EXPECT_EQ(cells(Channel::activity), "1 2 3 4 5 6 7 8 9 10 11 0||0|12");
  EXPECT_EQ(cells(Channel::world), "1 2 3 4 5 6 7 9 10 11 12 8||0|");
  EXPECT_EQ(cells(Channel::lotus), "1 2 3 4 5 6 7 9 10 11 12 0|8|0|");
  EXPECT_EQ(cells(Channel::alliance), "3 4 1 5 6 7 8 10 11 12 13 0||9|");
}

TEST_F(ShortChat, RoutesByAreaAllianceAndBanquet) {
  userModel::data().myArea = 77;
  say({.channel = Channel::coalition, .rankType = 4, .chatType = 2, .teamID = 6, .teamName = "北盟"}, "好");
  walk(
      R"(expect sent 0401_CT {"areaType": 77, "unionID": 6, "unionName": "北盟", "msgContent": "好", "vipLv": 6, "loadTime": ""})");

  std::string banquetCode;
  // A team page with rankType 508 goes to this hook, which records the command and answers
  // nothing.
  gReq::chatHooks().banquetCall = [&](const gNet::Request& request) { banquetCode = request.cmd; };
  page({.channel = Channel::team, .rankType = 508, .activityType = 9});
  EXPECT_EQ(banquetCode, "0302_CT");

  bool isClosed = false;
  // A session state of 0 means the player has left the alliance: the page callback does not run, a
  // notice appears, and confirming it calls the closing function given here.
  gReq::setGroupChat(newGroup(), [&] { isClosed = true; });
  walk(R"(reply 0007_CT {"sessionState": 0, "info": []})");
  EXPECT_EQ(page({.channel = Channel::alliance}).at(0).text, "no callback");
  walk("await text \"你已不在该联盟\"\nwait 500\ntap \"确定\"\nwait 500");
  EXPECT_TRUE(isClosed);
}

TEST_F(ShortChat, NothingIsSubscribedWithoutTheConnection) {
  gReqLong::reqJoinGroup({GroupType::server});
  // Without the connection the join is dropped and its callback must not run.
  gReqLong::reqJoinZombieMap({}, [] { ADD_FAILURE(); });
  walk("wait 50\nexpect not sent IChat_JoinChannel\nexpect not sent IDeadRising_JoinGroupWall");
}

class LongChat : public Chat {
 protected:
  LongChat() : Chat(true) {}
};

TEST_F(LongChat, HearsTheJoinedChannelAlsoAfterAReconnect) {
  Messages heard;
  longConnect::IChat_PublishAreaFunc(stage(),
                                     [&](const Value& push) { heard = push["info"].rows<Message>(); });
  gReqLong::reqJoinGroup({.groupType = GroupType::activity, .ActivityType = 9, .SmallType = 2});
  // The join is expected once before the cut and again after the reconnect, although the test asks
  // for it only once.
  walk("wait 50\nexpect sent IChat_JoinChannel\nnet down\nwait 100\nnet up\nwait 32000");
  walk(R"(expect sent IChat_JoinChannel {"ChatType": 103, "ActivityType": 9, "SmallType": 2})");
  catalogue().reqSendChat({.channel = Channel::activity, .rankType = 2, .activityType = 9}, {"到"},
                          [] { ADD_FAILURE(); });
  walk("wait 50");
  EXPECT_EQ(heard.at(0).text, "到");

  gReqLong::reqQuitGroup();
  walk("wait 50\nexpect sent IChat_ExitChannel");
  // No group is joined any more, so a second quit sends nothing.
  gReqLong::reqQuitGroup();
  walk("wait 50\nexpect not sent IChat_ExitChannel");
}

TEST_F(LongChat, AdmitsPushesByChannelTeamAndSender) {
  block({4});
  // Joins the group first, because admission is judged against the group currently joined.
  const auto admitsIn = [&](GroupType group, const Message& message) {
    gReqLong::reqJoinGroup({.groupType = group, .TeamID = 5});
    walk("wait 50");
    return gReqLong::admits(message);
  };
  EXPECT_FALSE(gReqLong::admits({}));
  // User 4 is banned, yet the alliance admits him while the server channel does not. User 3 is
  // refused for an activity type that does not fit the server group, and for team 6 when team 5 is
  // joined.
  EXPECT_TRUE(admitsIn(GroupType::alliance, {.userID = 4, .chatID = 102}));
  EXPECT_FALSE(admitsIn(GroupType::server, {.userID = 4, .chatID = 101}));
  EXPECT_FALSE(admitsIn(GroupType::server, {.userID = 3, .chatID = 101, .activityType = 1}));
  EXPECT_FALSE(admitsIn(GroupType::team, {.userID = 3, .chatID = 106, .teamID = 6}));
  EXPECT_TRUE(admitsIn(GroupType::team, {.userID = 3, .chatID = 106, .teamID = 5}));
}

TEST_F(LongChat, LooksPlayersUpAndFollowsZombies) {
  std::string name;
  bool isJoined = false;
  gReqLong::reqUserInfo({880101}, [&](const Value& card) { name = card["NickName"].text(); });
  // With an area given, the lookup goes out as IChat_PlayerInfo instead of S_ViewPlayerInfo.
  gReqLong::reqUserInfo({880102, 99}, {});
  gReqLong::reqJoinZombieFight({.AreaID = 2, .GroupID = 7}, 31, [&] { isJoined = true; });
  walk(R"(wait 200
    expect sent S_ViewPlayerInfo {"UserID": 880101}
    expect sent IChat_PlayerInfo {"AreaType": 99}
    expect sent IDeadRising_IntoFight {"AreaID": 2, "GroupID": 7, "NpcID": 31})");
  EXPECT_EQ(name, "顾长风");
  EXPECT_TRUE(isJoined);
}
