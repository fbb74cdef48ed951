/*
 * Takes the client through the channel's start, route data and login, with one shared Channel
 * record holding the hooks and progress. login() first obtains the route data, then lets the
 * version check run, and signs in last, since the login address is part of the route data. Both
 * requests go through ask(), which retries quietly; a lasting failure goes to the failure handler
 * together with the function that starts that step again. Hooks are to be set before the step that
 * calls them. The switches are read straight from the settings.
 */
#include "sdks/sdk.hpp"

#include "platform/net/http.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "sdks/nativeBridge.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"

namespace sdk {
namespace {

// A hiccup is ridden out before the player is troubled.
constexpr int quietRetries = 2;
// With two quiet retries a silent service is asked three times, a second after each failure,
// before the caller hears of it.
constexpr Millis retryDelay = 1s;

struct Channel {
  InitOptions options;
  Value routeData;
  // Callers who asked while there was no route data; one fetch answers them all.
  std::vector<Fn<void(const Value&)>> awaitingRoute;
  std::string uid;
  // Each stays true from the first request to its final answer, retries included, and keeps a
  // second request from starting meanwhile.
  bool isFetchingRoute = false, isSigningIn = false;
  FailureHandler onFailure;
  Callback onReady, onFirstRoute, onLogout;
  Fn<void(Callback)> checkVersion;
  Fn<void(const LoginResult&)> onLogin;
  Fn<void(int)> onRealName, onPhoneCheck;
  std::map<std::string, Callback> jumps;
};

Channel& channel() { return state<Channel>(); }
const Value& setting(const char* name) { return settings::all()["sdk"][name]; }

// The answer is absent when the service could not be reached.
void ask(const std::string& url, Value fields, Fn<void(const Value&)> onAnswer, int retries = quietRetries) {
  fields.merge({{"gameID", getGameID()},
                {"channelID", getChannel()},
                {"subAppID", getSubAppID()},
                {"testNet", channel().options.testNet}});
  http::request({.url = url, .method = "POST", .body = "light=" + fields.toJson()},
                [=](const http::Response& response) {
                  const Value answer = Value::fromJson(response.body);
                  // A good status is not enough: a body that is no table, such as a web page, is
                  // retried like a lost connection.
                  if (response.isOk() && answer.isTable()) return onAnswer(answer);
                  logging::info("No answer from ", url);
                  if (retries == 0) return onAnswer({});
                  stage().after(retryDelay, [=] { ask(url, fields, onAnswer, retries - 1); });
                });
}

void fetchRouteData() {
  if (std::exchange(channel().isFetchingRoute, true)) return;
  ask(settings::all()["lineUrl"].text(), {}, [](const Value& answer) {
    // Cleared before the failure handler is told, or its retry would be turned away by the guard
    // above. The waiting callers stay listed on failure and are answered once a retry succeeds.
    channel().isFetchingRoute = false;
    if (!answer["other"].isTable()) return channel().onFailure(Service::lineList, &fetchRouteData);
    channel().routeData = answer;
    // The data is stored first, so the hook and the callers can already read it through
    // routeData(). Both are taken out before they are called: the hook serves one success, and a
    // callback that asks again does not change the list being walked.
    std::exchange(channel().onFirstRoute, {})();
    for (const auto& onRoute : std::exchange(channel().awaitingRoute, {})) onRoute(answer);
  });
}

// The desktop channel has one account a device.
void signIn() {
  if (std::exchange(channel().isSigningIn, true)) return;
  // Needs the route data to be held already. Without an account in the settings the device's id
  // serves as one.
  ask(routeData()["other"]["loginUrl"].text(),
      {{"cmd", "Login"}, {"account", setting("account").text(device::info().id)}}, [](const Value& answer) {
        channel().isSigningIn = false;
        const LoginResult result = LoginResult::from(answer);
        // Both a stat of 1 and an account are required; an absent answer has neither and so ends
        // here too.
        if (answer["stat"] != 1 || result.guid.empty()) return channel().onFailure(Service::login, &signIn);
        // Stored before the hook runs, so that the hook can use getUID().
        channel().uid = result.guid;
        channel().onLogin(result);
      });
}

// Keeps a missing cell apart from one that holds 0.
std::optional<int> optionalInt(const Value& cell) {
  return cell.optionalInteger() ? std::optional(cell.asInt()) : std::nullopt;
}

}  // namespace

std::string getChannel() { return nativeBridge::getChannelID().value_or(""); }
std::string getGameID() { return nativeBridge::getGameID().value_or(""); }
std::string getSubAppID() { return nativeBridge::getSubAppID().value_or(""); }
std::string getUID() { return channel().uid; }

void init(const InitOptions& options) {
  channel().options = options;
  // The hook is looked up when the delayed call runs, so it may still be set right after init().
  stage().after(0ms, [] { channel().onReady(); });
}

void setTestNetMode(int testNet) { channel().options.testNet = testNet; }
void setSdkInitComplete(Callback onReady) { channel().onReady = onReady; }
void setFailureHandler(FailureHandler onFailure) { channel().onFailure = onFailure; }

const Value& routeData() { return channel().routeData; }
void setRouteData(Value routeData) { channel().routeData = std::move(routeData); }
void clearRouteData() { setRouteData({}); }
void setFistGetRouteFunc(Callback onFirstRoute) { channel().onFirstRoute = onFirstRoute; }

void requestRouteData(Fn<void(const Value&)> onRoute) {
  // Hands over a copy, so the callback may clear or replace the held data while it uses its
  // argument.
  if (routeData().isPresent()) return onRoute(Value(routeData()));
  channel().awaitingRoute.push_back(onRoute);
  fetchRouteData();
}

int whereUpdate() { return setting("whereUpdate").asInt(1); }
std::string getGameUpdataURL() { return routeData()["other"]["updateUrl"].text(); }
void setCheckVersion(Fn<void(Callback)> check) { channel().checkVersion = check; }

LoginResult LoginResult::from(const Value& answer) {
  const Value &special = answer["special"], &anti = answer["anti"];
  return {answer["info"][1].text(), answer["info"][3] == 1, optionalInt(special[1]), optionalInt(special[2]),
          optionalInt(anti[1]),     optionalInt(anti[2]),   optionalInt(anti[3])};
}

void login(bool) {
  if (channel().isSigningIn) return;
  // With a version check set, sign-in waits until the check calls the function it is given;
  // without one it follows at once.
  requestRouteData([] { channel().checkVersion ? channel().checkVersion(&signIn) : signIn(); });
}

// The account is emptied at once and the hook runs later, so the hook already sees an empty
// getUID(). The route data stays.
void logout() {
  channel().uid.clear();
  stage().after(0ms, [] { channel().onLogout(); });
}

// Needs a login besides the switch, so it is false until an account is known.
bool isLogout() { return setting("isLogout").flag() && !getUID().empty(); }
bool isSupportLogout() { return setting("isSupportLogout").flag() && !getUID().empty(); }
void setSdkLoginComplete(Fn<void(const LoginResult&)> onLogin) { channel().onLogin = onLogin; }
void setLogoutComplete(Callback onLogout) { channel().onLogout = onLogout; }
void isOpenRealName(Fn<void(int)> onState) { channel().onRealName = onState; }
void setCheckPhoneComplete(Fn<void(int)> onState) { channel().onPhoneCheck = onState; }

int isNewPlayConfig() { return setting("isNewPlayConfig").asInt(); }
int isOpenLogServer() { return setting("isOpenLogServer").asInt(); }
int isTiaoGuo() { return setting("isTiaoGuo").asInt(); }
int isLogCenter() { return setting("isLogCenter").asInt(); }
int isLogSendData() { return setting("isLogSendData").asInt(); }
int isSupportForumMain() { return setting("isSupportForumMain").asInt(); }
bool isOpenSound() { return setting("isOpenSound").flag(); }
bool isDefaultBg() { return setting("isDefaultBg").flag(); }
bool isCanNetDetection() { return setting("isCanNetDetection").flag(); }
bool isOpenPinFen() { return setting("isOpenPinFen").flag(); }

void submitExtraData(int eventCode) { logging::info("channel event ", eventCode); }
void setjumpFunc(const std::string& key, Callback onJump) { channel().jumps[key] = onJump; }
void openWebActivity(const std::string& id) { native::openURL(concat(setting("webActivityUrl"), id)); }
void jumpToForum() { native::openURL(qudaoLuntanUrl().value_or("")); }

std::optional<std::string> qudaoLuntanUrl() {
  return setting("forumUrl").isText() ? std::optional(setting("forumUrl").text()) : std::nullopt;
}

// A desktop has nowhere to post it: the picture stays in its file.
void shareImage(const std::string& path, Fn<void(int)> onDone) {
  stage().after(0ms, [=] { onDone(filelib::isFileExist(path) ? 1 : 0); });
}

void reportJump(const std::string& key) { channel().jumps[key](); }
void reportRealName(int state) { channel().onRealName(state); }
void reportPhoneCheck(int state) { channel().onPhoneCheck(state); }

}  // namespace sdk
