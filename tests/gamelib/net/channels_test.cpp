/*
 * Tests the two ways to the server, the queued requests of gNet and the long connection, under
 * damaged answers, refusals and lost links. Replies collects what was acknowledged, so its size
 * tells an answered request from one that was dropped or ended in a dialog. The in-process server
 * records what it receives and can be taken down and up by script, and the waits then step through
 * the retry and keep-alive times. Requests in gNet's queue go one after another, while
 * asynchronous ones pass it.
 */
#include "data/runtimeData.hpp"
#include "drive/screen.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/net/gNetLong.hpp"
#include "gamelib/net/netModule.hpp"
#include "model/userModel.hpp"
#include "platform/time/appClock.hpp"
#include "proto/longConnect.hpp"
#include "sdks/nativeBridge.hpp"
#include "server/peer.hpp"
#include "server/script.hpp"

#include "support/gameTest.hpp"

namespace {

// Each answer carries a session and an hmVer, so a test can see whether they were stored. A refuse
// field turns the answer into a refusal.
Value echo(server::Call& call) {
  if (call.fields.has("refuse")) server::refuse("第一行#第二行");
  return {{"heard", call.fields}, {"session", "s-" + call.code}, {"hmVer", 8}};
}

const Registered<server::Handler> handlers[] = {{"000900", {echo}}, {"000901_GC", {echo}}};

class FixedTransport final : public http::Transport {
 public:
  explicit FixedTransport(http::Response response) : response_(std::move(response)) {}

 private:
  // Holds the handler until the next poll, so an answer does not arrive inside the send that asked
  // for it.
  void send(http::Request, http::Handler onDone) override { waiting_.push_back(onDone); }
  void poll() override {
    // The list is emptied before the handlers run, so one that sends again adds to a new list and
    // not to the one being walked.
    for (const http::Handler& onDone : std::exchange(waiting_, {})) onDone(response_);
  }

  http::Response response_;
  std::vector<http::Handler> waiting_;
};

class Channels : public GameTest {
 protected:
  void call(const char* code, const Value& fields = {}) {
    gNet::call(code, fields, [this](const Value& reply) { replies.push(reply); });
  }

  static void connect() {
    runtimeData::data().longConnect = {"127.0.0.1", 1, true};
    longConnect::Start();
  }

  void keepAlive() {
    gNetLong::call(
        {.protoName = "KeepProxyAlive", .ackFunc = [this](const Value& reply) { replies.push(reply); }});
  }

  Value replies;
};

TEST_F(Channels, TheFirstSuffixPicksTheAddress) {
  auto& runtime = runtimeData::data();
  runtime.areaUrlData = {{"url", "area"}, {"chatUrl", "chat"}};
  // With no areaRankUrl set yet, a _GC code falls back to the area address; once it is set, the
  // same code goes to the event address.
  EXPECT_EQ(netModule::addressOf("180100_GC"), "area");
  runtime.areaRankUrl = "event";
  // Where two suffixes follow, as in 180100_GC_N, the first decides. A lone _N does not change the
  // address.
  const std::pair<const char*, const char*> cases[] = {{"010106", "area"},     {"020100_N", "area"},
                                                       {"180100_GC", "event"}, {"180100_GC_N", "event"},
                                                       {"070100_RC", "event"}, {"0002_CT", "chat"}};
  for (const auto& [code, address] : cases) EXPECT_EQ(netModule::addressOf(code), address) << code;
}

TEST_F(Channels, DamagedAnswersAreToldApart) {
  nativeBridge::installCipher();
  // Each answer breaks in its own way: a length of nine announced for four bytes, a stray line
  // end, a failing status, and a body that passes those checks but does not yield data.
  const std::pair<http::Response, const char*> cases[] = {
      {{.status = 200, .headers = {{"content-length", "9"}}, .body = "AAAA"}, "网络异常请重试！"},
      {{.status = 200, .body = "AAAA\n"}, "网络问题请重试！"},
      {{.status = 502, .body = "AAAA"}, "网络连接失败 [502]"},
      {{.status = 200, .body = "AAAA"}, "数据异常"}};
  for (const auto& [response, text] : cases) {
    http::setTransport(std::make_unique<FixedTransport>(response));
    // Starts each case from zero failures, so the earlier ones do not count towards it.
    runtimeData::data().callNetError = 0;
    call("000900");
    drive::wait(100ms);
    EXPECT_TRUE(drive::showsText(text)) << text;
    EXPECT_FALSE(gNet::isBusy());
  }
  EXPECT_TRUE(replies.empty());
}

TEST_F(Channels, AnAsynchronousRequestPassesTheQueueAndStoresOnlyTheAlliance) {
  walk(R"(reply 000900 {"session": "new", "hmVer": 3, "uBase": [12, 2], "docUpdate": 1})");
  gNet::call({.cmd = "000901_GC", .isSend = false});
  call("000900", {{"isAsyn", 1}});
  // The refusal of an asynchronous request stays silent: no dialog opens, and it adds no reply.
  call("000900", {{"isAsyn", 1}, {"refuse", 1}});
  walk(R"(wait 100
          expect sent 000900 {"hmVer": -999}
          expect no text "第二行"
          expect player alliance.allianceID 12)");
  EXPECT_EQ(replies.size(), 1);
  // The scripted answer brought session "new" and hmVer 3; storing either would change this text.
  // From the same answer uBase did reach the player, as alliance 12.
  EXPECT_EQ(concat(userModel::data().session, userModel::data().hmVer), "0");
}

TEST_F(Channels, ARefusalDropsWhatWaitsAndTheQueueGoesOn) {
  call("000900", {{"refuse", 1}});
  call("000901_GC");
  walk(R"(wait 500
          expect text "第二行"
          expect no text "#"
          expect not sent 000901_GC
          tap "确定")");
  EXPECT_TRUE(replies.empty());
  // With isSend false nothing goes out, yet the acknowledgement runs in its turn. The request it
  // makes is answered, which proves that the queue is not stuck after the refusal.
  gNet::call({.cmd = "000901_GC", .ackFunc = [&] { call("000900"); }, .isSend = false});
  walk("wait 100\nexpect not sent 000901_GC");
  EXPECT_EQ(replies.size(), 1);
}

TEST_F(Channels, ALostLinkIsRetriedOnceAndThenLeadsToLogin) {
  walk("net down");
  call("000900");
  walk(R"(wait 500
          expect text "网络连接失败"
          net up
          tap "确定"
          wait 500
          net down)");
  EXPECT_EQ(replies.size(), 1);
  connect();
  call("000900");
  // The second request has a retry of its own, although the first one used one. The first tap
  // retries and fails again; the second leads to the login, even with the network back by then.
  walk(R"(tap "确定"
          wait 500
          tap "确定"
          net up
          wait 500
          expect scene default.loginView)");
  EXPECT_FALSE(longConnect::isUsable());
}

TEST_F(Channels, AnswersThatEndTheSessionAreNotAcknowledged) {
  // Differs from the ver_a of the second case, which therefore asks for a restart.
  userModel::data().ver = "old";
  const std::pair<const char*, const char*> cases[] = {{R"({"docUpdate": 1})", "请重启游戏"},
                                                       {R"({"ver_a": "new"})", "请重启游戏"},
                                                       {R"({"stat": -6})", "请重启游戏"},
                                                       {R"({"stat": -10})", "网络连接失败"},
                                                       {R"({"stat": -99, "msg": "账号异常"})", "账号异常"}};
  for (const auto& [reply, text] : cases) {
    walk(concat("reply 000900 ", reply));
    call("000900");
    drive::wait(100ms);
    // The text for stat -10 must not show at once, only after the longer wait; the others are
    // there within 100 ms.
    EXPECT_EQ(drive::showsText(text), Value::fromJson(reply)["stat"] != -10) << reply;
    drive::wait(5500ms);
    EXPECT_TRUE(drive::showsText(text)) << reply;
  }
  EXPECT_TRUE(replies.empty());
}

TEST_F(Channels, TheLongConnectionKeepsAliveAndReconnectsAfterSilence) {
  bool hasReconnected = false;
  longConnect::reconnect_reqFunc(stage(), [&] { hasReconnected = true; });
  connect();
  // The keep-alive falls due between 14 and 15.1 seconds of quiet. The later silence of 36 seconds
  // marks the link as lost, and the new registration follows within 1.5 seconds.
  walk(R"(expect sent RegisterPlayerClient {"ProtoID": 72}
          wait 14000
          expect not sent KeepProxyAlive
          wait 1100
          expect sent KeepProxyAlive
          net down
          wait 36000
          net up)");
  EXPECT_FALSE(hasReconnected);
  EXPECT_FALSE(userModel::data().isNet);
  walk("wait 1500\nexpect sent RegisterPlayerClient");
  EXPECT_TRUE(hasReconnected);
  walk(R"(net down
          wait 38000
          expect text "网络连接失败！[2]")");
}

TEST_F(Channels, ABrokenStreamIsDroppedAndTriedAgainAfterNoneTwoAndSevenSeconds) {
  connect();
  drive::wait(100ms);
  std::vector<long> tries;
  // The start is taken when the connector is installed, just before the stream breaks. Each try
  // notes its rounded seconds and takes the server down, so it fails and the next one follows.
  tcp::setConnector([&, start = appClock::now()] {
    tries.push_back(std::lround((appClock::now() - start) / 1.0s));
    server::script().isDown = true;
    return server::connectInProcess();
  });
  server::peers().front()->outgoing = "\xFF\xFF\xFF\xFF";
  walk("wait 20000\nexpect text \"网络连接失败！[1]\"");
  EXPECT_EQ(tries, (std::vector<long>{0, 2, 7}));
}

TEST_F(Channels, NothingOvertakesTheRegistrationOfANewSocket) {
  connect();
  walk("wait 100\nexpect sent RegisterPlayerClient");
  server::peers().front()->outgoing = "\xFF\xFF\xFF\xFF";
  // Waits until the loss is noticed, so the next keep-alive falls between the old socket and the
  // new one. It must not go out ahead of the registration, and the one reply counted belongs to
  // the second keep-alive.
  ASSERT_TRUE(drive::waitUntil([] { return !userModel::data().isNet; }));
  keepAlive();
  walk("wait 500\nexpect sent RegisterPlayerClient\nexpect not sent KeepProxyAlive");
  keepAlive();
  drive::wait(100ms);
  EXPECT_EQ(replies.size(), 1);
}

TEST_F(Channels, ClosingEndsAReconnectRunAndFreesTheQueue) {
  connect();
  walk("wait 100\nnet down\nwait 31000");
  // Queued while the link is down. Closing must drop it, so the one reply at the end comes from
  // the keep-alive sent after connecting again.
  keepAlive();
  longConnect::closeSocket();
  // A new script forgets the registrations received so far and the downed network, so a reconnect
  // run that was still going would show up here.
  server::script() = {};
  walk("wait 10000\nexpect not sent RegisterPlayerClient");
  connect();
  keepAlive();
  drive::wait(100ms);
  EXPECT_EQ(replies.size(), 1);
}

TEST_F(Channels, StatusPushesExpelAndLogOut) {
  // Gives the player an alliance to lose: status 101 must clear it, while status 1 ends the
  // connection itself.
  userModel::data().alliance.allianceID = 7;
  connect();
  walk(R"(push 18300 {"Status": 101}
          wait 500
          expect text "你已被逐出联盟"
          tap "确定"
          push 18300 {"Status": 1}
          wait 500
          expect text "大人已在其他地方登陆")");
  EXPECT_EQ(userModel::data().alliance.allianceID, 0);
  EXPECT_FALSE(longConnect::isUsable());
}

}  // namespace
