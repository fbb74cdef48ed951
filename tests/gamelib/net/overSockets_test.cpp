#include <thread>

#include "data/runtimeData.hpp"
#include "drive/screen.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "gamelib/requests/propUse.hpp"
#include "model/userModel.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/settings.hpp"
#include "proto/longConnect.hpp"
#include "sdks/nativeBridge.hpp"
#include "server/listener.hpp"
#include "server/peer.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace {

// A client at home, with real HTTP and TCP between it and the server.
class OverSockets : public GameTest {
 protected:
  OverSockets() {
    // Port 0 lets the system pick a free port, so the address below has to be read from the
    // running listener's options, not from the zero given here.
    listener.emplace(server::Options{.httpPort = 0, .socketPort = 0}, settings::all());
    const std::string address = concat("127.0.0.1:", listener->options().httpPort);
    // Replacing in the JSON text reaches each place where the server's URL stands in the settings,
    // however deeply it is nested.
    settings::set(Value::fromJson(
        stringUtil::replaceAll(settings::all().toJson(), server::url(), "http://" + address)));
    http::setTransport(http::newNetworkTransport());
    tcp::setConnector({});
    // The virtual clock must not run away from the network.
    stage().onFrame([] {
      // Sleeping in real time on each frame lets answers arrive before much virtual time has gone
      // by; otherwise timeouts could run out first.
      if (http::pendingCount() > 0) std::this_thread::sleep_for(50ms);
      // isNet is false while calls are still outstanding, which the first test checks right after
      // queueing three.
      if (!userModel::data().isNet) std::this_thread::sleep_for(5ms);
    });
    walk("login here\nwait 500");
  }

  // Each check comes after 20 ms of real sleep, which gives the listener time to work. A timeout
  // only returns false, so a caller must assert the result if later steps depend on it.
  static bool eventually(Fn<bool()> isReached) {
    const auto later = [&] {
      std::this_thread::sleep_for(20ms);
      return isReached();
    };
    return drive::waitUntil(later, 9s);
  }

  static bool comesToShow(const char* text) {
    return eventually([text] { return drive::showsText(text); });
  }

  void reply(const char* code, const Value& fields) {
    // Answers are appended, so several calls for one code line up replies for successive requests.
    listener->run([&] { server::script().replies[code].push_back(fields); });
  }

  void push(const char* protoName, const Value& message) {
    listener->run([&] {
      for (const auto& peer : server::peers()) peer->push(protoName, message);
    });
  }

  // Collects the requests received so far under one code, oldest first. The list is indexed from
  // 1: [1] is the first request and [size()] the latest.
  Value heard(const char* code) {
    Value requests = Value::list();
    listener->run([&] {
      for (const Value& request : server::script().received) {
        if (request["cmd"].text() == code) requests.push(request);
      }
    });
    return requests;
  }

  bool comesToHear(const char* code, int times) {
    // The count must match exactly, so one request too many fails just as one too few does.
    return eventually([=, this] { return heard(code).size() == times; });
  }

  void call(const char* code) {
    gNet::call(code, {{"name", "大人"}}, [this] { ++acknowledged; });
  }

  std::optional<server::Listener> listener;
  int acknowledged = 0;
};

TEST_F(OverSockets, RequestsQueueAndAreRefusedInEveryCodecMode) {
  const std::pair<const char*, void (*)()> modes[] = {{"zsdat=", nativeBridge::installCipher},
                                                      {"shade=", nativeBridge::makeCompressionPlain},
                                                      {"light=", nativeBridge::makePlain}};
  for (const auto& [head, choose] : modes) {
    choose();
    ASSERT_EQ(runtimeData::getHeadStr(), head);
    acknowledged = 0;
    // The first reply hands out the session and hmVer 8, the second hmVer_RC 9. The third request
    // must carry all of these, while the session "ignored" from the _GC reply must not replace the
    // first.
    reply("000900", {{"session", head}, {"hmVer", 8}});
    reply("000901_GC", {{"session", "ignored"}, {"hmVer_RC", 9}});
    reply("000902", Value::record());
    for (const char* code : {"000900", "000901_GC", "000902"}) call(code);
    EXPECT_FALSE(userModel::data().isNet);
    ASSERT_TRUE(eventually([&] { return acknowledged == 3; }));
    // Requests from earlier codec modes stay recorded, so the latest one is taken.
    const Value thirds = heard("000902"), third = thirds[thirds.size()];
    EXPECT_EQ(concat(third["session"], third["hmVer"], third["hmVer_RC"], third["guid"], third["fromArea"],
                     third["name"]),
              concat(head, "89walker1大人"));
    EXPECT_GT(third["cTime"].integer(), 0);

    // Refusing the first request drops the two queued behind it: acknowledged stays at 3 and
    // 000902 is not heard again. The "#" in the message becomes a line break.
    reply("000900", {{"stat", 0}, {"msg", "第一行#第二行"}});
    for (const char* code : {"000900", "000901_GC", "000902"}) call(code);
    ASSERT_TRUE(comesToShow("第二行"));
    walk("wait 500\nexpect no text \"#\"\ntap \"确定\"\nwait 100");
    EXPECT_EQ(acknowledged, 3);
    EXPECT_EQ(heard("000902"), thirds);
  }
}

TEST_F(OverSockets, AServerThatStaysDownLeadsToLogin) {
  listener.reset();
  call("010104");
  ASSERT_TRUE(comesToShow("网络连接失败"));
  // The first failure leaves the long connection usable; it is given up after the dialog is
  // confirmed, and a second confirmation leads to the login scene.
  EXPECT_TRUE(longConnect::isUsable());
  walk("wait 500\ntap \"确定\"");
  ASSERT_TRUE(eventually([] { return !longConnect::isUsable(); }));
  walk("wait 500\ntap \"确定\"\nwait 1000\nexpect scene default.loginView");
  EXPECT_EQ(acknowledged, 0);
}

TEST_F(OverSockets, APaidPackIsVerifiedAtItsLastTry) {
  // Three refusals use up the tries 1, 21 and 22, so the success queued next is met by the last
  // try, 23.
  for (int answer = 0; answer < 3; ++answer) reply("990100", {{"stat", -7}});
  reply("990100", {{"info", Value::list({50600, 7, 1800, 111, 222, 0, 0, 0, 0})}});
  purchase::buy({.payID = 1, .giftID = 7, .refreshGold = true, .showsVipUp = false});
  ASSERT_TRUE(comesToShow("订单验证中，请耐心等待"));
  walk("wait 27000");
  ASSERT_TRUE(eventually([] { return userModel::data().vipLV == 7; }));
  walk("expect player gold 50600\nexpect player RMB 1800\nexpect no text \"订单验证中\"");
  EXPECT_EQ(userModel::sceneData().yearOvertime, 222);
  EXPECT_EQ(heard("990201").size(), 1);
  std::string tries;
  for (const Value& request : heard("990100")) tries += concat(request["verifyType"], " ");
  EXPECT_EQ(tries, "1 21 22 23 ");
}

TEST_F(OverSockets, ChatGoesOnAfterACutUntilTheServerIsGone) {
  std::string pushed;
  longConnect::IChat_PublishAreaFunc(
      stage(), [&](const Value& message) { pushed = message["info"][1]["Message"].text(); });
  // A message counts as echoed once the server has published it back to this client and the
  // handler above has stored its text.
  const auto isEchoed = [&](const char* text) {
    gReqLong::chatCatalogue().reqSendChat({}, {text});
    return eventually([&] { return pushed == text; });
  };
  gReqLong::reqJoinGroup({gReqLong::GroupType::server});
  ASSERT_TRUE(isEchoed("诸位好"));
  EXPECT_EQ(heard("RegisterPlayerClient")[1]["ProtoID"], 72);
  const int keptAlive = heard("KeepProxyAlive").size();
  drive::wait(15s);
  ASSERT_TRUE(comesToHear("KeepProxyAlive", keptAlive + 1));

  listener->run([] {
    // Only the connections are cut while the listener goes on accepting, so the client can
    // reconnect. The second IChat_JoinChannel is then its own doing, as the test joins once.
    for (const auto& peer : server::peers()) peer->isClosed = true;
  });
  drive::wait(29s);
  ASSERT_TRUE(comesToHear("IChat_JoinChannel", 2));
  EXPECT_EQ(heard("IChat_JoinChannel")[2]["ChatType"], 101);
  ASSERT_TRUE(isEchoed("又见面了"));

  // Without this the poll would also fail once the listener is gone, and the message shown could
  // be about its request instead of the chat.
  userModel::stopLoop();
  listener.reset();
  drive::wait(37s);
  EXPECT_TRUE(comesToShow("网络连接失败！[2]"));
}

TEST_F(OverSockets, ALoginElsewhereEndsTheSession) {
  // push() reaches only peers that are connected at that moment, so the registration has to arrive
  // first.
  ASSERT_TRUE(comesToHear("RegisterPlayerClient", 1));
  push("G2C_PlayerStatusResponse", {{"Status", 1}});
  ASSERT_TRUE(comesToShow("大人已在其他地方登陆"));
  EXPECT_FALSE(longConnect::isUsable());
  walk("wait 500\ntap \"确定\"");
  // The login scene signs in by itself and passes on to the choice of an area.
  EXPECT_TRUE(comesToShow("进入游戏"));
}

TEST_F(OverSockets, OnlyAnUploadThatArrivesIsCompleted) {
  filelib::write(storage::documentsPath("notes.txt"), "记录");
  gNet::upload("notes.txt", [this] { ++acknowledged; });
  ASSERT_TRUE(comesToShow("上传成功！"));
  listener.reset();
  gNet::upload("notes.txt", [this] { ++acknowledged; });
  ASSERT_TRUE(comesToShow("上传失败！"));
  // The failed upload does not run its callback, yet it does set isNet back to true.
  EXPECT_EQ(acknowledged, 1);
  EXPECT_TRUE(userModel::data().isNet);
}

TEST_F(OverSockets, PropsAreUsedUntilNoneIsLeft) {
  const int64_t money = userModel::data().money;
  gReq::reqUseProp({25, 2}, [this] { ++acknowledged; });
  ASSERT_TRUE(eventually([this] { return acknowledged == 1; }));
  EXPECT_EQ(userModel::data().money, money + 20000);
  // With none left the request is refused on the client: the toast appears and the server has
  // still heard only one 050100.
  gReq::reqUseProp({25});
  walk("wait 200\nexpect text \"道具不足\"\nexpect player props.25 0");
  EXPECT_EQ(heard("050100").size(), 1);
}

}  // namespace
