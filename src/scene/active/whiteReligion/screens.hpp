#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/whiteReligion/whiteReligionViewModel.hpp"

namespace whiteReligion {

// What the screens of the scene call on one another; each screen fills its own.
struct SceneHooks {
  Callback refMinViewBlood, refreshProess, refreshRedImg, refreshChat;
  // Rebuilds the route map, with its animations or without.
  Fn<void(bool)> createMap;
  // The route map, the exchange shop and the rank pages over the main view.
  Callback openRouteMap, showExchangeShop, showRankPages;
};

struct Screen {
  Node root;
  std::shared_ptr<WhiteReligionViewModel> model;
  std::shared_ptr<SceneHooks> hooks;
};

inline Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.whiteReligionView.whiteReligionViewFabs").create(builder);
}

// The main view with its boss, dates, buttons, route panel and chat strip.
void createMainView(const Screen& screen);
// The eight routes of the main view: joining one, and entering the own.
void buildRoutePanel(const Screen& screen, Prefab main);

}  // namespace whiteReligion
