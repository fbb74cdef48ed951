/*
 * Builds the regression event's task page: a row of day tabs above one scroll list with the tasks
 * of the chosen day. Choosing a tab stores the day in day_ and has fillList rebuild the rows from
 * the model; a claimed award and the start of the shown day run fillList again. The constructor
 * adds the tabs before it chooses day 1, because choose also marks the tabs. Rows hold no state of
 * their own, so a change of a task shows once the list is filled again.
 */
#include "data/clientData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/player/gates.hpp"
#include "scene/active/regression/pages.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace regression {
namespace {

using TaskState = TaskStanding::State;

const Value& missionOf(int taskID) { return clientData::table("tChapterMission")[taskID]; }

std::string conditionOf(int taskID, int64_t target) {
  // Targets of tasks 31 to 33 are written by numlib::Y, the others as plain digits, so task 30
  // shows its bare number and task 31 does not.
  const bool isLarge = taskID >= 31 && taskID <= 33;
  return stringUtil::format(missionOf(taskID)["text"].text(), isLarge ? numlib::Y(target) : concat(target));
}

void gotoFeature(int taskID) {
  const std::string scene = missionOf(taskID)["gotoScene"].text();
  // Both tests must pass, else the tap does nothing: the player may go there and the mission row
  // names a scene.
  if (userModel::isCanGoto(taskID) && !scene.empty()) gFunc::gotoScene(scene);
}

class TaskPage {
 public:
  TaskPage(const PageHost& host, Prefab root)
      : host_(host), root_(root), list_(root.scroll("_scrollViewTask")) {
    host.bind(root, Section::tasks, {});
    // Days count from 1 and are added in order, so the tab of day 3 is tabs_[2]; choose relies on
    // this.
    for (int day = 1; day <= std::ssize(host.model.config.taskDays); ++day) addTab(day);
    choose(1);
  }

 private:
  void addTab(int day) {
    const Prefab group =
        root_["_cScrollViewTab"].add(createPiece("createDayTab", {{"day", numlib::numToCh(day)}}));
    // The half step puts the tab in the middle of its slot: with a step of 100, day 1 lies at 50
    // and day 2 at 150.
    group.at((day - 0.5) * number("dayTabStep"), number("dayTabY"));
    const Callback onTap = [this, day] {
      gMusic::playEffect("button");
      choose(day);
    };
    tabs_.push_back(gUI::pakTab(group, {.listener = onTap,
                                        .defaultColor = "color5",
                                        .defaultStrokeColor = "deepCoffee",
                                        .overColor = "deepCoffee",
                                        .overStrokeColor = "color5"}));
    const RegressionViewModel& model = host_.model;
    // The name centres on itself and the lock beside it.
    const Callback centre = [group] {
      const Node lock = group["imgLock"];
      layout::centerInX(0, number("lockGap"), {group["btnName"], lock.isVisible() ? lock : Node()});
    };
    bindToModel(host_.model, group,
                {{"isLocked", [&model, day] { return !model.getIsUnLock(day); }},
                 {"hasNews", [&model, day] { return model.getIsUnLock(day) && model.getTaskTabRed(day); }}},
                {.onWritten = centre});
    // A day unlocks by time, so a timer refreshes the tab when the day starts. The list is rebuilt
    // only if that day is on show, because its buttons were made unavailable while it was locked.
    gFunc::atSecond(root_, model.config.span(Section::tasks).startOfDay(day), [this, group, day, centre] {
      if (group.update()) centre();
      if (day == day_) fillList();
    });
  }

  void choose(int day) {
    // The toast does not stop the choice: a locked day still shows its tasks, with the buttons
    // unavailable.
    if (!host_.model.getIsUnLock(day)) gUI::toast("达到活动天数后解锁");
    day_ = day;
    fillList();
    // fillList keeps the previous scroll offset, which belongs to the day left behind, so the jump
    // to the start has to follow it.
    list_.jumpTo({});
    for (int index = 0; index < std::ssize(tabs_); ++index) tabs_[index].setChecked(index + 1 == day);
  }

  void fillList() {
    // Read before the rows go, so that a refill after a claim leaves the player at the same place
    // in the list.
    const Point offset = list_.getContentPosition();
    list_.removeChildren();
    // Hidden first on each fill, then shown again only if the recharge task is among the day's
    // tasks.
    root_["_gTip"].hide();
    double bottom = 0;
    for (const DayTask& task : host_.model.getTaskStat(day_)) {
      const Prefab row = list_.add(createRow(task));
      // Rows stack by their real heights: with heights of 100 and 150 and a gap of 10 they start
      // at 0 and 110, and the scroll height becomes 270.
      row.setY(bottom);
      bottom += row["_imgBg"].height() + number("taskRowGap");
      if (task.id == rechargeTaskID) root_["_gTip"].show();
    }
    list_.setScrollHeight(bottom).jumpTo(offset);
  }

  Prefab createRow(const DayTask& task) {
    const TaskStanding standing = host_.model.getTaskLevel(day_, task);
    const Prefab row = createAwardRow("createTaskItem", standing.awards, number("taskLineStep"));
    row["_gTitle"].add(tryImage(concat("assets/newImage/scene/regression/task/", task.id, ".png")));
    row["_gAward"].add(gUI::createAwardIconTable(standing.awards));
    // A row is built again at each change of its task, so it writes its lines once.
    row.bind({{"condition", [id = task.id, target = standing.target] { return conditionOf(id, target); }},
              {"value", [value = standing.value] { return value; }},
              {"target", [target = standing.target] { return target; }}});
    row.progress("_progress").setRatio(standing.value, standing.target);

    const bool isUnlocked = host_.model.getIsUnLock(day_);
    row["_imgGot"].setVisible(standing.state == TaskState::finished);
    // The task's state decides which button is seen, while the day's lock decides whether it can
    // be used.
    gUI::onClick(row.button("_btnGo").setAvailable(isUnlocked).setVisible(standing.state == TaskState::go),
                 [id = task.id] { gotoFeature(id); });
    // The awards' starting point is read at the tap, while the row is still in the list; the
    // refill after the claim removes it.
    gUI::onClick(row.button("_btnGet")
                     .setAvailable(isUnlocked && standing.isClaimable())
                     .setVisible(standing.state == TaskState::claim),
                 [this, row, id = task.id] { claim(id, row["_imgGot"].localToContent()); });
    return row;
  }

  void claim(int taskID, Point from) {
    const auto onClaimed = [this, from, root = root_](const Awards& awards) {
      // The answer can arrive after the page has closed, so the captured copy of the root is
      // tested before any member is touched.
      if (!root) return;
      claimStamp::floatAwards(host_.screen, awards, from);
      fillList();
    };
    host_.model.reqTaskAward(day_, taskID, onClaimed);
  }

  PageHost host_;
  Prefab root_;
  ScrollView list_;
  std::vector<Tab> tabs_;
  int day_ = 1;
};

}  // namespace

void showTaskPage(const PageHost& host) {
  const Prefab root = host.open("createTaskView", Section::tasks);
  root.own<TaskPage>(host, root);
}

}  // namespace regression
