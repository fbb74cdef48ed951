/*
 * Serves the age notice as a route of its own, turning away with 400 a body whose `cmd` is not
 * 10003.
 */
#include "server/server.hpp"

namespace server {
namespace {

http::Response ageTip(const http::Request& request) {
  if (payloadOf(request.body)["cmd"] != "10003") return {.status = 400};
  return jsonResponse(
      {{"stat", 1}, {"age", 16}, {"msg", "本游戏适合16周岁及以上的玩家，请合理安排游戏时间。"}});
}

const Registered<Route> route{"/ageTip", {ageTip}};

}  // namespace
}  // namespace server
