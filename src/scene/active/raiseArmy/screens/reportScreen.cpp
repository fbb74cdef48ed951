// The battle reports: who fired at the player, and the players who weakened him, with a revenge attack.
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/bound.hpp"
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

// Both tabs fill the same scroll list in the same prefab, and isEnemyTab_ tells the bindings which
// of the two is up. It must be set before root_.update(), or the empty note would speak for the
// other tab. The group owns this object, so removing the group ends the screen too.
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
    bindToModel(model_, root_, bindings());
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
  cui::Bindings bindings() {
    const auto isEmpty = [this] { return isEnemyTab_ ? model_.tEnemy.empty() : model_.tDefend.empty(); };
    return {{"cannons", [this] { return model_.cannonCount(); }},
            {"isEnemyTab", [this] { return isEnemyTab_; }},
            {"isEmpty", isEmpty},
            {"emptyNote", [this] { return isEnemyTab_ ? "暂无仇人消息" : "暂无防守消息"; }}};
  }

  void openTab(int tab) {
    // Cancelled first for either tab, so the asking stops while the defences are shown.
    refresher_.cancel();
    if (tab == 1) return showDefences();
    showEnemies();
    // The model's interval is taken as milliseconds; when it is zero or less, 60000, one minute,
    // is used.
    refresher_ = group_.every(Millis(model_.iTuiJianCD > 0 ? model_.iTuiJianCD : 60000),
                              [this] { model_.reqGetDefendMsg(); });
  }

  void showDefences() {
    isEnemyTab_ = false;
    root_.update();
    // Copied back to front, so the last report of tDefend heads the list: A, B, C are shown as C,
    // B, A. The model's own order stays as it was.
    std::vector<DefendRow> rows(model_.tDefend.rbegin(), model_.tDefend.rend());
    root_.list("_scrollView")
        .setItems(std::move(rows), {.rowHeight = fabs().number("reportRowHeight"), .delayRow = rowsAStep},
                  [this](Node slot, const DefendRow& row, int index) { fillDefence(slot, row, index); });
  }

  void fillDefence(Node slot, const DefendRow& defence, int index) const {
    const Prefab row = slot.add(fabs().create("createReportItem"));
    const DefenceLines lines =
        defenceLines(defence, model_.tArmy, propModel::getPropName(model_.iSpecialPaoPropID));
    cui::Bindings bindings = header(index, defence.attacker, defence.key, defence.time);
    // Both kinds of report use one row prefab, so a defence must answer for the enemy's parts too:
    // isEnemy is false and nothing was taken.
    bindings.insert(bindings.end(), {{"isEnemy", [] { return false; }},
                                     {"upLine", [up = lines.up] { return up; }},
                                     {"downLine", [down = lines.down] { return down; }},
                                     {"takenFromMe", [] { return 0; }}});
    // Bound before the lines are placed, since the height read below is that of the text just set.
    row.bind(std::move(bindings));
    // The two lines stand apart by the first one's height.
    const double gap = fabs().number("reportLineGap");
    // With a gap of 5, a first line at 10 moves to 15; if it is 30 high, the second goes to 15 +
    // 30 + 5 = 50. A taller first line so pushes the second down.
    const Node up = row["_rtxtUp"].moveBy(0, gap);
    row["_rtxtDown"].setY(up.y() + up.height() + gap);
  }

  void showEnemies() {
    isEnemyTab_ = true;
    root_.update();
    root_.list("_scrollView")
        .setItems(model_.tEnemy, {.rowHeight = fabs().number("reportRowHeight"), .delayRow = rowsAStep},
                  [this](Node slot, const EnemyRow& row, int index) { fillEnemy(slot, row, index); });
  }

  void fillEnemy(Node slot, const EnemyRow& enemy, int index) {
    const Prefab row = slot.add(fabs().create("createReportItem"));
    // Judged once when the row is built; the rank line and the attack button share this answer, so
    // they cannot disagree.
    const Reach reach = model_.isCanAttack(enemy.rank);
    cui::Bindings bindings = header(index, enemy.name, enemy.key, enemy.lastAttack);
    bindings.insert(bindings.end(),
                    {{"isEnemy", [] { return true; }},
                     {"upLine", [line = enemyRank(enemy.rank, reach)] { return line; }},
                     {"downLine", [power = enemy.power] { return markup::format("军力:{1}", power); }},
                     {"takenFromMe", [taken = enemy.takenFromMe] { return taken; }}});
    row.bind(std::move(bindings));
    // The enemy is copied into the handler: the tap comes after this call has returned, when the
    // reference may no longer hold.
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

  // A report row's place, player and time, whichever kind it is.
  static cui::Bindings header(int index, const std::string& name, PlayerKey key, int64_t time) {
    // The time passed is worked out here, once, so a later update of the row repeats it; a fresh
    // figure needs a new row.
    return {{"index", [index] { return index; }},
            {"playerName", [name] { return name; }},
            {"area", [area = key.area] { return gFunc::getPlatString(area); }},
            {"userID", [userID = key.userID] { return userID; }},
            {"timePassed", [passed = timelib::getTimePass(time, true)] { return passed; }}};
  }

  // The hub redraws on the answer.
  void close() {
    // The screen stays up until the reply comes. If the group has gone by then, whileAlive drops
    // the callback.
    model_.reqReload(group_.whileAlive([this] { group_.removeSelf(); }));
  }

  // The screen goes at once; the hub reloads under it.
  void leaveAfterRevenge() {
    // Removing the group can destroy this object, and model_ with it, so the reference is taken
    // out first and the reload goes through the local.
    RaiseArmyViewModel& model = model_;
    group_.removeSelf();
    model.reqReload();
  }

  Node view_;
  RaiseArmyViewModel& model_;
  Node group_;
  Prefab root_;
  Task refresher_;
  bool isEnemyTab_ = false;
};

}  // namespace

void showMessageView(Node view, RaiseArmyViewModel& model, Node parent) {
  const Node group = parent.add(newGroup());
  group.own<ReportScreen>(view, model, group).build();
}

}  // namespace raiseArmy
