// The camp list over the defend map: the other camps, the dispatch messages and the enemies.
#include "cUI/gColor.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/deadRising/rules/listRules.hpp"
#include "scene/active/deadRising/screens/attackMap.hpp"
#include "scene/active/deadRising/screens/dropDown.hpp"
#include "scene/active/deadRising/screens/mapList.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace deadRising {
namespace {

// The list window and its row pitches, as the layout names them.
struct Pitches {
  double width, height, campRow, dispatchRow;
};
Pitches pitchesOf(const PrefabModule& fabs) {
  return {fabs.number("campListWidth"), fabs.number("campListHeight"), fabs.number("campRowHeight"),
          fabs.number("dispatchRowHeight")};
}
// Numbered from 1 like the tab buttons, so tabTips is read at tab - 1.
enum Tab { camps = 1, messages = 2, enemies = 3 };
constexpr std::array<const char*, 3> tabTips{"暂无联盟信息", "暂无派遣信息", "暂无仇人信息"};

// One table view serves three tabs. Camps and enemies are filled at once from the model; messages
// are asked for each time the tab is shown. Answers may come late, so tab_ holds the player's
// latest choice and is compared before rows are filled in. Opening a camp leaves this list for the
// attack map, and comeBack() restores it.
class CampList : MapList {
 public:
  CampList(Siege& siege, Popup popup, Prefab root)
      : MapList(siege, popup, root, {.arrived = "抵达倒计时：<text color = 'df320a' >结算中</text>"}) {}

  void build() {
    siege_.marchBeat.listen(root_, [this] { tick(); });
    const Node tabs = root_["_gTab"];
    const std::array<cui::Button, 3> buttons{
        tabs.f("btn1").as<cui::Button>(), tabs.f("btn2").as<cui::Button>(), tabs.f("btn3").as<cui::Button>()};
    bindToModel(model(), root_, bindings());
    // Server camps are already one row per server, so only alliance camps get the filter.
    if (!isArea()) createServerFilter();
    popup_.closeWith(root_["_box/btnClose"]);
    gFabInit::initTabGroup(
        {.tTabs = {buttons.begin(), buttons.end()}, .onTabClick = [this](int tab) { showCampListTab(tab); }});
  }

 private:
  // The sort and the empty tip follow the tab last shown and what it listed, not the model's latest.
  cui::Bindings bindings() {
    return {{"campsTab", [this] { return isArea() ? "参赛区服" : "参赛联盟"; }},
            {"isCamps", [this] { return shownTab_ == camps; }},
            {"tip", [this] { return tabTips[size_t(shownTab_) - 1]; }},
            {"isEmpty", [this] { return isEmpty_; }}};
  }

  void showEmpty(bool isEmpty) {
    // The flag must be set before update(), because the bindings read it there.
    isEmpty_ = isEmpty;
    root_.update();
  }

  void createServerFilter() {
    // The entry for all servers is index 0, so the joined servers start at 1; chooseCampServer
    // gets the index in this numbering.
    std::vector<std::string> choices{"所有"};
    for (int64_t area : model().tJoinArea) choices.push_back(gFunc::getPlatString(area));
    // The label comes from the model, so a choice made earlier still shows when the list is opened
    // again.
    const std::optional<int64_t> chosen = model().iSortArea;
    buildDropDown({.host = root_["_gSort"],
                   .maskHost = root_["_gSortMask"],
                   .label = chosen ? gFunc::getPlatString(*chosen) : "所有",
                   .choices = choices,
                   .onChoose = root_.whileAlive([this](int index) {
                     model().chooseCampServer(index);
                     // The choice is in the model by now, so filling the camps tab again is enough
                     // and no request is needed.
                     showCampListTab(camps);
                   })});
  }

  void showCampListTab(int tab) {
    // Set before anything else, so that an answer still on its way for another tab sees the change
    // and leaves the list alone.
    tab_ = tab;
    if (closedOnFall()) return;
    root_["_gDataView"].removeChildren();
    // The countdowns belong to rows that have just been removed, so they stop with them.
    stopCountdowns();
    list_ = root_["_gDataView"].add(cui::newDelayTableView({.width = pitch_.width, .height = pitch_.height}));
    list_.at(0, pitch_.height / 2);
    shownTab_ = tab;
    if (tab == messages) {
      // The tip stays hidden while the answer is awaited; fillMessages decides once the rows are
      // known.
      showEmpty(false);
      // The player may have moved on to another tab before the answer.
      return model().reqGetDeployMsg(root_.whileAlive([this] {
        if (tab_ == messages) fillMessages();
      }));
    }
    fillCamps();
  }

  // Rebuilds the open tab from the server, on the same list.
  void refresh(Callback done, Callback failed = {}) {
    // Remembers the tab at the time of asking. If the player has moved on, the rows are not
    // filled, but `done` still runs, since the caller may be waiting for it.
    const int asked = tab_;
    const auto then = root_.whileAlive([this, asked, done] {
      if (tab_ == asked) tab_ == messages ? fillMessages() : fillCamps();
      if (done) done();
    });
    // Messages have their own request; camps and enemies are both renewed by reqEnterDeployView.
    asked == messages ? model().reqGetDeployMsg(then, failed) : model().reqEnterDeployView(then, failed);
  }

  void fillCamps() {
    const std::vector<CampRow> rows =
        tab_ == camps ? model().getNoSelfAllianceOrAreaMsg() : model().getEnemyMsg();
    showEmpty(rows.empty());
    rowCount_ = rows.size();
    list_.setItems(rows, {.rowHeight = pitch_.campRow, .delayRow = tab_ == camps ? 10 : 5},
                   [this](Node slot, const CampRow& camp, int index) { fillCampRow(slot, camp, index); });
  }

  void fillMessages() {
    const std::vector<DeployMsg> rows = model().getDeployMsgByType(1);
    showEmpty(rows.empty());
    rowCount_ = rows.size();
    list_.setItems(rows, {.rowHeight = pitch_.dispatchRow, .delayRow = 5},
                   [this](Node slot, const DeployMsg& message, int index) {
                     fillDispatchMessageRow(slot, message, index);
                   });
  }

  void fillCampRow(Node slot, const CampRow& camp, int index) {
    const CampText text =
        campText(camp, gFunc::getPlatString(camp.camp.area), isArea(), model().deadViewInfo.other.fullGateHP);
    const Prefab row =
        slot.add(mapFabs().create("createDeployListItem1", {{"index", index}, {"name", text.name}},
                                  {{"members", text.members}, {"power", text.power}, {"gate", text.gate}}));
    // The picture for a fallen camp and the dispatch button exclude each other: at 0 gate hit
    // points or less the row cannot be tapped for a dispatch.
    row["_imgOut"].setVisible(camp.gateHP <= 0);
    row["_btn"].setVisible(camp.gateHP > 0);
    row.progress("_prgHp").setValue(text.gatePercent);
    // The camp is captured by value, because the row vector in fillCamps is gone by the time of a
    // tap.
    gUI::onClick(row["_btn"], [this, camp] { dispatchTo(camp); });
  }

  void fillDispatchMessageRow(Node slot, const DeployMsg& message, int index) {
    const ZombieKind& kind = model().deadViewInfo.kind(message.kind);
    // Buffs of a server camp are looked up under alliance id 0, whatever id the message carries.
    const BuffTable buffs =
        model().getGroupBuff(isArea() ? PlayerKey{0, message.target.area} : message.target);
    const DeployCard card =
        deployCard(message, kind, buffs, model().deadViewInfo.other.eliminatedPercent, timelib::getCurTime());
    // Both user id and server must match, so a player with the same id on another server is not
    // taken for this one.
    const bool isMine = message.putBy == PlayerKey{userModel::data().userID, model().areaType};
    const std::string thrower = concat("派遣者：", message.putName);
    const std::string area = gFunc::getPlatString(message.target.area);
    const Prefab row = slot.add(mapFabs().create(
        "createDeployListItem2",
        Value{{"name", kind.name},
              {"speed", kind.speedWord},
              {"target", isArea() ? area : concat(message.targetAlliance, "（", area, "）")},
              {"hp", hpPair(double(message.hp), double(card.fullHP))}},
        Value{{"thrower", isMine ? markup::colored("6CFF00", thrower) : markup::escape(thrower)},
              {"gateDamage", gateDamageLine(kind.gateDamage, card.gateDamage)},
              {"time", card.time},
              {"time2", card.time2}}));
    // A kind without a picture leaves the frame empty. Kinds 1 and 2 are placed 50 points lower
    // than the others.
    if (const auto picture = battlePicture(message.kind, isArea()))
      row["_gImgZombie"].add(newImage(*picture)).setY(message.kind <= 2 ? -50 : 0);
    if (card.time2.empty()) row["_txtTime2"].hide();
    if (message.hp <= 0) row["_txtCurTHp"].setFillColor(gColor::red);
    // 300 of 1200 hit points give 25. A full value of 0 gives an empty bar instead of a division
    // by zero.
    row.progress("_prgHp").setValue(card.fullHP > 0 ? double(message.hp) / double(card.fullHP) * 100 : 0);
    // Only zombies still on the way are registered for the beat; other cards keep the text they
    // were built with.
    if (card.isCounting) countDown(index, row, message.arrival);
  }

  void tick() {
    // The fall is checked on each beat whatever the tab, while the countdowns run on the messages
    // tab alone.
    if (closedOnFall() || tab_ != messages) return;
    tickCountdowns();
  }

  void dispatchTo(const CampRow& camp) {
    // Refused before any request: a camp whose own gate has fallen, or which is marked as out, may
    // not open an enemy's map.
    if (model().defendMap.gateHP <= 0 || model().isBeOut)
      return void(gUI::toast("我方阵营已被淘汰，无法派遣"));
    model().reqEnterAttackMap(camp, root_.whileAlive([this] {
      // The defend map and its chat are taken down only after the server has let the player in,
      // and before the attack map is built, so the two maps do not run together. A refused request
      // leaves the defend map as it was.
      siege_.clearDefendMap();
      siege_.deleteDefendChat();
      leaveForMap();
      const Node map = createAttackMapScreen(siege_, root_.whileAlive([this] { comeBack(); }));
      // The attack map becomes a child of this popup, so it goes when the popup or the defend
      // map's group is removed.
      popup_.add(map).at(-_W / 2, -_H / 2);
    }));
  }

  void comeBack() {
    // Called by the attack map's close() after its group is gone. The defend chat returns first,
    // then the open tab is loaded again.
    siege_.createDefendChat();
    returnFromMap([this](Callback lift) {
      refresh(root_.whileAlive([this, lift] {
        // The scroll can only be restored on the new rows, and its step depends on the tab's row
        // height. `lift` is passed on here and also as the failure callback, so a failed refresh
        // does not skip it.
        restoreScroll(tab_ == messages ? pitch_.dispatchRow : pitch_.campRow, pitch_.height, 100ms, lift);
      }),
              lift);
    });
  }

  const Pitches pitch_ = pitchesOf(mapFabs());
  // tab_ is the tab last chosen, shownTab_ the one whose list was last set up; they part when
  // closedOnFall() ends the switch early.
  int tab_ = camps, shownTab_ = camps;
  bool isEmpty_ = false;
};

}  // namespace

void openCampList(Siege& siege) {
  // Hanging the popup on the defend map's group makes the list go when that group is removed.
  const Popup popup = gUI::openPopup({.parent = siege.defendMapGroup, .maskAlpha = 0.2});
  const Prefab root = popup.add(mapFabs().create("createDeployListView"));
  root.at(mapFabs().point("campListAt"));
  // The list object belongs to root, so the callbacks that build() registers through root_ share
  // its lifetime.
  root.own<CampList>(siege, popup, root).build();
}

}  // namespace deadRising
