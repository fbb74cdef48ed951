// Until the lists, the fight view, the ranks and the shop have their screens: a plain camp list that leads to
// the attack map, and a notice for the rest.
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/text.hpp"
#include "scene/active/deadRising/attackMap.hpp"
#include "scene/active/deadRising/panels.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

constexpr double rowHeight = 90;

void notYet() { gUI::toast("敬请期待"); }

void openAttackMap(Siege& siege, const BoxDialog& list, const CampRow& camp) {
  siege.model->reqEnterAttackMap(camp, list.popup.whileAlive([&siege, list] {
    siege.clearDefendMap();
    siege.deleteDefendChat();
    const Node map = createAttackMapScreen(siege, [&siege] {
      siege.reloadRankStrip();
      siege.createDefendChat();
      siege.returnDefMap({});
    });
    list.popup.add(map).at(-_W / 2, -_H / 2);
  }));
}

}  // namespace

void openShop(Siege&, Node, Callback closed) {
  notYet();
  closed();
}

void openRankView(Siege&, Callback closed) {
  notYet();
  closed();
}

void openZombieList(Siege&) { notYet(); }

void openFightView(Siege&, const Zombie&, Callback done) {
  notYet();
  done();
}

void buildRankStrip(Siege&, Node) {}

void showOfflineSummary(Siege&) {}

void openCampList(Siege& siege) {
  const BoxDialog list = gNewUI::openBox({.size = 4, .popup = {.parent = siege.defendMapGroup}});
  const auto fill = [&siege, list](Node row, const CampRow& camp) {
    const std::string server = gFunc::getPlatString(camp.camp.area);
    const std::string name =
        siege.model->isServerCamps ? server : concat(camp.allianceName, "（", server, "）");
    row.add(newText(name, {.size = 26})).at(-150, rowHeight / 2);
    row.add(newText(concat("城门血量：", camp.gateHP), {.size = 22})).at(-150, rowHeight / 2 + 30);
    const Node go = row.add(newText("派遣僵尸", {.size = 26})).at(200, rowHeight / 2);
    gUI::onClick(go, [&siege, list, camp] { openAttackMap(siege, list, camp); });
  };
  list.addList(gUI::rowsOf(siege.model->getNoSelfAllianceOrAreaMsg(), {.rowHeight = rowHeight}, fill));
}

}  // namespace deadRising
