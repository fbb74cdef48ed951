// The server's shared pool: what is still to be killed or opened, and what has been.
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "platform/display/image.hpp"
#include "scene/active/areaRootDemon/config.hpp"
#include "scene/active/areaRootDemon/rules.hpp"
#include "scene/active/areaRootDemon/screens.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace areaRootDemon {
namespace {

// The tab numbers also go to the server as `scanType`, and less one they index `held_`.
constexpr int listIndex = 8, notKilled = 1, killed = 2;

int placeOf(int npcID) { return tables().npc(npcID).infoOrder; }

// Runs the dialog's two tabs. `show` takes a tab's rows from `held_` or asks the model for them,
// `draw` sorts and lays them out, and a row's button leads on to `fight` or `goToChest`. The
// object belongs to the dialog's root piece, so its callbacks must not outlive that piece.
class SharedList {
 public:
  SharedList(BoxDialog dialog, Prefab root, Node host, Model model, Callback onRefresh)
      : dialog_(dialog),
        root_(root),
        host_(host),
        model_(std::move(model)),
        onRefresh_(std::move(onRefresh)) {
    for (int tab = notKilled; tab <= killed; ++tab) {
      tabs_.push_back(gUI::pakTab(
          root_["_tab" + std::to_string(tab)],
          {.listener = [this, tab] { choose(tab); }, .defaultColor = "color5", .overColor = "deepCoffee"}));
    }
    dialog_.popup.closeWith(dialog_.box.btnClose());
    // Calls `show` and not `choose`, so that opening the dialog plays no button sound.
    show(notKilled);
  }

 private:
  struct Held {
    std::vector<Intel> rows;
    // Zero makes the first showing of a tab ask the server.
    int64_t until = 0;  // the rows stay current before it
  };

  void choose(int tab) {
    gMusic::playEffect("button");
    show(tab);
  }

  void show(int tab) {
    shown_ = tab;
    for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i].setChecked(int(i) + 1 == tab);
    root_["_gContent"].removeChildren();
    Held& held = held_[size_t(tab) - 1];
    const int64_t now = timelib::getCurTime();
    // Rows taken at second 100 with a `timeRefresh` of 30 serve up to second 129; from 130 on the
    // server is asked again.
    if (now < held.until) return draw(tab);
    // `held` refers into the member array, so it stays valid as long as this object does, and
    // `whileAlive` drops an answer that comes after the root is gone.
    model_->reqAllianceEnemy(tab, root_.whileAlive([this, tab, &held] {
      // Copied, since the other tab's answer overwrites the model's `intel`.
      held.rows = model_->intel;
      held.until = timelib::getCurTime() + model_->timeRefresh;
      // The player may have changed tabs while the answer was under way. The rows are kept for
      // later but must not be drawn over the other tab.
      if (shown_ == tab) draw(tab);
    }));
  }

  void draw(int tab) {
    const Node content = root_["_gContent"];
    // Cleared here too, because `toggleOrder` comes straight to `draw` and two answers for one tab
    // may follow each other.
    content.removeChildren();
    // A copy, so that sorting for display leaves the held rows alone.
    std::vector<Intel> rows = held_[size_t(tab) - 1].rows;
    if (tab == notKilled) {
      rows = getAllianceOrder(rows, model_->orders().allianceOrder, placeOf);
      // The count is taken after the ordering, so kinds without a place from 1 to 10 are not in
      // it.
      const Prefab head = content
                              .add(createPiece("createNotKilledHead",
                                               {{"count", rows.size()}, {"most", model_->allianceMaxNum}}))
                              .as<Prefab>();
      // The caption names the order now in use, not the one a tap would bring.
      gUI::createCommonButton({.text = model_->orders().allianceOrder ? "降序" : "升序",
                               .onRelease = [this] { toggleOrder(); },
                               .parent = head["_gOrder"],
                               .btnNewType = 3});
    } else {
      getKillList(rows);
    }
    const double headHeight = fabs().number("intelHeadHeight");
    if (rows.empty()) return void(content.add(createPiece("createEmpty")).setY(headHeight));
    const auto fill = [this, tab](Node row, const Intel& intel) { fillRow(row, intel, tab == killed); };
    const Point size = fabs().point("intelListSize");
    content.add(gUI::createRowView(gUI::rowsOf(rows,
                                               {.width = size.x,
                                                .height = size.y,
                                                .rowHeight = fabs().number("intelRowHeight"),
                                                .isTableView = true,
                                                .topPadding = fabs().number("intelListPadding"),
                                                .left = 0,
                                                .top = headHeight},
                                               fill)));
  }

  void toggleOrder() {
    gMusic::playEffect("button");
    // A reference into the model's orders: the flip is what `draw` reads next, for the list as for
    // the caption.
    bool& order = model_->orders().allianceOrder;
    order = !order;
    Held& held = held_[notKilled - 1];
    // Works on the rows already held; no request is made and `until` does not move.
    held.rows = getAllianceOrder(held.rows, order, placeOf);
    draw(notKilled);
  }

  void fillRow(Node holder, const Intel& intel, bool isKilledTab) {
    const bool enemy = isEnemy(intel.npcID);
    Value with{{"npcID", intel.npcID}, {"name", tables().npc(intel.npcID).name}, {"finder", intel.finder}};
    // A taken row has no button and no share, so it ends here.
    if (isKilledTab) return void(holder.add(createTakenRow(intel, enemy, std::move(with))));
    // The share is a percentage without its sign, which the layout writes.
    const std::string share = enemy ? boss::hpPercentText(intel.hpLeft, intel.hpFull) : "%";
    with.set("share", share.substr(0, share.size() - 1)).set("hidesShare", !enemy);
    const Prefab row = holder.add(createPiece("createIntelRow", with)).as<Prefab>();
    // `intel` is captured by value, because the reference may point into a list that is gone when
    // the button is tapped.
    const auto go = [this, intel, enemy] { enemy ? fight(intel) : goToChest(intel); };
    gUI::createCommonButton({.text = enemy ? "战斗" : "前往",
                             .onRelease = go,
                             .parent = row["_gButton"],
                             .btnNewType = enemy ? 2 : 4});
  }

  static Prefab createTakenRow(const Intel& intel, bool enemy, Value with) {
    const std::string awards = takenAwardText(intel.awards, propModel::getPropName);
    with.set("takerRole", enemy ? "击杀者：" : "开启者：")
        .set("taker", intel.taker)
        .set("takerArea", gFunc::getPlatString(intel.takerArea))
        .set("awardLabel", enemy ? "击杀奖励：" : "开启奖励：")
        .set("awards", awards)
        .set("hidesAwards", awards.empty());
    return createPiece("createTakenRow", with);
  }

  void fight(const Intel& intel) {
    if (!checkTime(host_, *model_)) return;
    model_->reqJoinFight(intel.npcID, intel.index, root_.whileAlive([this] {
      // The rows may be as old as `timeRefresh` allows, so another player can have killed the
      // enemy since. The join answer decides between the panel and the notice.
      if (!model_->fight().isDead()) {
        // Holds copies of the callback and the dialog in place of `this`, which goes when the
        // dialog is removed.
        return createBossFightView(host_, model_, [done = onRefresh_, dialog = dialog_] {
          done();
          dialog.popup.removeSelf();
        });
      }
      gUI::showTextOption({.texts = {"该BOSS已被击杀"},
                           .okListener = [dialog = dialog_] { dialog.popup.removeSelf(); },
                           .showType = ShowType::okOnly,
                           .parent = root_});
    }));
  }

  // Unlike a fight this makes no request first: the chest's popup gets the id and index straight
  // from the row.
  void goToChest(const Intel& intel) {
    if (!checkTime(host_, *model_)) return;
    createChestFoundView({.host = host_,
                          .model = model_,
                          .npcID = intel.npcID,
                          .npcIndex = intel.index,
                          .onDone = [done = onRefresh_, dialog = dialog_] {
                            dialog.popup.removeSelf();
                            done();
                          }});
  }

  const BoxDialog dialog_;
  const Prefab root_;
  const Node host_;
  const Model model_;
  const Callback onRefresh_;
  std::vector<Tab> tabs_;
  std::array<Held, 2> held_;
  // Compared with an answer's tab in `show`, to pass over a late one.
  int shown_ = notKilled;
};

}  // namespace

void createSharedEnemyView(Node host, Model model, Callback onRefresh) {
  const BoxDialog dialog = gNewUI::openBox({.size = 5,
                                            .title = "assets/image/scene/rootDemon/title/title10.png",
                                            .popup = {.parent = host, .backIndex = listIndex}});
  dialog.box.imgBase().setY(fabs().number("intelBaseY")).setHeight(fabs().number("intelBaseHeight"));
  const Prefab root = dialog.box.add(createPiece("createSharedList")).as<Prefab>();
  // Hands the object to `root`, which keeps it alive for as long as its tabs and buttons can call
  // it.
  root.own<SharedList>(dialog, root, host, std::move(model), std::move(onRefresh));
}

}  // namespace areaRootDemon
