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
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace deadRising {
namespace {

// The list windows and their row pitches, as the layout names them.
struct Pitches {
  double width, incomingTop, incomingHeight, incomingRow, longHeight, messageRow;
};
Pitches pitchesOf(const PrefabModule& fabs) {
  return {fabs.number("zombieListWidth"),      fabs.number("incomingListTop"),
          fabs.number("incomingListHeight"),   fabs.number("incomingRowHeight"),
          fabs.number("zombieLongListHeight"), fabs.number("defenceRowHeight")};
}
// The values start at 1 because they double as the numbers of the buttons btn1 to btn3 and as the
// argument of the tab click, so each array lookup takes off 1: codex, 3, reads tabTips[2].
enum Tab { incoming = 1, messages = 2, codex = 3 };
constexpr std::array<const char*, 3> tabTips{"暂无来犯僵尸", "暂无守城消息", "暂无僵尸信息"};

// The open tab, kept in tab_, decides what fills `_gDataView`. A beat or a reply can arrive after
// the player has moved to another tab, so the handlers compare tab_ before they touch list_, which
// by then may be another tab's list.
class ZombieList : MapList {
 public:
  ZombieList(Siege& siege, Popup popup, Prefab root)
      : MapList(siege, popup, root,
                {.arrived = "抵达倒计时：<text color = 'df320a' >已抵达</text>", .isButtonTimed = true}) {}

  // The handlers set up here keep `this`, so this runs on the object that the root already owns
  // and not from the constructor.
  void build() {
    siege_.marchBeat.listen(root_, [this] { tick(); });
    bindToModel(model(), root_, bindings());
    const Node tabs = root_["_gTab"];
    std::vector<cui::Button> buttons;
    for (int tab = 1; tab <= 3; ++tab) buttons.push_back(tabs.f(concat("btn", tab)).as<cui::Button>());
    // The model counts orders from 1 and the drop-down from 0: picking index 0 passes 1 to the
    // model, and a stored 1 shows listOrders[0]. A stored order below 1 would index outside the
    // table.
    buildDropDown({.host = root_["_gSort"],
                   .maskHost = root_["_gSortMask"],
                   .label = March::listOrders[size_t(model().iSortTypeZombie) - 1],
                   .choices = {March::listOrders.begin(), March::listOrders.end()},
                   .rowHeight = 53,
                   .onChoose = root_.whileAlive([this](int index) {
                     // The order has to reach the model before the tab reopens, because
                     // fillIncoming sorts by what the model holds. Reopening also brings the
                     // player back from another tab.
                     model().chooseZombieOrder(index + 1);
                     openZombieListTab(incoming);
                   })});
    popup_.closeWith(root_["_box/btnClose"]);
    gFabInit::initTabGroup({.tTabs = buttons, .onTabClick = [this](int tab) { openZombieListTab(tab); }});
  }

 private:
  // The count and the empty tip show what the open tab last listed, not the model's latest.
  cui::Bindings bindings() {
    // These read members of this class as well as the model, so a changed member shows once
    // root_.update() runs, which showEmpty does.
    return {{"hasDefenceNews", [this] { return model().isShowDefendViewRed > 0; }},
            {"hasBackdrop", [this] { return tab_ != codex; }},
            {"isIncoming", [this] { return tab_ == incoming; }},
            {"zombieCount",
             [this] { return incomingCountLine(int64_t(rowCount_), model().deadViewInfo.other.mapCap); }},
            {"isEmpty", [this] { return isEmpty_; }}};
  }

  // Besides the tip, the update redraws whatever else is bound, the count and the tab's own parts
  // included. Set tab_ and rowCount_ before calling it.
  void showEmpty(bool isEmpty) {
    isEmpty_ = isEmpty;
    root_.update();
  }

  // tab_ changes first, since the update in showEmpty reads it. Countdowns stop before their rows
  // are removed, so that no tick writes to a row that is gone. The tip's text is set for the new
  // tab but stays hidden until that tab finds that it has nothing to list.
  void openZombieListTab(int tab) {
    tab_ = tab;
    stopCountdowns();
    root_["_gDataView"].removeChildren();
    root_["_txtTip"].setText(tabTips[size_t(tab) - 1]);
    showEmpty(false);
    if (tab == incoming) return showIncoming();
    if (tab == messages) return showMessages();
    showCodex();
  }

  void showIncoming() {
    list_ = root_["_gDataView"].add(
        cui::newDelayTableView({.width = pitch_.width, .height = pitch_.incomingHeight}));
    // The layout gives the top edge and the list is placed by its middle: a top of 60 and a height
    // of 600 give 360.
    list_.at(0, pitch_.incomingTop + pitch_.incomingHeight / 2);
    fillIncoming();
  }

  // Fills the list that already stands, so that rebuildIncoming can use it again without making a
  // new view. The buffs are copied once, and the labels, the sorting and the rows read that copy;
  // rows built later still agree with the labels above them.
  void fillIncoming() {
    buffs_ = model().defendMap.buffs;
    root_["_gBuff/gHp/_txtBuffHp"].setText(concat("血量+", buffOf(buffs_, Buff::hp), "%"));
    root_["_gBuff/gSp/_txtBuffSp"].setText(concat("移速+", buffOf(buffs_, Buff::speed), "%"));
    root_["_gBuff/gAtk/_txtBuffAtk"].setText(concat("伤害+", buffOf(buffs_, Buff::damage), "%"));
    const Zombies rows = model().march().sorted(
        model().defendMap.zombies, March::Order(model().iSortTypeZombie), buffOf(buffs_, Buff::hp));
    // The count is stored before showEmpty, whose update is what puts it on screen.
    rowCount_ = rows.size();
    showEmpty(rows.empty());
    list_.setItems(rows, {.rowHeight = pitch_.incomingRow, .delayRow = 5},
                   [this](Node slot, const Zombie& zombie, int) { createIncomingZombieRow(slot, zombie); });
  }

  void createIncomingZombieRow(Node slot, const Zombie& zombie) {
    const ZombieKind& kind = model().deadViewInfo.kind(zombie.kind);
    const std::string area = gFunc::getPlatString(zombie.putBy.area);
    // Full HP includes the buff, so that the text and the bar measure the zombie against the same
    // maximum.
    const int64_t full = buffed(kind.baseHP, buffOf(buffs_, Buff::hp));
    const Prefab row = slot.add(mapFabs().create(
        "createZbListItem1",
        Value{{"name", kind.name},
              {"zombieID", zombie.id},
              {"speed", kind.speedWord},
              {"effect", model().getZombieEffectByType(zombie.kind)},
              {"putName", zombie.putName},
              {"putFrom", isArea() ? area : concat(area, "，", zombie.putAlliance)},
              {"hp", hpPair(zombie.hp, double(full))}},
        {{"gateDamage",
          gateDamageLine(kind.gateDamage, buffed(kind.gateDamage, buffOf(buffs_, Buff::damage)))}}));
    addZombiePicture(row["_gImgZombie"], zombie.kind, isArea(), {0, zombie.kind <= 2 ? -50.0 : 0});
    if (zombie.putName.empty()) row["_gThrowName"].hide();
    // The bar takes a percentage: 600 HP of a full 1200 gives 50. A full HP of 0 would divide by
    // zero, so it gives an empty bar.
    row.progress("_prgHp").setValue(full > 0 ? zombie.hp / double(full) * 100 : 0);
    // The zombie is captured by value, because the reference passed in need not outlive the
    // building of the row.
    gUI::onClick(row["_btn"], [this, zombie] { fight(zombie); });
    countDown(zombie.id, row, zombie.arrival);
  }

  // closedOnFall() stands first so that it is asked on each beat, whichever tab is open; behind
  // the tab test it would be skipped for the messages and the codex.
  void tick() {
    if (closedOnFall() || tab_ != incoming) return;
    tickCountdowns();
  }

  // Nothing is torn down until the reply arrives, so the list and the map stay as they are if none
  // does. The defend map is then cleared before the fight view opens, and comeBack is handed to
  // that view as the way back.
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

  // `lift` has to run on each path: here on the early return, otherwise through restoreScroll,
  // which receives it. The row pitch and window height go along so that the old scroll place can
  // be found among the new rows.
  void rebuildIncoming(Callback lift) {
    if (closedOnFall() || tab_ != incoming) {
      if (lift) lift();
      return;
    }
    // The refill registers a countdown for each row it builds, so the old ones are stopped first.
    stopCountdowns();
    fillIncoming();
    restoreScroll(pitch_.incomingRow, pitch_.incomingHeight, 400ms, lift);
  }

  void showMessages() {
    model().readDefenceNews();
    if (closedOnFall()) return;
    list_ =
        root_["_gDataView"].add(cui::newDelayTableView({.width = pitch_.width, .height = pitch_.longHeight}));
    list_.at(0, pitch_.longHeight / 2);
    // The list view stands empty while the request runs. If the player changes tabs meanwhile,
    // list_ may be the incoming list, and the reply is dropped rather than poured into it.
    model().reqDefendMsg(root_.whileAlive([this] {
      if (tab_ != messages) return;
      const std::vector<DefenceMsg>& rows = model().tDefendMsg;
      showEmpty(rows.empty());
      list_.setItems(rows, {.rowHeight = pitch_.messageRow, .delayRow = 10},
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
    // A message without battle text hides the second line.
    row.rich("_rtxt2").setText(text.battle).setVisible(!text.battle.empty());
  }

  // The kinds are already in the model, so nothing is requested and the empty tip is settled at
  // once. The cards go into a plain scroll view, which list_ does not refer to.
  void showCodex() {
    const ScrollView view = root_["_gDataView"].add(newScrollView(
        {.width = pitch_.width, .height = pitch_.longHeight, .horizontalScrollDisabled = true}));
    view.at(0, pitch_.longHeight / 2);
    showEmpty(model().deadViewInfo.kinds.empty());
    listKindCards(view, model());
  }

  const Pitches pitch_ = pitchesOf(mapFabs());
  // Bindings may read this before a tab has been opened, so it starts on a valid one.
  int tab_ = incoming;
  // The buffs that the listed rows were computed with, which may be older than the model's.
  BuffTable buffs_{};
  bool isEmpty_ = false;
};

}  // namespace

void openZombieList(Siege& siege) {
  const Popup popup = gUI::openPopup({.parent = siege.defendMapGroup, .maskAlpha = 0.2});
  const Prefab root = popup.add(mapFabs().create("createZbListView"));
  root.at(mapFabs().point("zombieListAt"));
  root.own<ZombieList>(siege, popup, root).build();
}

}  // namespace deadRising
