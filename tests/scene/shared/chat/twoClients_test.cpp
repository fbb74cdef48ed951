/*
 * Runs two complete chat clients in one process against a real server on local sockets, and checks
 * that each sees what the other sends. A client has its own headless context, which must be made
 * current before anything is done with it. It logs in, opens the chat, and then types and reads
 * through the screen. The first client uses the long connection, the second polls or uses it too,
 * depending on the parameter.
 */
#include <thread>

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "drive/screen.hpp"
#include "gamelib/player/roleLogin.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"
#include "platform/net/http.hpp"
#include "platform/net/tcp.hpp"
#include "platform/system/settings.hpp"
#include "scene/shared/chat/embed.hpp"
#include "sdks/sdk.hpp"
#include "server/listener.hpp"
#include "support/gameTest.hpp"

namespace {

// Sockets run on real time, the client on its virtual clock.
bool eventually(Fn<bool()> isReached) {
  return drive::waitUntil(
      [&] {
        // A real pause at each check gives the sockets time to deliver, while the limit of 9
        // seconds is counted on the client's clock.
        std::this_thread::sleep_for(10ms);
        return isReached();
      },
      9s);
}

// Calls for two clients may alternate only because each public method switches to its own context
// first.
class Client {
 public:
  void enter(const server::Listener& server, const std::string& guid, bool isLong) {
    context_.makeCurrent();
    const std::string address = concat("http://127.0.0.1:", server.options().httpPort);
    settings::set(Value(settings::all())
                      .merge({{"gameUrl", address + "/game"}, {"lineUrl", address + "/Lines_FanTi/lines"}}));
    // Requests go out over the network from here on, so this has to come before the route data is
    // asked for.
    http::setTransport(http::newNetworkTransport());
    tcp::setConnector({});
    runtimeData::init();
    storageData::init();
    sdk::requestRouteData([](const Value& route) { runtimeData::data().routeData = route; });
    ASSERT_TRUE(eventually([] { return runtimeData::data().routeData.has("other"); }));
    userModel::init();
    userModel::setGuid(guid);
    bool isIn = false;
    userModel::roleLogin({.areaName = "1区"}, [&isIn] { isIn = true; });
    ASSERT_TRUE(eventually([&] { return isIn; }));
    ASSERT_TRUE(runtimeData::data().longConnect.isOpen);
    // The login must have opened the connection. The flag is then overwritten, so that a client
    // meant to poll does so although its connection exists.
    runtimeData::data().longConnect.isOpen = isLong;
    chat::chat({.g = newGroup(), .activityType = 9, .activeType = 401}).chatScreen();
    ASSERT_TRUE(sees("发送"));
  }

  void say(const std::string& text) {
    context_.makeCurrent();
    tap("_input");
    textEntry::type(text);
    tap("_btnSend");
  }

  bool sees(const std::string& text) {
    context_.makeCurrent();
    // A logged error fails the check even when the text is on screen.
    return eventually([&] { return drive::showsText(text); }) && drive::loggedErrors().empty();
  }

 private:
  static void tap(const char* tag) {
    ASSERT_TRUE(eventually([tag] {
      for (const drive::Sight& sight : drive::sights()) {
        // Skips a match that cannot be touched yet and tries again later, so a button still
        // covered is not tapped.
        if (sight.tag != tag || !drive::whyUntouchable(sight).empty()) continue;
        drive::tapAt(sight.seen.centre());
        return true;
      }
      return false;
    }));
  }

  drive::Headless context_;
};

class TwoClients : public GameTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(SecondOnTheLongConnection, TwoClients, testing::Bool());

}  // namespace

TEST_P(TwoClients, EachSeesWhatTheOtherSendsThroughARealServer) {
  // Port 0 lets the system choose free ports. The server is declared before the clients, so it is
  // destroyed after them.
  const server::Listener server({.httpPort = 0, .socketPort = 0}, settings::all());
  Client first, second;
  ASSERT_NO_FATAL_FAILURE(first.enter(server, "first", true));
  ASSERT_NO_FATAL_FAILURE(second.enter(server, "second", GetParam()));

  first.say("兄台可在？");
  ASSERT_TRUE(first.sees("刚刚"));
  ASSERT_TRUE(second.sees("兄台可在？"));
  second.say("在，请讲。");
  // The emptied input shows that the send was accepted, before the other client is asked for the
  // text.
  ASSERT_TRUE(second.sees("0/40"));
  ASSERT_TRUE(first.sees("在，请讲。"));
}
