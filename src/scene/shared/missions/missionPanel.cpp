/*
 * Shows the mission panel and keeps it in step with the book of tasks. showMissionPanel opens the
 * popup and lets the root prefab own a Panel, which builds a row per task and binds texts and
 * flags to questions put to the book. A claim button passes the claim to the caller along with
 * callbacks; when the caller reports it done, refresh updates the panel and signals the rows, and
 * each row updates itself and draws its award again.
 */
#include "scene/shared/missions/missionPanel.hpp"

#include <algorithm>
#include <map>

#include "gamelib/dialogs/placing.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/player/gates.hpp"
#include "platform/time/signal.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"

namespace missions {
namespace {

PrefabModule fabs() { return gFabsMgr("shared.missionFabs"); }
Prefab create(std::string_view builder) { return fabs().create(builder); }

class Panel {
 public:
  Panel(Prefab root, const PanelOptions& options) : root_(root), options_(options) {
    // The order is settled here, once. A later refresh changes rows where they stand and doesn't
    // sort them again.
    const std::vector<Task> tasks = options.book.sortMission();
    root.list("_list").setItems(tasks, {.rowHeight = fabs().number("rowHeight"), .delayRow = 1},
                                [this](Node slot, const Task& task, int) { addRow(slot, task); });
    if (options.headerIcon) {
      headerIcon_ = options.headerIcon();
      root["_gFrame"].insertWithTag("_gHeaderIcon", headerIcon_);
    }
    // Task id 0 marks the button that claims for all tasks at once.
    claimWith(root["_btnOneKey"], 0);
    root.bind(bindings(std::ranges::any_of(tasks, &Task::isRecharge)));
    // Follows the binding because the centring takes in the header text.
    placeHeader();
  }

 private:
  // Exactly one of the three notes shows. Whether any task is a recharge one is decided when the
  // panel is built; the header and canClaimAll are worked out at each update.
  cui::Bindings bindings(bool hasRecharge) const {
    const bool isRechargeNoteBelow = options_.isRechargeNoteBelow;
    return {{"note", [this] { return options_.note; }},
            {"showsNote", [hasRecharge] { return !hasRecharge; }},
            {"showsRechargeNote", [=] { return hasRecharge && !isRechargeNoteBelow; }},
            {"showsRechargeNoteBelow", [=] { return hasRecharge && isRechargeNoteBelow; }},
            {"showsBand", [this] { return options_.showsBand; }},
            {"header", [this] { return options_.header(); }},
            {"canClaimAll", [this] { return options_.book.canGetMission() > 0; }}};
  }

  cui::Bindings rowBindings(const Task& task) const {
    const Book* book = &options_.book;
    const auto standing = [book, task] { return book->standingOf(task); };
    const auto isShort = [standing] { return standing() == Standing::unreached; };
    // Exactly one of the last four flags holds: finished, claimable, or unreached with or without
    // a scene to go to. The level needed moves on as levels are claimed, since getCurLevel is
    // asked each time.
    return {{"name", [task] { return task.name; }},
            {"progress", [book, task] { return numlib::YW(book->stateOf(task).progress); }},
            {"need", [book, task] { return numlib::YW(book->getCurLevel(task).need); }},
            {"goalColor", [isShort] { return isShort() ? "DF320A" : "6CFF00"; }},
            {"isFinished", [standing] { return standing() == Standing::finished; }},
            {"isClaimable", [standing] { return standing() == Standing::claimable; }},
            {"canGo", [isShort, task] { return isShort() && !task.gotoScene.empty(); }},
            {"isUndone", [isShort, task] { return isShort() && task.gotoScene.empty(); }}};
  }

  void addRow(Node slot, const Task& task) {
    const Prefab row = slot.add(options_.createRow ? options_.createRow() : create("createMissionItem"));
    const Node button = row["_btnGet"];
    claimWith(button, task.id);
    // Kept by task id, so a row built later for the same task takes over. The wrapper makes a call
    // for a removed row do nothing.
    floats_[task.id] = row.whileAlive([parent = options_.parent, button](const std::string& text) {
      floatGain(parent, button.localToContent(), text);
    });
    gUI::onClick(row["_btnGo"], [task] {
      if (userModel::isCanGoto(task.id)) gFunc::gotoScene(task.gotoScene);
    });
    // The row is the listener's owner. Its update covers only the bound values, so the award is
    // redrawn separately.
    changed_.listen(row, [this, row, task] {
      row.update();
      showAward(row, task);
    });
    row.bind(rowBindings(task));
    showAward(row, task);
  }

  // The activity draws the award, so it is drawn anew at every change.
  void showAward(Prefab row, const Task& task) const {
    row["_gAward"].removeChildren();
    options_.showAward(row, options_.book.getCurLevel(task));
  }

  // The claim may be answered after the panel has closed, so both callbacks are tied to the root.
  // A gain for a task whose row hasn't been built is passed over. The button's position is read at
  // the click, when the list may have been scrolled.
  void claimWith(Node button, int taskID) {
    const Callback done = root_.whileAlive([this] { refresh(); });
    const auto floatAtRow = root_.whileAlive([this](int id, const std::string& text) {
      if (const auto found = floats_.find(id); found != floats_.end()) found->second(text);
    });
    gUI::onClick(button, [=, this] { options_.claim({taskID, button.localToContent(), done, floatAtRow}); });
  }

  void refresh() const {
    // The header is centred again only when the update reports true; the rows are signalled
    // regardless, as they have bindings of their own.
    if (root_.update()) placeHeader();
    changed_.emit();
  }

  void placeHeader() const {
    if (!headerIcon_) return;
    const Node band = root_["_imgBand"];
    headerIcon_.setY(band.y());
    // Centres icon and text as a pair on the band, so a change in the text's width shifts both.
    layout::centerInX(band.x(), fabs().number("headerGap"), {headerIcon_, root_["_rtxtHeader"]});
  }

  const Prefab root_;
  const PanelOptions options_;
  Signal<> changed_;
  std::map<int, Fn<void(const std::string&)>> floats_;  // the row last built for each task
  Node headerIcon_;
};

}  // namespace

Popup showMissionPanel(const PanelOptions& options) {
  const Popup popup = gUI::openPopup(
      {.parent = options.parent, .maskAlpha = 0.9, .backIndex = backIndex::none, .onClose = options.onClose});
  const Prefab root = popup.add(create("createMissionPanel"));
  root.own<Panel>(root, options);
  // Set once the panel is up; callers without such a mark leave it null.
  if (options.seenMark != nullptr) options.seenMark->set(options.seenFor);
  return popup.closeWith(root["_box/btnClose"]);
}

void floatGain(Node parent, Point at, const std::string& text) {
  const Prefab gain = gUI::addToGiven(parent, fabs().create("createGain", {{"gain", text}})).at(at);
  animations::upToDisappera(gain);
}

}  // namespace missions
