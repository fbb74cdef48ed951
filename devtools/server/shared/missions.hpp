#pragma once

#include "server/server.hpp"

namespace server {

// An activity's tasks, registered as "BIGTYPE-SMALLTYPE". Every player has made the same progress.
struct Missions {
  Value (*tasks)();                      // rows [task id, [[level, need, awards] ...]]
  void (*pay)(Account&, const Awards&);  // a claimed level's awards
};

}  // namespace server
