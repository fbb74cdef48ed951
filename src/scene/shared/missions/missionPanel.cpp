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

constexpr double rowHeight = 150, headerGap = 8;

Prefab create(std::string_view builder) { return gFabsMgr("shared.missionFabs").create(builder); }

const char* noteTag(bool hasRecharge, bool isRechargeNoteBelow) {
  if (!hasRecharge) return "_txtNote";
  return isRechargeNoteBelow ? "_txtRechargeNoteBelow" : "_txtRechargeNote";
}

class Panel {
 public:
  Panel(Prefab root, const PanelOptions& options) : root_(root), options_(options) {
    const std::vector<Task> tasks = options.book.sortMission();
    root.list("_list").setItems(tasks, {.rowHeight = rowHeight, .delayRow = 1},
                                [this](Node slot, const Task& task, int) { addRow(slot, task); });
    const bool hasRecharge = std::ranges::any_of(tasks, &Task::isRecharge);
    root.fill(noteTag(hasRecharge, options.isRechargeNoteBelow), options.note).show();
    root["_imgBand"].setVisible(options.showsBand);
    if (options.headerIcon) {
      headerIcon_ = options.headerIcon();
      root["_gFrame"].insertWithTag("_gHeaderIcon", headerIcon_);
    }
    claimWith(root["_btnOneKey"], 0);
    refresh();
  }

 private:
  void addRow(Node slot, const Task& task) {
    const Prefab row = slot.add(options_.createRow ? options_.createRow() : create("createMissionItem"));
    const Node button = row["_btnGet"];
    claimWith(button, task.id);
    floats_[task.id] = row.whileAlive([parent = options_.parent, button](const std::string& text) {
      floatGain(parent, button.localToContent(), text);
    });
    gUI::onClick(row["_btnGo"], [task] {
      if (userModel::isCanGoto(task.id)) gFunc::gotoScene(task.gotoScene);
    });
    changed_.listen(row, [this, row, task] { fillRow(row, task); });
    fillRow(row, task);
  }

  void fillRow(Prefab row, const Task& task) const {
    const Standing standing = options_.book.standingOf(task);
    const Level level = options_.book.getCurLevel(task);
    const bool isShort = standing == Standing::unreached;
    row["_imgGet"].setVisible(standing == Standing::finished);
    row["_btnGet"].setVisible(standing == Standing::claimable);
    row["_btnGo"].setVisible(isShort && !task.gotoScene.empty());
    row["_txtUndone"].setVisible(isShort && task.gotoScene.empty());
    row.fill("_rtxtGoal", task.name, numlib::YW(options_.book.stateOf(task).progress), numlib::YW(level.need),
             isShort ? "DF320A" : "6CFF00");
    row["_gAward"].removeChildren();
    options_.showAward(row, level);
  }

  void claimWith(Node button, int taskID) {
    const Callback done = root_.whileAlive([this] { refresh(); });
    const auto floatAtRow = root_.whileAlive([this](int id, const std::string& text) {
      if (const auto found = floats_.find(id); found != floats_.end()) found->second(text);
    });
    gUI::onClick(button, [=, this] { options_.claim({taskID, button.localToContent(), done, floatAtRow}); });
  }

  void refresh() const {
    root_.button("_btnOneKey").setAvailable(options_.book.canGetMission() > 0);
    const Node header = root_["_rtxtHeader"].setText(options_.header());
    if (headerIcon_) {
      const Node band = root_["_imgBand"];
      headerIcon_.setY(band.y());
      layout::centerInX(band.x(), headerGap, {headerIcon_, header});
    }
    changed_.emit();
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
  if (options.seenMark != nullptr) options.seenMark->set(options.seenFor);
  return popup.closeWith(root["_box/btnClose"]);
}

void floatGain(Node parent, Point at, const std::string& text) {
  const Prefab gain = gUI::addToGiven(parent, create("createGain")).at(at);
  gain["_txtGain"].setText(text);
  animations::upToDisappera(gain);
}

}  // namespace missions
