// The zombie list over the defend map: the incoming zombies, the defend messages and the codex.
#include "cUI/gColor.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/deadRising/rules/listRules.hpp"
#include "scene/active/deadRising/screens/dropDown.hpp"
#include "scene/active/deadRising/screens/mapList.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace deadRising {
namespace {

constexpr double listWidth = 658, incomingHeight = 869, incomingTop = 124, incomingRow = 320;
constexpr double longHeight = 989, messageRow = 139;
enum Tab { incoming = 1, messages = 2, codex = 3 };

class ZombieList : MapList {
 public:
  ZombieList(Siege& siege, Popup popup, Prefab root)
      : MapList(siege, popup, root,
                {.arrived = "抵达倒计时：<text color = 'df320a' >已抵达</text>", .isButtonTimed = true}) {}

  void build() {
    siege_.marchBeat.listen(root_, [this] { tick(); });
    bindToModel(model(), root_, {{"hasDefenceNews", [this] { return model().isShowDefendViewRed > 0; }}});
    const Node tabs = root_["_gTab"];
    std::vector<cui::Button> buttons;
    for (int tab = 1; tab <= 3; ++tab) buttons.push_back(tabs.f(concat("btn", tab)).as<cui::Button>());
    buildDropDown({.host = root_["_gSort"],
                   .maskHost = root_["_gSortMask"],
                   .label = March::listOrders[size_t(model().iSortTypeZombie) - 1],
                   .choices = {March::listOrders.begin(), March::listOrders.end()},
                   .rowHeight = 53,
                   .onChoose = root_.whileAlive([this](int index) {
                     model().chooseZombieOrder(index + 1);
                     openZombieListTab(incoming);
                   })});
    popup_.closeWith(root_["_box/btnClose"]);
    gFabInit::initTabGroup({.tTabs = buttons, .onTabClick = [this](int tab) { openZombieListTab(tab); }});
  }

 private:
  void openZombieListTab(int tab) {
    tab_ = tab;
    stopCountdowns();
    root_["_gDataView"].removeChildren();
    root_["_imgBg1"].setVisible(tab != codex);
    for (const char* tag : {"_imgBg2", "_gBuff", "gZombieSort", "_rtxtZombieNum"})
      root_[tag].setVisible(tab == incoming);
    root_["_txtTip"]
        .setText(tab == incoming   ? "暂无来犯僵尸"
                 : tab == messages ? "暂无守城消息"
                                   : "暂无僵尸信息")
        .hide();
    if (tab == incoming) return showIncoming();
    if (tab == messages) return showMessages();
    showCodex();
  }

  void showIncoming() {
    list_ = root_["_gDataView"].add(cui::newDelayTableView({.width = listWidth, .height = incomingHeight}));
    list_.at(0, incomingTop + incomingHeight / 2);
    fillIncoming();
  }

  void fillIncoming() {
    buffs_ = model().defendMap.buffs;
    root_["_gBuff/gHp/_txtBuffHp"].setText(concat("血量+", buffOf(buffs_, Buff::hp), "%"));
    root_["_gBuff/gSp/_txtBuffSp"].setText(concat("移速+", buffOf(buffs_, Buff::speed), "%"));
    root_["_gBuff/gAtk/_txtBuffAtk"].setText(concat("伤害+", buffOf(buffs_, Buff::damage), "%"));
    const Zombies rows = model().march().sorted(
        model().defendMap.zombies, March::Order(model().iSortTypeZombie), buffOf(buffs_, Buff::hp));
    rowCount_ = rows.size();
    root_["_txtTip"].setVisible(rows.empty());
    root_.rich("_rtxtZombieNum")
        .setText(incomingCountLine(int64_t(rows.size()), model().deadViewInfo.other.mapCap));
    list_.setItems(rows, {.rowHeight = incomingRow, .delayRow = 5},
                   [this](Node slot, const Zombie& zombie, int) { createIncomingZombieRow(slot, zombie); });
  }

  void createIncomingZombieRow(Node slot, const Zombie& zombie) {
    const Prefab row = slot.add(mapFabs().create("createZbListItem1"));
    const ZombieKind& kind = model().deadViewInfo.kind(zombie.kind);
    addZombiePicture(row["_gImgZombie"], zombie.kind, isArea(), {0, zombie.kind <= 2 ? -50.0 : 0});
    row["_txtName"].setText(kind.name);
    row.rich("_txtID").setText(markup::format("僵尸编号：<text color = 'e2dacb' >{1}</text>", zombie.id));
    row.rich("_txtSpeed")
        .setText(markup::format("移动速度：<text color = 'e2dacb' >{1}</text>", kind.speedWord));
    row.rich("_txtEffect")
        .setText(markup::format("存活效果：<text color = 'e2dacb' >{1}</text>",
                                model().getZombieEffectByType(zombie.kind)));
    if (zombie.putName.empty()) {
      row["_gThrowName"].hide();
    } else {
      const std::string area = gFunc::getPlatString(zombie.putBy.area);
      row["_txtThrowName"].setText(concat("派遣者：", zombie.putName));
      row["_txtThrowArea"].setText(isArea() ? concat("（", area, "）")
                                            : concat("（", area, "，", zombie.putAlliance, "）"));
    }
    row.rich("_txtAtk").setText(
        gateDamageLine(kind.gateDamage, buffed(kind.gateDamage, buffOf(buffs_, Buff::damage))));
    const int64_t full = buffed(kind.baseHP, buffOf(buffs_, Buff::hp));
    row["_txtCurTHp"].setText(hpPair(zombie.hp, double(full)));
    row.progress("_prgHp").setValue(full > 0 ? zombie.hp / double(full) * 100 : 0);
    row.button("_btn").caption().setText("御敌");
    gUI::onClick(row["_btn"], [this, zombie] { fight(zombie); });
    countDown(zombie.id, row, zombie.arrival);
  }

  void tick() {
    if (closedOnFall() || tab_ != incoming) return;
    tickCountdowns();
  }

  void fight(const Zombie& zombie) {
    model().reqFightView(zombie.id, root_.whileAlive([this, zombie] {
      siege_.clearDefendMap();
      leaveForMap();
      openFightView(siege_, zombie, root_.whileAlive([this] { comeBack(); }));
    }));
  }

  void comeBack() {
    returnFromMap([this](Callback lift) { rebuildIncoming(lift); });
  }

  void rebuildIncoming(Callback lift) {
    if (closedOnFall() || tab_ != incoming) {
      if (lift) lift();
      return;
    }
    stopCountdowns();
    fillIncoming();
    restoreScroll(incomingRow, incomingHeight, 400ms, lift);
  }

  void showMessages() {
    model().readDefenceNews();
    if (closedOnFall()) return;
    list_ = root_["_gDataView"].add(cui::newDelayTableView({.width = listWidth, .height = longHeight}));
    list_.at(0, longHeight / 2);
    model().reqDefendMsg(root_.whileAlive([this] {
      if (tab_ != messages) return;
      const std::vector<DefenceMsg>& rows = model().tDefendMsg;
      root_["_txtTip"].setVisible(rows.empty());
      list_.setItems(rows, {.rowHeight = messageRow, .delayRow = 10},
                     [this](Node slot, const DefenceMsg& message, int index) {
                       createDefendMsgRow(slot, message, index);
                     });
    }));
  }

  void createDefendMsgRow(Node slot, const DefenceMsg& message, int index) const {
    const Prefab row = slot.add(mapFabs().create("createZbListItem2"));
    const DefenceText text = defenceText(message, model().getZombieNameByType(message.zombieKind),
                                         gFunc::getPlatString(message.area), isArea());
    row["_txtIndex"].setText(index);
    row["_txtTime"].setText(timelib::getTimePass(message.time));
    row["_txtName"].setText(text.title);
    row.rich("_rtxt1").setText(text.body);
    row.rich("_rtxt2").setText(text.battle).setVisible(!text.battle.empty());
  }

  void showCodex() {
    const ScrollView view = root_["_gDataView"].add(
        newScrollView({.width = listWidth, .height = longHeight, .horizontalScrollDisabled = true}));
    view.at(0, longHeight / 2);
    root_["_txtTip"].setVisible(model().deadViewInfo.kinds.empty());
    listKindCards(view, model());
  }

  int tab_ = incoming;
  BuffTable buffs_{};
};

}  // namespace

void openZombieList(Siege& siege) {
  const Popup popup = gUI::openPopup({.parent = siege.defendMapGroup, .maskAlpha = 0.2});
  const Prefab root = popup.add(mapFabs().create("createZbListView"));
  root.at(0, -50);
  root.own<ZombieList>(siege, popup, root).build();
}

}  // namespace deadRising
