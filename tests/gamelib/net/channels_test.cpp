#include <thread>

#include "data/runtimeData.hpp"
#include "drive/screen.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/net/gNetLong.hpp"
#include "model/userModel.hpp"
#include "platform/system/settings.hpp"
#include "proto/longConnect.hpp"
#include "sdks/nativeBridge.hpp"
#include "server/listener.hpp"
#include "server/peer.hpp"
#include "server/script.hpp"

#include "support/gameTest.hpp"

namespace {

Value echo(server::Call& call) {
  if (call.fields.has("refuse")) server::refuse("第一行#第二行");
  return {{"heard", call.fields}, {"session", "s-" + call.code}, {"hmVer", 8}};
}

const Registered<server::Handler> handlers[] = {{"000900", {echo}}, {"000901_GC", {echo}}};

class Channels : public GameTest {
 protected:
  void call(const char* code, const Value& fields = {}) {
    gNet::call(code, fields, [this](const Value& reply) { replies.push(reply); });
  }

  static void connect(int port = 1) {
    runtimeData::data().longConnect = {"127.0.0.1", port, true};
    longConnect::Start();
  }

  void keepAlive() {
    gNetLong::call(
        {.protoName = "KeepProxyAlive", .ackFunc = [this](const Value& reply) { replies.push(reply); }});
  }

  static bool eventually(Fn<bool()> isReached) {
    const auto later = [&] {
      std::this_thread::sleep_for(20ms);
      return isReached();
    };
    return drive::waitUntil(later, 9s);
  }

  Value replies;
};

TEST_F(Channels, BothWorkOverRealSocketsInEveryCodecMode) {
  const server::Listener server({.httpPort = 0, .socketPort = 0}, settings::all());
  settings::set(
      Value(settings::all()).set("gameUrl", concat("http://127.0.0.1:", server.options().httpPort, "/game")));
  http::setTransport(http::newNetworkTransport());
  tcp::setConnector({});
  userModel::data().guid = "g";
  const std::pair<const char*, void (*)()> modes[] = {{"zsdat=", nativeBridge::installCipher},
                                                      {"shade=", nativeBridge::makeCompressionPlain},
                                                      {"light=", nativeBridge::makePlain}};
  for (const auto& [head, choose] : modes) {
    choose();
    ASSERT_EQ(runtimeData::getHeadStr(), head);
    replies = {};
    call("000900");
    call("000901_GC", {{"name", "大人"}});
    EXPECT_FALSE(userModel::data().isNet);
    ASSERT_TRUE(eventually([&] { return replies.size() == 2; }));
    const Value& second = replies[2]["heard"];
    EXPECT_EQ(concat(second["session"], second["hmVer"], second["guid"], second["name"]), "s-0009008g大人");
    EXPECT_TRUE(second.has("hmVer_RC") && second.has("fromArea") && second.has("cTime"));
    EXPECT_EQ(userModel::data().session, "s-000900");
  }
  connect(server.options().socketPort);
  keepAlive();
  EXPECT_TRUE(eventually([&] { return replies.size() == 3; }));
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
  walk(R"(tap "确定"
          wait 500
          tap "确定"
          net up
          wait 500
          expect scene default.loginView)");
  EXPECT_FALSE(longConnect::isUsable());
}

TEST_F(Channels, AnswersThatEndTheSessionAreNotAcknowledged) {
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

TEST_F(Channels, ClosingEndsAReconnectRunAndFreesTheQueue) {
  connect();
  walk("wait 100\nnet down\nwait 31000");
  keepAlive();
  longConnect::closeSocket();
  server::script() = {};
  walk("wait 10000\nexpect not sent RegisterPlayerClient");
  connect();
  keepAlive();
  drive::wait(100ms);
  EXPECT_EQ(replies.size(), 1);
}

TEST_F(Channels, StatusPushesExpelAndLogOut) {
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
