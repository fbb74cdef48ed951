// The battle reports: who fired at the player, and the players who weakened him, with a revenge attack.
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/prop.hpp"
#include "scene/active/raiseArmy/rules/queryTexts.hpp"
#include "scene/active/raiseArmy/screens/attackEntry.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace raiseArmy {
namespace {

constexpr int rowsAStep = 5;

class ReportScreen {
 public:
  ReportScreen(Node view, RaiseArmyViewModel& model, Node group)
      : view_(view), model_(model), group_(group) {}

  void build() {
    model_.markReportsSeen();
    // The enemies' tab asks again now and then.
    model_.onChange(group_, Topic::reports, [this] { showEnemies(); });
    addTouchShield(group_);
    root_ = group_.add(fabs().create("createReportView"));
    const auto cannon = model_.tArmy.find(cannonID);
    root_.rich("_gCannonNum/_rtxtCannonNum")
        .format("剩余炮数:<text size = 22 color = '6CFF00' isFull = 1>{1}</text>",
                cannon == model_.tArmy.end() ? 0 : cannon->second.count);
    gFabInit::initTabGroup({.tTabs = {root_.button("_btn1"), root_.button("_btn2")},
                            .onTabClick = [this](int tab) { openTab(tab); }});
    const auto leave = [this] {
      gMusic::playEffect("button");
      close();
    };
    gUI::onRelease(root_["_btnClose"], leave);
    gUI::sceneJump(group_, backIndex::activity + 2, leave);
  }

 private:
  void openTab(int tab) {
    refresher_.cancel();
    if (tab == 1) return showDefences();
    showEnemies();
    refresher_ = group_.every(Millis(model_.iTuiJianCD > 0 ? model_.iTuiJianCD : 60000),
                              [this] { model_.reqGetDefendMsg(); });
  }

  void showDefences() {
    root_["_txtTip"].setText("暂无防守消息").setVisible(model_.tDefend.empty());
    root_["_gCannonNum"].hide();
    std::vector<DefendRow> rows(model_.tDefend.rbegin(), model_.tDefend.rend());
    root_.list("_scrollView")
        .setItems(std::move(rows), {.rowHeight = fabs().number("reportRowHeight"), .delayRow = rowsAStep},
                  [this](Node slot, const DefendRow& row, int index) { fillDefence(slot, row, index); });
  }

  void fillDefence(Node slot, const DefendRow& defence, int index) const {
    const Prefab row = slot.add(fabs().create("createReportItem"));
    row["_txtDelPower"].hide();
    row["_btnAttack"].hide();
    writeHeader(row, index, defence.attacker, defence.key, defence.time);
    const DefenceLines lines =
        defenceLines(defence, model_.tArmy, propModel::getPropName(model_.iSpecialPaoPropID));
    const Node up = row.rich("_rtxtUp").setText(lines.up).moveBy(0, fabs().number("reportLineGap"));
    row.rich("_rtxtDown").setText(lines.down).setY(up.y() + up.height() + fabs().number("reportLineGap"));
  }

  void showEnemies() {
    root_["_txtTip"].setText("暂无仇人消息").setVisible(model_.tEnemy.empty());
    root_["_gCannonNum"].show();
    root_.list("_scrollView")
        .setItems(model_.tEnemy, {.rowHeight = fabs().number("reportRowHeight"), .delayRow = rowsAStep},
                  [this](Node slot, const EnemyRow& row, int index) { fillEnemy(slot, row, index); });
  }

  void fillEnemy(Node slot, const EnemyRow& enemy, int index) {
    const Prefab row = slot.add(fabs().create("createReportItem"));
    writeHeader(row, index, enemy.name, enemy.key, enemy.lastAttack);
    const Reach reach = model_.isCanAttack(enemy.rank);
    row.rich("_rtxtUp").setText(enemyRank(enemy.rank, reach));
    row.rich("_rtxtDown").format("军力:{1}", enemy.power);
    row.rich("_txtDelPower")
        .format("<text size = 24 color = 'DF320A' isFull = 1>削弱我方军力：{1}</text>", enemy.takenFromMe);
    gUI::onClick(row["_btnAttack"], [this, enemy, reach] {
      const Callback closeScreen = [group = group_] { group.removeSelf(); };
      enterAttack(view_, model_,
                  {.target = enemy.key,
                   .name = enemy.name,
                   .reach = reach,
                   .insertInto = group_,
                   .parent = group_,
                   .closeAsker = closeScreen,
                   .onComplete = [this] { leaveAfterRevenge(); }});
    });
  }

  static void writeHeader(Prefab row, int index, const std::string& name, PlayerKey key, int64_t time) {
    row.fill("_rtxtIndex", index);
    row.rich("_rtxtPlayName").format("{1}（{2}，{3}）", name, gFunc::getPlatString(key.area), key.userID);
    row.fill("_rtxtTime", timelib::getTimePass(time, true));
  }

  // The hub redraws on the answer.
  void close() {
    model_.reqReload(group_.whileAlive([this] { group_.removeSelf(); }));
  }

  // The screen goes at once; the hub reloads under it.
  void leaveAfterRevenge() {
    RaiseArmyViewModel& model = model_;
    group_.removeSelf();
    model.reqReload();
  }

  Node view_;
  RaiseArmyViewModel& model_;
  Node group_;
  Prefab root_;
  Task refresher_;
};

}  // namespace

void showMessageView(Node view, RaiseArmyViewModel& model, Node parent) {
  const Node group = parent.add(newGroup());
  group.own<ReportScreen>(view, model, group).build();
}

}  // namespace raiseArmy
