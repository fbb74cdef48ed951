/*
 * Turns a request's data into the body of an HTTP POST and sends it to an address picked by the
 * suffix of its command. `request` writes the data as JSON, compresses it, then encrypts it, and
 * puts the header string in front; `decode` undoes the encryption and the compression, in that
 * order. The callback gets the response as it came, so decoding is left to the caller. The JSON
 * sent and any answer that is neither an error nor empty are also handed to `runtimeData`.
 */
#include "gamelib/net/netModule.hpp"

#include "data/runtimeData.hpp"
#include "platform/system/settings.hpp"
#include "sdks/nativeBridge.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace netModule {
namespace {

constexpr Millis timeout = 15s;

// These go out before the server has told its time.
bool needsNoTime(const std::string& cmd) {
  return cmd == "Login" || cmd == "Register" || cmd == "010100" || cmd == "010101" || cmd == "010102";
}

std::string specialAddress(const std::string& suffix) {
  const Value& other = runtimeData::other();
  if (suffix == "GC" || suffix == "RC") return runtimeData::getAreaRankUrl();
  if (suffix == "CT") return runtimeData::getChatUrl();
  if (suffix == "R") return other["payUrl"].text();
  if (suffix == "Tran") return other["chatTranslateUrl"].text();
  return "";
}

}  // namespace

std::string suffixOf(const std::string& cmd) {
  const auto pieces = stringUtil::split(cmd, "_");
  return pieces.size() > 1 ? pieces[1] : "";
}

// The suffix decides first. A command without one, or whose special address is empty, goes to the
// `url` of the chosen area, with the `gameUrl` setting as the default.
std::string addressOf(const std::string& cmd) {
  const std::string special = specialAddress(suffixOf(cmd));
  if (!special.empty()) return special;
  return runtimeData::data().areaUrlData["url"].text(settings::all()["gameUrl"].text());
}

void request(Value data, http::Handler onDone) {
  const std::string cmd = data["cmd"].text();
  if (needsNoTime(cmd)) data.erase("cTime");
  const std::string json = data.toJson();
  runtimeData::setRequestData(json);
  logging::info("request ", cmd);
  const std::string body =
      runtimeData::getHeadStr() + nativeBridge::aes(nativeBridge::gzip(json)).value_or("");
  http::request({addressOf(cmd), "POST", {{"Content-Type", "text/plain"}}, body, timeout},
                [cmd, onDone](const http::Response& response) {
                  if (!response.isError && !response.body.empty())
                    runtimeData::setResponseData(concat("cmd", cmd, "##", response.body));
                  logging::info("answer ", cmd);
                  onDone(response);
                });
}

std::string decode(const std::string& body) { return nativeBridge::ungzip(nativeBridge::unaes(body)); }

}  // namespace netModule
