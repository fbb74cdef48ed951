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

void showServer(Prefab plate, const Server& server) {
  plate["_txtName"].setText(server.area.areaName);
  plate.image("_imgState")
      .setPicture(concat("assets/newImage/scene/route/state", static_cast<int>(server.state), ".png"));
}

class RouteView : public Scene {
  void create(const SceneParams&) override {
    addTitleScreen(view());
    root_ = view().add(fabs().create("createMainView"));
    gUI::onClick(root_["_btnServer"], [this] { showServers(); });
    gUI::onClick(root_["_btnEnter"], [this] { enter(); });
    if (const auto server = serverList::suggested()) choose(*server);
  }

  void choose(const Server& server) {
    chosen_ = server;
    showServer(root_, server);
  }

  void showServers() {
    const Popup popup = gUI::openPopup({.parent = view()});
    const Prefab page = popup.add(fabs().create("createServerList"));
    popup.closeWith(page["_btnClose"]);
    const std::vector<Server> recent = serverList::recent();
    page["_txtNoRecent"].setVisible(recent.empty());
    fill(page.list("_listRecent"), recent, popup);
    fill(page.list("_listAll"), serverList::all(), popup);
  }

  // Two servers a row.
  void fill(cui::RowList list, const std::vector<Server>& servers, Popup popup) {
    const auto fillRow = [=, this](Node row, int index) {
      const Prefab pair = row.add(fabs().create("createServerRow"));
      for (size_t at = 2 * (index - 1); at < std::min<size_t>(2 * index, servers.size()); ++at) {
        const Prefab plate = pair.add(fabs().create("createServerPlate")).at(at % 2 == 0 ? -152 : 152, 0);
        showServer(plate, servers[at]);
        popup.closeWith(plate["_btn"], [this, server = servers[at]] { choose(server); });
      }
    };
    list.setFuncAndRow(
        {.rowNum = static_cast<int>(servers.size() + 1) / 2, .rowHeight = 88, .createItemFunc = fillRow});
  }

  void enter() {
    if (gNet::isBusy()) return;
    if (!chosen_) return gFunc::gotoScene(sceneName::login);
    if (chosen_->state == Server::State::closed) return void(gUI::toast("服务器维护中"));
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
