/*
 * Turns the route data into servers and keeps a short list of those played on. Only their numbers
 * are stored; `recent` looks each one up again, so names and states are current and a server
 * without an entry drops out.
 */
#include "scene/default/serverList.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "util/text.hpp"

namespace serverList {
namespace {

constexpr int recentKept = 4;

std::optional<Server> find(int64_t number) {
  const Value entry = runtimeData::getAreaConfig(number);
  return entry.isPresent() ? std::optional(Server::from(entry)) : std::nullopt;
}

}  // namespace

Server Server::from(const Value& entry) {
  // A missing line type or state counts as 1. States are clamped to the enum's range: 0 becomes 1,
  // and 7 becomes 4, closed.
  Server server{{entry["areaType"].asInt(), entry["fromArea"].asInt(), entry["lineType"].asInt(1)},
                State{std::clamp(entry["state"].asInt(1), 1, 4)}};
  // `number()` reads `area`, which therefore has to be filled first.
  server.area.areaName = concat(gFunc::getPlatStringWithoutLine(server.number()), " ", entry["name"].text());
  return server;
}

std::vector<Server> all() {
  auto servers = runtimeData::data().routeData["url"].rows<Server>();
  std::ranges::reverse(servers);
  return servers;
}

std::vector<Server> recent() {
  std::vector<Server> servers;
  for (const int64_t number : storageData::getOldAreaTable().integers()) {
    // The limit counts servers found, not numbers read, so one that has vanished takes up no
    // place.
    if (const auto server = find(number); server && servers.size() < recentKept) servers.push_back(*server);
  }
  return servers;
}

std::optional<Server> suggested() {
  // The last server is returned even when it is closed; only the fallback below looks for an open
  // one.
  if (const auto last = find(storageData::getLastArea())) return last;
  const std::vector<Server> servers = all();
  if (servers.empty()) return std::nullopt;
  const auto open = std::ranges::find_if(
      servers, [](const Server& server) { return server.state != Server::State::closed; });
  // With every server closed, the newest is still suggested.
  return open == servers.end() ? servers.front() : *open;
}

void remember(const Server& server) {
  Value numbers = Value::list({server.number()});
  for (const Server& earlier : recent()) {
    // Skipping the server's own number moves it to the front without a duplicate: 3, 5, 8, 9
    // becomes 8, 3, 5, 9 after playing on 8, and 7, 3, 5, 8 after playing on 7.
    if (earlier.number() != server.number() && numbers.size() < recentKept) numbers.push(earlier.number());
  }
  storageData::saveOldAreaTable(numbers);
}

}  // namespace serverList
