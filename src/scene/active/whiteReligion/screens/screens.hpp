#pragma once

#include <memory>

#include "cUI/bindings.hpp"
#include "cUI/prefab.hpp"
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"

namespace whiteReligion {

// Where the screens of the scene go, and the model they read; they redraw on its changes.
struct Screen {
  Node root;
  std::shared_ptr<WhiteReligionViewModel> model;
};

inline PrefabModule mainFabs() { return gFabsMgr("active.whiteReligionView.whiteReligionViewFabs"); }
inline Prefab createPiece(std::string_view builder) { return mainFabs().create(builder); }

// The main view with its boss, dates, buttons, route panel and chat strip.
void createMainView(const Screen& screen);
// The eight routes of the main view: joining one, and entering the own.
void buildRoutePanel(const Screen& screen, Prefab main);

// The route's lotus chat in `chat`; the main view's strip is type 1, the route map's type 2.
void addRouteChat(Node chat, const WhiteReligionViewModel& model, int chatType);

// The route map of the own route, over the main view.
void openRouteMap(const Screen& screen);
// The speed rank and the notice ticker of the route map, built again with the map; the rank's own line
// and its empty note are the map's bindings.
cui::Bindings speedRankBindings(const WhiteReligionViewModel& model);
void buildSpeedRank(const Screen& screen, Prefab view);
void runNoticeTicker(const Screen& screen, Prefab view);

// Sends the point's request and opens its screen, which calls `done` when it closes.
void openPoint(const Screen& screen, int64_t pointID, PointType type, Callback done);
std::string pointTypeLabel(PointType type);
Node createKnivesMarker();
Node createTroopMarker();

struct GiveUp {
  std::string question;
  int behaviour = 0;  // the analytics point of this kind of point
  std::string okText = "放弃", cancelText = "取消";
  Callback onCancel;
};
// Asks before the point is given up for good; on OK sends the give-up and, once the server has agreed, the
// behaviour point, then `after` while `alive` stands.
void askGiveUp(WhiteReligionViewModel& model, const GiveUp& giveUp, Node alive, Callback after);

// Each point screen calls `done` once, when it closes.
void openChestPoint(const Screen& screen, Callback done);
void openCellarPoint(const Screen& screen, Callback done);

}  // namespace whiteReligion
