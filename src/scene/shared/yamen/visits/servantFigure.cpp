/*
 * Places the player's servant in a scene as a tappable figure. In the ready and running states the
 * setup ends there. Otherwise the figure starts transparent, and a task checks the model each
 * second until the rest is over, then decides once whether to fade it in.
 */
#include "scene/shared/yamen/visits/servantFigure.hpp"

#include "cUI/tap.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/userModel.hpp"
#include "platform/time/task.hpp"
#include "tools/timelib.hpp"

namespace yamen {

namespace {

constexpr double tint = 0.9;

}  // namespace

void addServantFigure(Node parent, std::shared_ptr<const yamen::Model> model, yamen::VisitState state,
                      ServantFigure figure) {
  const int servantID = model->yamenData().myServantID;
  const Servant* servant = userModel::servant(servantID);
  const Portrait body = servantModel::createFullBody(servantID, servant ? servant->skinID : 0);
  const Node holder = parent.add(newGroup()).at(figure.at);
  holder.add(body).setScale(figure.scale);
  body.setFillColor(Color::grey(tint));
  // The holder still takes the tap.
  body.onTouch([body](const Touch& touch) {
    body.setFillColor(Color::grey(touch.isOver() ? tint : 1));
    return false;
  });
  gFunc::setTap(holder, std::move(figure.onTap));
  if (state == yamen::VisitState::ready || state == yamen::VisitState::running) return;
  holder.setAlpha(0);
  // The handle exists only once every() has returned, so the lambda shares a pointer to it to
  // cancel its own task.
  auto watch = std::make_shared<Task>();
  *watch = holder.every(1000ms, [model, holder, watch] {
    const yamen::YamenData& now = model->yamenData();
    if (now.nextFightTime >= timelib::getCurTime()) return;
    // With 3 of 4 normal fights made he fades in; with 4 of 4 he stays hidden, and the watch ends
    // either way.
    if (now.fightTimes < now.normalTimes) holder.to({.time = 1000ms, .alpha = 1});
    watch->cancel();
  });
}

}  // namespace yamen
