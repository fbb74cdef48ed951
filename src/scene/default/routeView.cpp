/*
 * Lets the player choose a server and enter the game on it. The scene starts with
 * `serverList::suggested()`; the popup lists the recent servers and all of them, and a tap on a
 * plate hands its server to `choose`. `enter` then logs in on `chosen_`, and the login's callback
 * remembers the server and opens the home scene.
 */
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/net/gNet.hpp"
#include "scene/default/serverList.hpp"
#include "scene/default/titleScreen.hpp"

namespace {

using serverList::Server;

PrefabModule fabs() { return gFabsMgr("default.routeViewFabs"); }

// Name and state are copied into the lambdas, so the plate does not depend on `server` living on.
cui::Bindings plateBindings(const Server& server) {
  return {{"serverName", [name = server.area.areaName] { return name; }},
          {"serverState", [state = server.state] { return static_cast<int>(state); }}};
}

class RouteView : public Scene {
  void create(const SceneParams&) override {
    addTitleScreen(view());
    root_ = view().add(fabs().create("createMainView"));
    gUI::onClick(root_["_btnServer"], [this] { showServers(); });
    gUI::onClick(root_["_btnEnter"], [this] { enter(); });
    if (const auto server = serverList::suggested()) choose(*server);
  }

  // The layout's "no server" stays until one is chosen, so the choice is written here.
  void choose(const Server& server) {
    chosen_ = server;
    root_["_txtName"].setText(server.area.areaName);
    root_.image("_imgState")
        .setPicture(fabs().picture("state", {{"serverState", static_cast<int>(server.state)}}));
  }

  void showServers() {
    const Popup popup = gUI::openPopup({.parent = view()});
    const Prefab page = popup.add(fabs().create("createServerList"));
    popup.closeWith(page["_btnClose"]);
    const std::vector<Server> recent = serverList::recent();
    page.bind({{"hasNoRecent", [recent] { return recent.empty(); }}});
    fill(page.list("_listRecent"), recent, popup);
    fill(page.list("_listAll"), serverList::all(), popup);
  }

  // Two servers a row.
  void fill(cui::RowList list, const std::vector<Server>& servers, Popup popup) {
    // Servers and popup are captured by copy, since the list may build rows after `fill` has
    // returned.
    const auto fillRow = [=, this](Node row, int index) {
      const Prefab pair = row.add(fabs().create("createServerRow"));
      // Rows count from 1 and servers from 0: row 1 takes 0 and 1, row 2 takes 2 and 3. With three
      // servers the upper bound stops row 2 after 2. Even positions go to the left, odd ones to
      // the right.
      for (size_t at = 2 * (index - 1); at < std::min<size_t>(2 * index, servers.size()); ++at) {
        const double offset = fabs().number("plateOffset");
        const Prefab plate =
            pair.add(fabs().create("createServerPlate")).at(at % 2 == 0 ? -offset : offset, 0);
        plate.bind(plateBindings(servers[at]));
        popup.closeWith(plate["_btn"], [this, server = servers[at]] { choose(server); });
      }
    };
    // Rounds up, so that an odd server out gets its row: 5 servers make 3 rows, and none make 0.
    list.setFuncAndRow({.rowNum = static_cast<int>(servers.size() + 1) / 2,
                        .rowHeight = fabs().number("rowHeight"),
                        .createItemFunc = fillRow});
  }

  void enter() {
    if (gNet::isBusy()) return;
    // Nothing is chosen when `suggested` found no server and the player picked none; the way on is
    // back through login.
    if (!chosen_) return gFunc::gotoScene(sceneName::login);
    if (chosen_->state == Server::State::closed) return void(gUI::toast("服务器维护中"));
    // The callback holds its own copy, so it remembers the server that was logged in to even if
    // `chosen_` changes meanwhile.
    userModel::roleLogin(chosen_->area, [server = *chosen_] {
      serverList::remember(server);
      gFunc::gotoScene(sceneName::home);
    });
  }

  Prefab root_;
  std::optional<Server> chosen_;
};

const RegisteredScene<RouteView> registration{sceneName::route};

}  // namespace
