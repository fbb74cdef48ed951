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

constexpr double headerY = 80;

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
  model.getTimeState();
  const RoundStage state = model.getRoundState(roundID).state;
  if (state != RoundStage::fighting && state != RoundStage::fought && state != RoundStage::over) return;
  model.reqWarEnter(scene->view.whileAlive([scene, host, state] {
    host.removeSelf();
    scene->war.removeSelf();
    scene->preFight.removeSelf();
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
  const Prefab header =
      parent.add(gFabsMgr("active.refuteView.refuteViewFabs").create("createBanner")).at(_MW, headerY);
  const RoundRow* row = roundID >= 1 && roundID <= std::ssize(model.roundConfig)
                            ? &model.roundConfig[static_cast<size_t>(roundID - 1)]
                            : nullptr;
  header["_txtTitle"].setText(row ? stringUtil::format("{1}进{2}强赛", row->entering, row->goingOn) : "");
  const Node label = header["_txtLabel"], value = header["_txtValue"];
  const auto write = [label, value](const std::string& caption, const std::string& shown) {
    label.setText(caption);
    value.setText(shown);
    layout::centerInX(0, {label, value});
  };
  write("", "本轮战斗已结束");
  if (isBeyondFight(state.state) && model.tEndInfo.result == 0) {
    closeForCounting(scene, host);
    return {};
  }
  if (noTimer) return header;
  const bool isRunning = state.state == RoundStage::preparing || state.state == RoundStage::fighting;
  if (!isRunning) return header;
  const char* caption = state.state == RoundStage::preparing ? "论战倒计时：" : "本轮剩余时间：";
  const int64_t target = state.dTime;
  write(caption, timelib::format(target - timelib::getCurTime()));
  auto task = std::make_shared<Task>();
  *task = gFunc::everySecond(header, [scene, host, roundID, target, write, caption, task](int64_t now) {
    write(caption, timelib::format(target - now));
    if (target - now >= 0) return;
    task->cancel();
    moveOn(scene, host, roundID);
  });
  return header;
}

}  // namespace refute
