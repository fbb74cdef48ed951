#pragma once

#include <optional>
#include <string>

#include "util/fn.hpp"
#include "util/value.hpp"

// The channel layer: identities, route data, account login and the channel's switches and pages. Purchases
// are in payment.hpp.
namespace sdk {

// --- Identities, as the native layer reports them
std::string getChannel();
std::string getGameID();
std::string getSubAppID();
// The account; empty until the first login.
std::string getUID();

// --- Start
struct InitOptions {
  Value channel;
  int testNet = 0;
  int testLordBox = 0;
  int isOurSDK = 0;
};
void init(const InitOptions& options);
void setTestNetMode(int testNet);
void setSdkInitComplete(Callback onReady);

// Told when a service stays out of reach or refuses. Nothing more happens until `retry` is called.
enum class Service { lineList, login };
using FailureHandler = Fn<void(Service, Callback retry)>;
void setFailureHandler(FailureHandler onFailure);

// --- Route data: `url` lists the areas, `other` holds switches and endpoints. Absent until it has been
// fetched.
const Value& routeData();
void setRouteData(Value routeData);
// The next request fetches it afresh.
void clearRouteData();
// Answers with the copy that is held, or else fetches one.
void requestRouteData(Fn<void(const Value&)> onRoute);
void setFistGetRouteFunc(Callback onFirstRoute);

// --- Versions
// 1 when the client checks versions itself.
int whereUpdate();
std::string getGameUpdataURL();
// The check runs before each login, which goes on when the check calls the function it is given.
void setCheckVersion(Fn<void(Callback)> check);

// --- Account
struct LoginResult {
  std::string guid;
  bool isNewAccount = false;
  std::optional<int> isTestAccount, isOperation;
  std::optional<int> isNameCheck, resetState, isCheckPhone;

  static LoginResult from(const Value& answer);
};
// Without `isAuto` the player chooses the account.
void login(bool isAuto);
// Forgets the login and then tells the logout hook.
void logout();
bool isLogout();
bool isSupportLogout();
void setSdkLoginComplete(Fn<void(const LoginResult&)> onLogin);
void setLogoutComplete(Callback onLogout);
void isOpenRealName(Fn<void(int state)> onState);
void setCheckPhoneComplete(Fn<void(int state)> onState);

// --- Switches, from the "sdk" record of the settings
int isNewPlayConfig();  // 0 is the older way of fetching tables
int isOpenLogServer();  // 0 posts analytics records
int isTiaoGuo();        // 1 in builds under store review
int isLogCenter();      // 1 makes error reports
int isLogSendData();    // 1 adds the latest requests and answers to them
int isSupportForumMain();
bool isOpenSound();  // true mutes the login scene
bool isDefaultBg();
bool isCanNetDetection();
bool isOpenPinFen();

// --- The channel's own pages
void submitExtraData(int eventCode);
void setjumpFunc(const std::string& key, Callback onJump);
void openWebActivity(const std::string& id);
void jumpToForum();
std::optional<std::string> qudaoLuntanUrl();
// 1 is success.
void shareImage(const std::string& path, Fn<void(int result)> onDone);

// --- What the channel tells the client unasked
void reportJump(const std::string& key);
void reportRealName(int state);
void reportPhoneCheck(int state);

}  // namespace sdk
