// The title and count-down over the round's screens, which moves the player on when a phase ends.
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

// notBegun is grouped with the finished stages: in none of the three is there a fight to show or a
// time to count down to.
bool isBeyondFight(RoundStage state) {
  return state == RoundStage::fought || state == RoundStage::over || state == RoundStage::notBegun;
}

void closeForCounting(const StagePtr& scene, Node host) {
  host.removeSelf();
  scene->preFight.removeSelf();
  gUI::toast("正在统计中");
}

// The phase ran out: the war entered anew decides what comes next.
void moveOn(const StagePtr& scene, Node host, int roundID) {
  RefuteViewModel& model = *scene->model;
  // The header was built with the stage that has just run out, so the time state is worked out
  // again before the round's stage is read. A round found to be in another stage sends nothing.
  model.getTimeState();
  const RoundStage state = model.getRoundState(roundID).state;
  if (state != RoundStage::fighting && state != RoundStage::fought && state != RoundStage::over) return;
  model.reqWarEnter(scene->view.whileAlive([scene, host, state] {
    host.removeSelf();
    scene->war.removeSelf();
    scene->preFight.removeSelf();
    // A decided war outranks the stage. When preparation runs out with result 0, the stage is
    // fighting and a new war map opens; when the fight runs out, a result opens the end screen,
    // and result 0 leaves just the toast.
    if (scene->model->tEndInfo.result != 0) return createEndWar(scene);
    if (state == RoundStage::fighting) return createWar(scene);
    gUI::toast("正在统计中");
  }));
}

}  // namespace

Node createRoundHeader(const StagePtr& scene, Node host, Node parent, int roundID, bool noTimer) {
  RefuteViewModel& model = *scene->model;
  model.getTimeState();
  const RoundState state = model.getRoundState(roundID);
  const PrefabModule fabs = gFabsMgr("active.refuteView.refuteViewFabs");
  const Prefab header = parent.add(fabs.create("createBanner")).at(fabs.point("bannerAt")).as<Prefab>();
  // Round IDs count from 1, so round 1 is entry 0; an ID outside the table gives null and the
  // titles fall back to 0. The bindings keep this pointer, so roundConfig must stay in place while
  // the header lives.
  const RoundRow* row = roundID >= 1 && roundID <= std::ssize(model.roundConfig)
                            ? &model.roundConfig[static_cast<size_t>(roundID - 1)]
                            : nullptr;
  if (isBeyondFight(state.state) && model.tEndInfo.result == 0) {
    closeForCounting(scene, host);
    // The empty handle tells the caller that its host has been removed; WarMap::build stops on it.
    return {};
  }
  const bool isRunning =
      !noTimer && (state.state == RoundStage::preparing || state.state == RoundStage::fighting);
  const std::string caption = !isRunning                             ? ""
                              : state.state == RoundStage::preparing ? "论战倒计时："
                                                                     : "本轮剩余时间：";
  const int64_t target = state.dTime;
  // One moment shared by the timer and the "left" binding: the tick writes it, and header.update()
  // then formats the remainder from it.
  const auto now = std::make_shared<int64_t>(timelib::getCurTime());
  const auto center = [header] { layout::centerInX(0, {header["_txtLabel"], header["_txtValue"]}); };
  // The final's own titles are the main screen's; a round's screens name the round.
  header.bind({{"hasRound", [row] { return row != nullptr; }},
               {"isLate", [] { return false; }},
               {"lateTitle", [] { return std::string(); }},
               {"entering", [row] { return row ? row->entering : 0; }},
               {"goingOn", [row] { return row ? row->goingOn : 0; }},
               {"caption", [caption] { return caption; }},
               {"left", [isRunning, target, now] {
                  return isRunning ? timelib::format(target - *now) : std::string("本轮战斗已结束");
                }}});
  center();
  if (!isRunning) return header;
  // The callback holds the task it belongs to, which is how it can cancel itself. The task is
  // therefore created empty and filled afterwards.
  auto task = std::make_shared<Task>();
  *task =
      gFunc::everySecond(header, [scene, host, roundID, target, header, center, now, task](int64_t second) {
        *now = second;
        if (header.update()) center();
        // Zero is still shown for its second: with a target of 1000 the player is moved on at
        // 1001. The timer is cancelled first, so that a slow answer cannot lead to a second
        // request.
        if (target - second >= 0) return;
        task->cancel();
        moveOn(scene, host, roundID);
      });
  return header;
}

}  // namespace refute
