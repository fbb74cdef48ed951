/*
 * Runs queued requests one at a time and asynchronous ones beside them. A queued answer is checked
 * for transport, decoding, a documents update, its status and the version, in that order. The
 * first check that fails yields a callback that reports it; otherwise the handler is called.
 * `finish` then clears the queue or moves it on. The player's session and versions and the count
 * of transport faults are shared, and carry over from one request to the next.
 */
#include "gamelib/net/gNet.hpp"

#include "data/gDebug.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/net/netError.hpp"
#include "gamelib/net/netModule.hpp"
#include "gamelib/net/requestQueue.hpp"
#include "model/userModel.hpp"
#include "platform/system/settings.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"

namespace gNet {
namespace {

constexpr const char* restartText = "服务器连接失败，请重启游戏！";
constexpr const char* linkFailedText = "网络连接失败";

struct Channel {
  RequestQueue queue;
};

RequestQueue& queue() { return state<Channel>().queue; }
bool isSuccess(const Value& reply) {
  return reply["stat"] == status::ok || reply["stat"] == status::okWithReservation;
}
// The message "0" marks an expulsion that goes to the login without a dialog.
bool isSilentExpulsion(const Value& reply) {
  return reply["stat"] == status::expelled && reply["msg"].text() == "0";
}
Value loginAgain(const std::string& message) { return {{"stat", status::loginAgain}, {"msg", message}}; }

// Built when the request's turn comes, not when it is queued, so it carries the session and
// versions that the answer before it stored.
Value payloadOf(const Request& request) {
  const auto& player = userModel::data();
  Value data = request.data;
  data.merge({{"cmd", request.cmd},
              {"session", player.session},
              {"guid", player.guid},
              {"fromArea", runtimeData::data().fromArea},
              {"cTime", timelib::getCurTime()}});
  // An asynchronous request sends a fixed `hmVer` and no `hmVer_RC`, and `acceptAsynchronous`
  // stores neither.
  if (request.isAsyn) return data.merge({{"isAsyn", 1}, {"hmVer", -999}});
  return data.merge({{"hmVer", player.hmVer}, {"hmVer_RC", player.hmVer_RC}});
}

void storeAlliance(const Value& reply) {
  if (!reply["uBase"].isTable()) return;
  auto& alliance = userModel::data().alliance;
  alliance.allianceID = reply["uBase"][1].integer();
  alliance.position = reply["uBase"][2].asInt();
}

void storeSession(const Request& request, const Value& reply) {
  auto& player = userModel::data();
  // The stored value is the fallback, so an answer without a version leaves it as it was.
  player.hmVer = reply["hmVer"].integer(player.hmVer);
  player.hmVer_RC = reply["hmVer_RC"].integer(player.hmVer_RC);
  storeAlliance(reply);
  const std::string suffix = netModule::suffixOf(request.cmd), session = reply["session"].text();
  // Only a command with no suffix or with "N" may replace the session, and an empty session never
  // does.
  if (!session.empty() && (suffix.empty() || suffix == "N")) player.session = session;
}

struct Fault {
  const char *message, *tag;
};

std::optional<Fault> transportFault(const http::Response& response) {
  constexpr const char* base64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/+=";
  if (response.isError) return Fault{linkFailedText, "game_network_err"};
  const auto length = response.headers.find("content-length");
  // A body shorter than announced was cut off: 900 bytes under a content-length of 1000 is a
  // fault. A longer one passes, and so does an answer without the header.
  if (length != response.headers.end() && std::ssize(response.body) < Value(length->second).integer()) {
    return Fault{"网络异常请重试！", "game_data_err"};
  }
  // One character outside base64 is enough to reject the body, such as the "<" of an HTML page.
  // The test does not apply while the head string is "light=".
  if (runtimeData::getHeadStr() != "light=" && response.body.find_first_not_of(base64) != std::string::npos) {
    return Fault{"网络问题请重试！", "game_504_err"};
  }
  return std::nullopt;
}

void failTransport(const Request& request, const http::Response& response, const Fault& fault) {
  gDebug::errorUploading(
      fault.tag, {{"isError", response.isError}, {"status", response.status}, {"response", response.body}});
  // The count runs across requests until an answer passes the transport checks. The first fault
  // lets OK try again; a second in a row carries a login-again reply, so OK leads to the login.
  if (++runtimeData::data().callNetError >= 2)
    return showError(fault.message, loginAgain(fault.message), {}, true);
  showError(
      fault.message, {},
      [request, fault] { request.errFunc ? request.errFunc(loginAgain(fault.message)) : call(request); },
      true);
}

void failDecoding(const Request& request, int httpStatus, const std::string& text) {
  // These statuses keep the session: the dialog gets an empty reply, so OK runs `errFunc`. Under
  // any other status an undecodable body leads to the login.
  if (httpStatus == 404 || (httpStatus >= 500 && httpStatus <= 504)) {
    return showError(concat("网络连接失败 [", httpStatus, "]"), {}, request.errFunc);
  }
  device::info().isSimulator ? showDecodeError("数据异常", text)
                             : showError("数据异常", loginAgain("数据异常!"));
}

void failByStatus(const Request& request, Value reply) {
  if (isSilentExpulsion(reply)) return hooks().goToLogin(true);
  if (reply["stat"] == status::restart) {
    sdk::clearRouteData();
    return showError(restartText, reply);
  }
  if (reply["stat"] == status::linkLost) reply.set("msg", linkFailedText);
  showError(reply["msg"].text(), reply, request.errFunc);
}

// Gives what is to be done about an answer that cannot be acknowledged.
Callback accept(const Request& request, const http::Response& response) {
  // Failures are returned rather than reported here, so that `finish` can settle the queue and the
  // spinner first. An empty callback means that the handler was called.
  if (const auto fault = transportFault(response)) return [=] { failTransport(request, response, *fault); };
  runtimeData::data().callNetError = 0;
  const std::string text = netModule::decode(response.body);
  const Value reply = Value::fromJson(text);
  const Callback askForRestart = [] { showError(restartText, loginAgain(restartText)); };
  if (!reply.isTable()) return [=] { failDecoding(request, response.status, text); };
  if (reply["docUpdate"] == 1) {
    serverData::clearCaches();
    return askForRestart;
  }
  if (!isSuccess(reply)) return [=] { failByStatus(request, reply); };
  // Stored ahead of the handler, so that code it runs sees the new session and alliance.
  storeSession(request, reply);
  std::string& version = userModel::data().ver;
  // The first `ver_a` is taken while none is stored. After that a different one, such as "1.3"
  // against a stored "1.2", asks for a restart and skips the handler.
  if (reply.has("ver_a") && !version.empty() && reply["ver_a"].text() != version) return askForRestart;
  version = reply["ver_a"].text(version);
  logging::guarded([&] { request.ackFunc(reply); });
  return {};
}

void finish(Callback failure) {
  // Settled before the callback runs, so that a request made by the callback is not dropped with
  // those that were waiting.
  failure ? queue().clear() : queue().next();
  hideLoading();
  failure();
}

void start(const Request& request) {
  if (request.isLoading) showLoading();
  if (request.isSend) {
    return netModule::request(
        payloadOf(request), [request](const http::Response& response) { finish(accept(request, response)); });
  }
  // Delayed rather than called at once, so that the handler does not run inside `start`. No status
  // is checked and nothing is stored.
  stage().after(unsentDelay, [request] {
    logging::guarded([&] { request.ackFunc({}); });
    finish({});
  });
}

// Of the failures only an expulsion is acted on. Any other ends without a dialog, and `errFunc` is
// not called for any of them.
void acceptAsynchronous(const Request& request, const http::Response& response) {
  hideLoading();
  if (response.isError) return;
  runtimeData::data().callNetError = 0;
  const Value reply = Value::fromJson(netModule::decode(response.body));
  if (isSilentExpulsion(reply)) return hooks().goToLogin(true);
  if (reply["stat"] == status::expelled) showError(reply["msg"].text(), reply);
  if (isSuccess(reply)) request.ackFunc(reply);
  storeAlliance(reply);
}

}  // namespace

void call(Request request) {
  request.isAsyn = request.isAsyn || request.data["isAsyn"] == 1;
  if (!request.isAsyn) {
    queue().add([request] { start(request); });
  } else if (request.isSend) {
    netModule::request(payloadOf(request),
                       [request](const http::Response& response) { acceptAsynchronous(request, response); });
  } else {
    stage().after(unsentDelay, [request] { request.ackFunc({}); });
  }
}

void call(const std::string& cmd, const Value& data, Handler ackFunc) { call(Request{cmd, data, ackFunc}); }
bool isBusy() { return queue().isBusy(); }

}  // namespace gNet
