#pragma once

#include <vector>

#include "gamelib/player/roleLogin.hpp"
#include "util/value.hpp"

// The servers of the route data, and the ones that this device has played on.
namespace serverList {

struct Server {
  enum class State { smooth = 1, busy, fresh, closed };

  userModel::AreaChoice area;
  State state = State::smooth;

  static Server from(const Value& entry);
  // It stays the same when servers are merged.
  int number() const { return area.fromArea != 0 ? area.fromArea : area.areaType; }
};

// Both newest first.
std::vector<Server> all();
std::vector<Server> recent();
// The one last played on, or else the newest that is open.
std::optional<Server> suggested();
void remember(const Server& server);

}  // namespace serverList
