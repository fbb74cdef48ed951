#pragma once

#include "scene/active/raiseArmy/sceneLinks.hpp"

namespace raiseArmy {

// What the query screen hands to the rows and popups it opens.
struct QueryLinks {
  Node screen;             // the query screen's group
  Callback closeScreen;    // removes it: the road to recruiting
  Callback reloadTargets;  // `reqGetQuaryList`, then the list
};

// One searched player, over the query screen; `onClose` once it has gone by its own buttons.
struct PlayerDetailOptions {
  PlayerKey target;
  std::string number;  // as typed
  QueryInfo info;
  Callback onClose;
};
void showPlayerDetail(const Links& links, const QueryLinks& query, const PlayerDetailOptions& options);

}  // namespace raiseArmy
