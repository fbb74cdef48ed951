/*
 * Drives the chat box and its full screen through scripted taps, waits and server replies, and
 * checks what is shown, what is sent and what the message catalogue holds. Tests build a box in
 * the hall, open its screen, then act through short scripts that run on a virtual clock. Most of
 * them run over both transports, with the expected request code chosen by the transport in use;
 * those that depend on pushes or reconnecting run on the long connection alone. Player data,
 * channel switches and the catalogue are shared state, so a step often relies on what an earlier
 * one left there.
 */
#include "cUI/button.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "gamelib/widgets/translation.hpp"
#include "model/honors.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/time/appClock.hpp"
#include "scene/shared/chat/chatTest.hpp"
#include "scene/shared/chat/host.hpp"
#include "server/chat/rooms.hpp"
#include "server/script.hpp"

using namespace chat;

namespace {

// The number picks the channel to open on: in the tests below 1 leads to the server chat, 2 to the
// alliance, 3 to the cross-server chat and 4 to the world.
ChatOptions general(int cType) { return {.cType = cType, .isActive = Mode::general}; }

class ChatScreen : public ChatTest {
 protected:
  // The list is looked up anew on each call, so a caller gets the one of the screen now open and
  // not one that has been removed.
  static ScrollView list() { return find("_scroll").as<ScrollView>(); }
  // This is the catalogue's own list and not a copy. A test may overwrite it, and a reference kept
  // from it sees later changes.
  static chat::Messages& held(chat::Channel channel) { return chat::catalogue().messages({channel}); }
  static std::vector<std::string> ages() {
    std::vector<std::string> ages;
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.tag == "_txtTime") ages.push_back(sight.node.text());
    }
    return ages;
  }

  // History loads only when the list is dragged down from its start, hence the jump first. The
  // drag covers 400, which is enough to load; the first test shows that 290 is not.
  void pull() {
    list().jumpTo({});
    walk("drag 375 400 375 800 hold\nwait 600");
  }

  // The seconds between the next requests of that code.
  std::vector<int> waitsBetween(const std::string& code, size_t count) {
    // The log is cleared before each wait, so that a request already counted cannot end the next
    // one. A wait is measured on the virtual clock and rounded to seconds. If nothing comes within
    // 31 seconds, just above the longest expected wait of 30, the result stays short and the
    // caller's comparison fails instead of hanging.
    std::vector<int> waits;
    auto& received = server::script().received;
    for (Millis last = appClock::now(); waits.size() < count; last = appClock::now()) {
      received.clear();
      const auto isAsked = [&] {
        return std::ranges::any_of(received, [&](const Value& request) { return request["cmd"] == code; });
      };
      if (!drive::waitUntil(isAsked, 31s)) break;
      waits.push_back(static_cast<int>(std::lround((appClock::now() - last) / 1s)));
    }
    return waits;
  }

  // The activity and small type are those that the contest box joins, so the message lands in its
  // room. The final wait gives the row time to be added and the list time to scroll.
  void push(int64_t userID, const std::string& text) {
    const Value message{{"ChatID", 103}, {"ActivityType", 9},  {"SmallType", 401}, {"UserID", userID},
                        {"AreaType", 1}, {"NickName", "某人"}, {"Message", text}};
    walk("push G2C_ChatMessageResponse " + Value{{"info", Value::list({message})}}.toJson());
    walk("wait 600");
  }
};
INSTANTIATE_TEST_SUITE_P(Transports, ChatScreen, testing::Bool());

// Runs only with the long connection, for behaviour that polling does not have: pushes, expulsion
// and reconnecting.
class PushedChat : public ChatScreen {};
INSTANTIATE_TEST_SUITE_P(LongConnection, PushedChat, testing::Values(true));

}  // namespace

// Follows one visit from start to end: the closed box, the opened screen, a sent message, paging
// back to the oldest message, and the return to the box.
TEST_P(ChatScreen, ReadsSendsPagesBackAndCloses) {
  build(contest);
  walk("expect sent " + either("IChat_GetFirstActivity", "0203_CT"));
  // Read from the closed box before the tap, so that it can be compared with the last message held
  // once the screen has loaded its page.
  const std::string newest = find("_txtMessage").text();
  shoot("box");
  walk("tap _chatBox\nwait 1700\nexpect text \"近来发现大量不法人员\"\nexpect text \"0/40\"");
  walk(either(R"(expect sent IChat_JoinChannel {"ChatType": 103, "ActivityType": 9, "SmallType": 401}
                 expect sent IChat_GetActivity {"MsgType": 0, "RankType": 401})",
              R"(expect sent 0202_CT {"msgType": 0, "rankType": 401}
                 expect not sent IChat_JoinChannel)"));
  EXPECT_EQ(held(chat::Channel::activity).back().text, newest);

  say("诸位<text size=90>好</text>");
  walk("expect sent " + either("IChat_SendActivity", "0201_CT") + "\nexpect text \"0/40\"");
  // Markup typed by a player must be shown as plain text. It must also appear once only, although
  // the sender may get the message both as an answer and from the room.
  EXPECT_EQ(timesShown("诸位<text size=90>好</text>"), 1);
  // The first page brings ten messages, and the sent one makes eleven.
  EXPECT_EQ(held(chat::Channel::activity).size(), 11u);
  shoot("activity");

  list().jumpTo({});
  // A drag of 290 falls short of loading history, so no notice about it may appear.
  walk("drag 375 400 375 690 hold\nwait 600\nexpect no text \"历史消息\"");
  const std::string onTop = held(chat::Channel::activity).front().text;
  pull();
  walk("expect text \"成功获取历史消息！\"");
  // The row that was on top before the pull must still be there once: the older page may not
  // overlap the one already held.
  EXPECT_EQ(timesShown(onTop), 1);
  while (!drive::showsText("无历史消息！") && !HasFailure()) pull();
  // The end of the history has been reached by now. With the log cleared, another pull must answer
  // from what the client knows and not ask the long-connection server again.
  server::script().received.clear();
  walk("wait 1500");
  pull();
  walk("expect text \"无历史消息！\"\nexpect not sent IChat_GetActivity");

  walk("back\nwait 300\nexpect no text \"发送\"\nexpect text \"诸位<text size=90>好</text>\"");
  // Only the long connection joins a channel, so only there is one left on closing.
  if (isLong()) walk("expect sent IChat_ExitChannel");
}

TEST_P(ChatScreen, AQuietPolledChannelIsAskedEverMoreSeldom) {
  open(general(4));
  const std::string code = either("IChat_GetPlatform", "0502_CT");
  // While nothing new arrives, the wait starts at 5 seconds, repeats once, then grows by 5 up to a
  // ceiling of 30, where it stays.
  EXPECT_EQ(waitsBetween(code, 8), (std::vector{5, 5, 10, 15, 20, 25, 30, 30}));
  // Both catalogues are cleared because the test runs on either transport. The messages that come
  // next then count as new, which brings the pace back. The effect is delayed: two more waits of
  // 30 pass before one of 5.
  gReq::chatCatalogue().forget({chat::Channel::world});
  gReqLong::chatCatalogue().forget({chat::Channel::world});
  EXPECT_EQ(waitsBetween(code, 3), (std::vector{30, 30, 5}));
}

// Each send costs one horn of its channel, prop 129 for cross-server and 2027 for world. The
// player data and the label on screen must agree on the 9 that are left.
TEST_P(ChatScreen, HornsArePaidAndCounted) {
  open(general(3));
  walk(R"(expect text "*跨服聊天需消耗跨服喇叭x1")");
  say("跨服问好");
  walk("expect player props.129 9");
  EXPECT_EQ(find("_txtCrossHorns").text(), "9");
  shoot("cross");
  walk("tap \"世界聊天\"\nwait 100\nexpect text \"*世界聊天需消耗世界号角x1\"");
  say("世界问好");
  walk("expect player props.2027 9\nexpect text \"世界问好\"\nexpect text \"江南\"");
  EXPECT_EQ(find("_txtWorldHorns").text(), "9");
  walk("tap btnTranslate 2\nwait 50\nexpect sent 010100_Tran");
  shoot("world");

  // The cross-server ticker turns to the channel read last, and opens there.
  walk("tap btnClose\nwait 900\nexpect text \"世界问好\"\nexpect text \"（京畿-1区）\"");
  shoot("ticker");
  walk("tap _chatBox\nwait 300\nexpect text \"拥有世界号角数量\"");
}

// A screen opened later shows the translation in place of the text; the row's age stays as it was built.
TEST_P(ChatScreen, AWorldMessageKeepsItsTranslation) {
  open(general(3));
  walk(R"(tap "世界聊天"
          wait 100)");
  // Taken before the clock moves, so that rows rebuilt by the translation would show a different
  // age and fail the comparison below.
  const std::vector<std::string> agesBefore = ages();
  walk(R"(clock +7200
          reply 010100_Tran {"translate": "Greetings to the world"}
          tap btnTranslate 2
          wait 50
          expect text "Greetings to the world")");
  EXPECT_EQ(ages(), agesBefore);
  walk("tap btnClose\nwait 900\ntap _chatBox\nwait 300");
  walk(R"(expect text "Greetings to the world")");
  // The record outlives the screen, so it is emptied to keep this translation out of later tests.
  gUI::chatTranRecord().clear();
}

TEST_P(ChatScreen, ARefusedMessageStaysInTheInput) {
  // The order of the cases matters, since values set on the player stay. The last two rely on the
  // office level 12 of the third, and the last also on the vip level 3 of the fourth, to get past
  // the level checks and reach the check of the horns.
  const struct {
    const char *tab, *player, *toast;
  } cases[] = {{"本服聊天", R"({"officeLV": 1})", "发言条件：官品达到正九品"},
               {"跨服聊天", R"({"officeLV": 4})", "发言条件：官品达到从七品"},
               {"世界聊天", R"({"officeLV": 12, "vipLV": 2})", "发言条件：官品达到从六品，vip等级达到vip3"},
               {"跨服聊天", R"({"vipLV": 3})", "道具不足！"},
               {"世界聊天", "{}", "道具异常！"}};
  open(general(2));
  // A horn that is owned but used up and a horn with no entry at all are different refusals: the
  // first reads "道具不足！", the second "道具异常！".
  userModel::data().props.at(129).number = 0;
  userModel::data().props.erase(2027);
  for (const auto& [tab, player, toast] : cases) {
    SCOPED_TRACE(toast);
    walk(concat("set player ", player, "\ntap \"", tab, "\"\nwait 1200"));
    server::script().received.clear();
    say("你好");
    walk(concat("expect text \"", toast, "\"\nexpect text \"2/40\""));
    // The client refuses by itself. Nothing may reach the server, and the two characters remain in
    // the input, as the count 2/40 shows.
    EXPECT_TRUE(server::script().received.empty());
  }
  // With vip back at 2, the world tab is left and entered again, so that its hint is drawn for the
  // new level.
  walk("set player {\"vipLV\": 2}\ntap \"本服聊天\"\ntap \"世界聊天\"\nwait 50");
  walk(R"(expect text "*官品达到从六品,vip等级达到vip3即可发言")");
}

TEST_P(ChatScreen, CoachesAndFiltersInvitations) {
  open(general(2));
  const int limit = userModel::data().coachLimit;
  EXPECT_EQ(find("_txtLeft").text(), concat(limit, "/", limit));
  // An invitation carries a tag in its text, which must not be visible to the reader.
  walk("expect sent 180300\nexpect no text \"cjg\"");
  shoot("alliance");
  walk(R"(tap _btnCoach
          expect sent 270106 {"userID": 20001}
          expect text "已辅导"
          expect player alreadyCoach 1)");
  // The label counts what is left, so one coaching takes it from limit/limit to one less.
  EXPECT_EQ(find("_txtLeft").text(), concat(limit - 1, "/", limit));
  // The check box hides the invitations when tapped and brings them back on the second tap, with
  // the coached one still marked. Moving the clock on by 43200 makes the client ask for 010102,
  // after which the invitation is open to coaching again.
  walk(R"(tap _checkCoach
          expect no text "恳请盟友"
          tap _checkCoach
          expect text "已辅导"
          expect no tag _btnCoach
          tap _btnSummary
          wait 300
          expect text "辅导邀请"
          back
          wait 300
          clock +43200
          wait 1100
          expect sent 010102
          expect no text "已辅导"
          expect text "恳请盟友")");
}

TEST_P(ChatScreen, ReportsBlocksAndReleasesASender) {
  open(general(1));
  // A copy and not a reference, because blocking the sender takes the message out of the list
  // while the test still needs its id and name.
  const chat::Message last = held(chat::Channel::server).back();
  // The place to tap is worked out from the last row, as its height on screen depends on the rows
  // above it.
  const std::string tapSender =
      concat("tap 375 ", list().children().back()["_rectTap"].localToContent().y, "\nwait 50\n");
  walk(tapSender + concat("expect text \"编号：", last.userID, "\""));
  shoot("card");
  walk(R"(tap "举报"
          wait 50
          expect text "举报成功！"
          tap "举报"
          wait 50
          expect text "已举报，请等待客服处理！"
          tap _btnBanChat
          wait 1500
          expect no text "综合势力")");
  // The block is kept in storage under the player's own id, so it belongs to this player.
  EXPECT_EQ(storageData::getChatBan()[userModel::data().userID][1][1], last.userID);

  // The tab is tapped first, so that the channel is loaded under the present block list before its
  // messages are counted.
  const auto isHeardIn = [&](const char* tab, chat::Channel channel) {
    walk(concat("tap \"", tab, "\"\nwait 100"));
    return std::ranges::count(held(channel), last.userID, &chat::Message::userID) > 0;
  };
  // A block made in the server chat leaves the sender audible in the alliance chat, and silences
  // him only where it was made.
  EXPECT_TRUE(isHeardIn("联盟聊天", chat::Channel::alliance));
  EXPECT_FALSE(isHeardIn("本服聊天", chat::Channel::server));
  walk(
      concat("tap \"黑名单\"\nwait 300\nexpect text \"屏蔽人数：1/5\"\nexpect text \"", last.nickName, "\""));
  shoot("blackList");
  // The visit to the alliance tab comes before the last check, so that the server tab is entered
  // anew once the list is empty.
  walk("tap _btnClear\nwait 50\nexpect text \"屏蔽人数：0/5\"\nback\nwait 300\ntap \"联盟聊天\"");
  EXPECT_TRUE(isHeardIn("本服聊天", chat::Channel::server));
}

TEST_P(ChatScreen, OffersTheTabsThatThePlayerMayUse) {
  // Player settings carry over from case to case. The last case has the options of the fifth but
  // loses its alliance tab, because the seventh set the alliance id to 0. In the seventh the
  // alliance chat is asked for but not offered, and the cross-server chat opens in its place.
  const struct {
    ChatOptions options;
    const char *player, *tabs, *opened;
  } cases[] = {
      {{.cType = 2, .activityType = 9, .activeType = 405, .teamID = 3}, "{}", "活动聊天队伍聊天", "队伍聊天"},
      {{.activityType = 9, .activeType = 427, .teamID = 1}, "{}", "活动聊天阵营聊天", "活动聊天"},
      {{.activityType = 9, .activeType = 427}, "{}", "活动聊天", "活动聊天"},
      {{.activityType = 16, .activeType = 1, .teamID = 7}, "{}", "队伍聊天", "队伍聊天"},
      {{.cType = 2, .isActive = Mode::mixed, .cType2 = 2}, "{}", "活动聊天联盟聊天", "联盟聊天"},
      {general(4), R"({"isOpenCrossChat": 0})", "本服聊天联盟聊天世界聊天", "世界聊天"},
      {general(2), R"({"isOpenCrossChat": 1, "alliance": {"allianceID": 0}})", "本服聊天跨服聊天世界聊天",
       "跨服聊天"},
      {{.cType = 2, .isActive = Mode::mixed, .cType2 = 2}, "{}", "活动聊天", "活动聊天"}};
  for (const auto& [options, player, tabs, opened] : cases) {
    walk(concat("set player ", player));
    build(options);
    box.chatScreen();
    walk("wait 300");
    std::string offered, checked;
    for (const Node tab : find("_gTabs").children()) {
      offered += tab["btnName"].text();
      // The button of the open tab is disabled. Names are joined, so a second disabled tab would
      // fail the comparison as surely as none.
      if (!tab["btn"].as<cui::Button>().isEnabled()) checked += tab["btnName"].text();
    }
    EXPECT_EQ(offered, tabs);
    EXPECT_EQ(checked, opened);
    // The hall is emptied so that the next lookup cannot find the tabs of this case.
    hall.removeChildren();
  }
}

TEST_P(ChatScreen, ASwitchedOffChannelGivesAnEmptyBox) {
  userModel::data().isOpenAreaChat = Switch::absent;
  userModel::data().isOpenChat = Switch::off;
  // With these switches the contest, the server chat and a mixed box without a second channel have
  // nothing to show. Asking for the screen must then open nothing.
  for (const ChatOptions& options : {contest, general(1), ChatOptions{.isActive = Mode::mixed}}) {
    build(options);
    box.chatScreen();
    EXPECT_EQ(box.numChildren(), 0);
    walk("expect no text \"发送\"");
  }
  // The alliance as second channel is not touched by these switches, so the box is drawn. Its
  // narrow text length forces the message to be cut and to end in dots.
  build({.isActive = Mode::mixed, .cType2 = 2, .activeType = 409, .textLen = 300});
  EXPECT_TRUE(find("_txtMessage").text().ends_with("..."));
  EXPECT_TRUE(find("_txtName").text().ends_with("区）："));
}

TEST_P(ChatScreen, TheJoinFlagTravelsUnseen) {
  open({.activityType = 9, .activeType = 424, .isJoin = false});
  // The flag takes one character of the usual 40, so the player is left with 39.
  walk("expect text \"0/39\"");
  say("旁观");
  // A player who has not joined sends "0" before the text. It travels to the server but is cut off
  // again before the box shows the message.
  walk("expect sent " +
       either(R"(IChat_SendActivity {"MsgContent": "0旁观"})", R"(0201_CT {"msgContent": "0旁观"})"));
  walk("back\nwait 300");
  EXPECT_EQ(find("_txtMessage").text(), "旁观");
  // The reset must drop the messages held for the activity, or they would appear in the next one.
  resetKuafu();
  EXPECT_TRUE(held(chat::Channel::activity).empty());
}

TEST_P(ChatScreen, AGroupHasItsOwnTab) {
  // The options are given by position: 4 comes back as the AreaID of the requests below, and 6 as
  // their TeamID and UnionID.
  UnionChatOptions options{hall, 1, 4, 6, "青龙军·开封", 410, 9, 2};
  unionChat(options);
  walk("wait 600\ntap _chatBox\nwait 300\nexpect text \"【青龙军·洛阳】\"\ntap \"联军聊天\"\nwait 100");
  walk(either(R"(expect sent IChat_JoinChannel {"ChatType": 106, "TeamID": 6, "TeamAreaType": 2, "AreaID": 4}
                 expect sent IChat_GetUnion {"ChatType": 2, "MsgType": 1, "UnionID": 6})",
              R"(expect sent 0402_CT {"chatType": 2, "msgType": 1, "unionID": 6})"));
  say("集合");
  walk("expect text \"【青龙军·开封】集合\"");
  shoot("coalition");
  walk("tap \"黑名单\"\nwait 300\ntap \"一键清除\"\nexpect sent 0113_CT\nback\nwait 300\nback\nwait 300");
  // The box shows the bare text, while the row in the screen has the group's name in front.
  EXPECT_EQ(find("_txtMessage").text(), "集合");

  hall.removeChildren();
  options.chatSysType = ChatSysType::lotus;
  options.cType = 2;
  unionChat(options);
  walk("tap _chatBox\nwait 300\nexpect text \"阵营聊天\"\nexpect text \"【东路军】\"");
  shoot("lotus");
  hall.removeChildren();
  // Without a group there is no group tab. The options still ask for the second tab, so nothing
  // can be sent until the activity tab is tapped.
  options.unionID = 0;
  unionChat(options);
  walk(R"(tap _chatBox
          wait 300
          expect no text "阵营聊天"
          expect no text "发送"
          tap "活动聊天"
          wait 100
          expect text "发送")");
}

TEST_P(ChatScreen, ABanquetsHostAgreesToAnApplication) {
  // A host that plays the server's part: it remembers who was accepted, counts the calls the chat
  // makes to it, and draws the panel again when told to.
  struct Banquet : Host {
    bool isGuoLvBanquest() const override { return true; }
    bool isAreaFlag() const override { return true; }
    bool isRoomBoss() const override { return true; }
    // The state of a seat follows from the last accepted applicant, so a row drawn again after the
    // acceptance changes from open to accepted.
    SeatStat setSeatStat(int64_t userID, int64_t) const override {
      return userID == seated ? SeatStat::accepted : SeatStat::open;
    }
    // The applicant is recorded before done is called, because the chat asks for the seat's state
    // again when it redraws.
    void reqApplyManage(const chat::Message& application, Callback done) override {
      seated = application.userID;
      done();
    }
    void refreshDesks() override { ++deskRefreshes; }
    void createPlayerInfo(const PlayerProfile& guest, int64_t) override { shownGuest = guest.userID; }
    void refreshChat() override {
      ++chatRefreshes;
      box.banquetChatScreen();
    }

    ChatBox box;
    int64_t seated = 0, shownGuest = 0;
    int deskRefreshes = 0, chatRefreshes = 0;
  };
  const auto banquet = std::make_shared<Banquet>();
  build({.activityType = 9, .activeType = 508, .teamID = 7, .host = banquet});
  // The host keeps a handle to the same box, hidden, as it needs it to redraw the panel.
  banquet->box = box.setVisible(false);
  banquet->refreshChat();
  walk("wait 50\nexpect text \"区):久仰大名，恳请入席共饮。\"\nexpect no text \"bgyygb\"");
  server::script().received.clear();
  // A banquet offers no block list, and must not ask the server for one either.
  walk("tap 375 1200\nwait 300\nexpect no text \"黑名单\"\nexpect not sent " +
       either("IChat_GetBlackList", "0114_CT"));
  shoot("banquet");
  walk("tap _btnAgree\nwait 50\nexpect text \"已同意\"\nexpect no tag _btnAgree\ntap _rectTap 3\nwait 50");
  // One acceptance refreshes the desks once.
  EXPECT_EQ(banquet->deskRefreshes, 1);
  EXPECT_GT(banquet->shownGuest, 0);
  shoot("accepted");
  // The check box leaves out the applications that are already accepted.
  walk("tap _checkApply\nexpect no text \"已同意\"");
  say("<text size=90>请</text>");
  // Closing the screen goes back to the panel, which still listens to the room, so the channel
  // must not be left.
  walk("back\nwait 400\nexpect not sent IChat_ExitChannel\nexpect no text \"久仰大名\"");
  walk("expect text \":<text size=90>请</text>\"");
  shoot("panel");
  hall.removeChildren();
  banquet->refreshChat();
  rebuildPanelList();

  // The next event's chat is not the banquet's.
  const int refreshes = banquet->chatRefreshes;
  open(contest);
  walk("back\nwait 400");
  EXPECT_EQ(banquet->chatRefreshes, refreshes);
}

// Once its screen has closed and its hall has gone, nothing the chat leaves behind keeps the banquet.
TEST_P(ChatScreen, ABanquetsHostGoesWithItsHall) {
  auto banquet = std::make_shared<Host>();
  // Only a weak pointer stays with the test, and the shared one is moved into the options.
  // Whatever still holds the host at the end must then be part of the chat.
  const std::weak_ptr<Host> held = banquet;
  build({.activityType = 9, .activeType = 508, .teamID = 7, .host = std::move(banquet)});
  box.chatScreen();
  walk("wait 300\nexpect text \"发送\"\nback\nwait 400");
  hall.removeChildren();
  // Gives work that was put off while the hall was cleared the time to finish and let go of the
  // host.
  walk("wait 50");
  EXPECT_TRUE(held.expired());
}

TEST_P(ChatScreen, FailuresAndLateAnswersLeaveItUsable) {
  open({.activityType = 9, .activeType = 405, .teamID = 3});
  // The tabs are tapped with no time between them, so the answers arrive after their tab may have
  // been left. The team must still end up with its ten messages, neither doubled nor mixed with
  // the activity's.
  for (const char* label : {"队伍聊天", "活动聊天", "队伍聊天"}) {
    for (const Node tab : find("_gTabs").children()) {
      if (tab["btnName"].text() == label) drive::tapAt(tab.localToContent());
    }
  }
  walk("wait 200");
  EXPECT_EQ(held(chat::Channel::team).size(), 10u);

  // The next team request is refused. The pull that meets the refusal must not block the later
  // one, which has to succeed.
  walk("reply " + either("IChat_GetTeam", "0302_CT") + R"( {"stat": -1})");
  pull();
  walk("wait 5000");
  // The notice is confirmed only if it appeared, as not each way of failing shows one.
  if (drive::showsText("确定")) walk("tap \"确定\"\nwait 300");
  pull();
  walk("expect text \"成功获取历史消息！\"");

  list().jumpTo({});
  // The hall goes while the pull is under way, so its answer finds no screen. The wait lets it
  // arrive before the next screen opens.
  walk("drag 375 400 375 800 hold");
  hall.removeChildren();
  walk("wait 6000");
  open(general(2));
  walk("monkey 150 7");
}

TEST_P(PushedChat, FollowsOnlyForAReaderAtTheEndAndClosesOnExpulsion) {
  open(contest);
  push(5, "第一条");
  walk("expect text \"第一条\"");
  // Places the list 101 away from its end, far enough for the reader to count as reading older
  // messages.
  list().jumpTo({0, list().endPosition().y + 101});
  const Point reading = list().getContentPosition();
  push(5, "第二条");
  EXPECT_EQ(list().getContentPosition(), reading);
  // The player's own message brings the list to its end even from there, unlike one from another
  // sender.
  push(userModel::data().userID, "第三条");
  EXPECT_EQ(list().getContentPosition(), list().endPosition());

  // Status 101 puts the player out. The screen closes once the notice is confirmed, while the box
  // beneath keeps the last message.
  walk(R"(push 18300 {"Status": 101}
          wait 300
          tap "确定"
          wait 600
          expect no text "发送"
          expect text "第三条")");
}

TEST_P(PushedChat, PollsWhenTheConnectionCouldNotBeOpened) {
  runtimeData::data().canLongConnect = false;
  open(general(2));
  // Polling comes every 5 seconds at first, so a wait of 5300 is enough for the scripted state to
  // be noticed.
  walk(R"(expect sent 0007_CT {"msgType": 1}
          reply 0007_CT {"sessionState": 0}
          wait 5300
          expect text "你已不在该联盟"
          tap "确定"
          wait 300
          expect no text "发送")");
}

TEST_P(PushedChat, CatchesUpAfterAReconnect) {
  open(contest);
  walk("expect sent IChat_JoinChannel\nexpect sent IChat_GetActivity\nnet down\nwait 100");
  // Sent while the client is offline, so no push can deliver it. It can only come from the request
  // made after the reconnect, where the client also has to join the channel again.
  server::chatRooms::send({chat::Channel::activity, {{"RankType", 401}, {"MsgContent", "断线时所言"}}},
                          server::account("other"));
  walk(R"(expect no text "断线时所言"
          net up
          await text "断线时所言"
          expect sent IChat_GetActivity {"MsgType": 0}
          expect sent IChat_JoinChannel {"ChatType": 103})");
}

TEST_P(PushedChat, TheAllianceTabBesideAnActivityHearsItsPushes) {
  open({.isActive = Mode::mixed, .cType2 = 2, .activityType = 9, .activeType = 409});
  walk("tap \"联盟聊天\"\nwait 100");
  say("盟友可在");
  // The sender could be given the message by the answer and by the push, and must see it once.
  EXPECT_EQ(timesShown("盟友可在"), 1);
}

TEST_P(PushedChat, ShowsEachMessageOnceHoweverItComes) {
  open(contest);
  const size_t rows = list().numChildren();
  push(5, "只此一条");
  push(5, "只此一条");
  // The same message pushed twice adds a single row.
  EXPECT_EQ(list().numChildren(), rows + 1);

  // The answer to a send arrives, but its push does not.
  walk(
      R"(reply IChat_SendActivity {"info": [{"UserID": 5, "Message": "推送丢了", "SendTime": "2099-01-01 00:00:00"}]})");
  say("推送丢了");
  walk("net down\nwait 100\nnet up\nawait text \"推送丢了\"");
  // One row for the pushed message and one for the sent one: fetching the messages again after the
  // reconnect must not add it a second time.
  EXPECT_EQ(list().numChildren(), rows + 2);
}

TEST_P(ChatScreen, ABanquetsPanelLeavesNewMessagesToItsOpenScreen) {
  build({.activityType = 26, .activeType = 1, .teamID = 7});
  box.banquetChatScreen();
  walk("wait 1000\ntap 375 1200\nwait 300");
  server::chatRooms::send({chat::Channel::team, {{"RankType", 1}, {"TeamID", 7}, {"MsgContent", "来迟了"}}},
                          server::account("other"));
  // Longer than the first polling wait of 5 seconds, so the message has arrived on either
  // transport. The panel and the screen are both open then, and only the screen may draw it.
  walk("wait 6000");
  EXPECT_EQ(timesShown("来迟了"), 1);
}

TEST_P(ChatScreen, DrawsEveryTitleAndSurvivesStrangeSenders) {
  open(general(1));
  chat::Messages& messages = held(chat::Channel::server);
  // Replaces the list with a sender whose title, office, figure and frame lie outside what the
  // tables hold, followed by one sender for each known title.
  messages = {{.honorID = 99999, .officeLV = -3, .figureID = -1, .fashionID = 7, .chatFrameID = -5}};
  for (const int honorID : userModel::getAllHonorProps()) {
    messages.push_back({.userID = honorID,
                        .nickName = "封号大人",
                        .honorID = honorID,
                        .officeLV = 12,
                        .figureID = 1,
                        .text = "有礼"});
  }
  rebuildScreenList();
  // A strange sender still gets a row; none is skipped.
  EXPECT_EQ(list().numChildren(), messages.size());
  list().jumpTo({});
  shoot("titles");
}
