/*
 * Serves what a client needs before it enters the game: the list of servers with the addresses to
 * use, and the login. Both are plain routes that bypass `answer`, so they set `stat` and consult
 * the script themselves where they need it. The addresses come from `url` and `socketAddress`, and
 * so follow the configured ports.
 */
#include "server/script.hpp"
#include "server/server.hpp"
#include "util/context.hpp"
#include "util/text.hpp"

namespace server {
namespace {

struct Logins {
  std::set<std::string> known;
};

Value areas() {
  const char* const names[] = {"开国元勋", "金榜题名", "权倾朝野", "锦绣山河",
                               "运筹帷幄", "国泰民安", "平步青云", "名扬四海"};
  constexpr int smooth = 1, busy = 2, fresh = 3, closed = 4;
  constexpr int states[] = {busy, busy, busy, closed, smooth, smooth, smooth, fresh};
  Value list;
  // The list's size before the push serves as index, so `names` and `states` must stay equally
  // long and in step: the fourth name takes `states[3]`, closed, and `areaType` 4.
  for (const char* name : names)
    list.push({{"areaType", list.size() + 1},
               {"name", name},
               {"state", states[list.size()]},
               {"url", url(gamePath)}});
  return list;
}

http::Response lines(const http::Request&) {
  const Value other{{"loginUrl", url("/account")},
                    {"hotUrl", url("/update")},
                    {"ver", 330206},
                    {"updateUrl", "https://example.com/game"},
                    {"chatUrl", url(gamePath)},
                    {"chatTranslateUrl", url(gamePath)},
                    {"proxyUrl", socketAddress()},
                    {"openProxy", 1},
                    {"basecount", 0},
                    {"isOpenBack", 1},
                    {"servantInfo", 1}};
  return jsonResponse({{"url", areas()}, {"other", other}});
}

http::Response logIn(const http::Request& request) {
  const Value fields = payloadOf(request.body);
  if (const Value scripted = script().hear(fields); scripted.isPresent())
    return jsonResponse(Value{{"stat", 1}}.merge(scripted));
  // The id is derived from the account name, so logging in again leads to the same id. Account "7"
  // gets "guid-7", with 1 as the last field at its first login and 0 afterwards.
  const std::string guid = concat("guid-", fields["account"]);
  const bool isNew = state<Logins>().known.insert(guid).second;
  return jsonResponse({{"stat", 1}, {"info", Value::list({guid, 0, isNew ? 1 : 0})}});
}

const Registered<Route> routes[] = {{"/Lines_FanTi/lines", {lines}}, {"/account", {logIn}}};

}  // namespace
}  // namespace server
