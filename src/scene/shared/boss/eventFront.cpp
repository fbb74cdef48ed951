/*
 * Fills in an event's details and keeps its status line in step with the clock. `refresh` draws
 * the state of today's hours and, before opening, counts down to them. `start` calls it once and
 * then sees to the settlement, either at once or when the phase change reports the end of play.
 * The two countdowns are separate tasks, and both compare the current time with a fixed end
 * instead of counting ticks.
 */
#include "scene/shared/boss/eventFront.hpp"

#include <cmath>

#include "cUI/gColor.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/boss/rules.hpp"
#include "scene/shared/boss/hours.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace boss {
namespace {

constexpr Color red = gColor::exact(0xF6271D);

using Phase = ActivityTime::Phase;

}  // namespace

void fillEventDetails(Prefab root, const PrefabModule& fabs, const RankModel& model,
                      const std::vector<int64_t>& areas, const std::string& propName) {
  const Node details = root["_gDetails"];
  const Prefab areasPiece = details.add(fabs.create("createAreas")).as<Prefab>();
  std::string list;
  // Labels A and B become "A、B", and the binding below puts "区" after the last one.
  for (const std::string& label : numlib::quSortConnact(areas)) list += (list.empty() ? "" : "、") + label;
  areasPiece.bind({{"areas", [list] { return list + "区"; }}});
  // The servers scroll in a window of up to two and a half lines, and the dates follow it.
  const Node text = areasPiece["_txtAreas"], scroll = areasPiece["_scroll"];
  const double lineHeight = fabs.number("areaLineHeight");
  // Measured after the list is bound, so that its line breaks count. With lines of 30, a text 100
  // high has 4 lines: the window shows 2.5 of them, 75 high, while the scroll covers the full 100,
  // and the dates start at 75 plus the gap.
  const double lines = std::ceil(text.height() / lineHeight);
  const double shown = lines <= 1 ? 1 : lines <= 2 ? 2 : 2.5;
  scroll.setSize(scroll.width(), shown * lineHeight);
  areasPiece.scroll("_scroll").setScrollHeight(text.height());
  const Prefab dates = details.add(fabs.create("createDates"))
                           .at(0, shown * lineHeight + fabs.number("datesGap"))
                           .as<Prefab>();
  const ActivityTime& time = model.timeConfig();
  const bool isPlayer = !model.isSpectator();
  const std::string days = timelib::formatDayHour(time.aStart) + "-" + timelib::formatDayHour(time.aEnd);
  dates.bind({{"dates", [days] { return days; }},
              {"playStart", [start = time.pStart] { return start; }},
              {"playEnd", [end = time.pEnd] { return end; }},
              {"propName", [propName] { return propName; }},
              {"isPlayer", [isPlayer] { return isPlayer; }},
              {"isSpectator", [isPlayer] { return !isPlayer; }}});
}

EventStatus::EventStatus(Prefab root, std::shared_ptr<const RankModel> model, EventStatusLook look)
    : root_(root), model_(std::move(model)), look_(std::move(look)) {}

void EventStatus::refresh() {
  // Stops the countdown of an earlier refresh, so that two never write to the same text.
  countdown_.cancel();
  const ActivityTime& time = model_->timeConfig();
  const WindowStatus status = windowStatus(time, time.settledAt());
  const Node text = root_["_txtStatus"];
  enter().setVisible(status.status == Window::open);
  root_["_imgStatus"].setVisible(status.status != Window::open);
  text.setVisible(status.status != Window::open);
  if (status.status == Window::over) {
    text.setText("活动已结束").setFillColor(red);
    // Called on each refresh that finds the run over; the settlement's last tick shows the same
    // text without calling it.
    if (look_.onOver) look_.onOver();
  }
  if (status.status == Window::afterHours) text.setText("今日活动已结束").setFillColor(red);
  if (status.status != Window::beforeHours) return;
  // Fixed as a point in time, so a late tick still shows the right remainder.
  const int64_t opensAt = timelib::getCurTime() + status.seconds;
  root_.fill("_txtStatus", timelib::format(status.seconds));
  countdown_ = gFunc::everySecond(root_, [this, opensAt](int64_t now) {
    if (now < opensAt) return void(root_.fill("_txtStatus", timelib::format(opensAt - now)));
    countdown_.cancel();
    // At opening the countdown switches to the way in by itself, without another refresh.
    enter().show();
    root_["_imgStatus"].hide();
    root_["_txtStatus"].hide();
  });
}

// The settlement runs from the end of play to its own end, whatever the end of claiming: so it is counted on
// the settlement's second, and only its start is the clock's phase change.
void EventStatus::start() {
  refresh();
  const ActivityTime& time = model_->timeConfig();
  const int64_t now = timelib::getCurTime();
  // Relies on the order of `Phase`: whatever comes after `running` counts as the end of play.
  const bool hasPlayEnded = time.phaseAt(now) > Phase::running;
  // Comes after `refresh`, because it hides the status that `refresh` may have just shown.
  if (hasPlayEnded && now < time.settledAt()) showSettlement(false);
  if (hasPlayEnded) return countSettlement();
  time.onPhaseChange(root_, [this](Phase phase) {
    if (phase > Phase::running) countSettlement();
  });
}

// Built within the settlement, the screen shows it at once and the way in keeps what the hours gave it; a
// screen open across the end of play hides it too.
void EventStatus::showSettlement(bool hidesEnter) {
  isSettling_ = true;
  root_["_txtStatus"].hide();
  root_["_imgStatus"].hide();
  root_["_imgSettle"].show();
  root_["_txtSettle"].show();
  if (hidesEnter) enter().hide();
}

void EventStatus::countSettlement() {
  // The phase can change more than once after the end of play; the flag keeps a later change from
  // starting a second countdown.
  if (isCounting_) return;
  isCounting_ = true;
  settlement_ = gFunc::everySecond(root_, [this](int64_t now) { tickSettlement(now); });
}

void EventStatus::tickSettlement(int64_t now) {
  const int64_t settledAt = model_->timeConfig().settledAt();
  if (now >= settledAt) {
    settlement_.cancel();
    root_["_imgSettle"].hide();
    root_["_txtSettle"].hide();
    root_["_imgStatus"].show();
    root_["_txtStatus"].show().setText("活动已结束").setFillColor(red);
    return;
  }
  // True on the first tick of a screen that was open when play ended, so the way in disappears
  // here. A screen built within the settlement has set the flag already.
  if (!isSettling_) showSettlement(true);
  root_.fill("_txtSettle", timelib::format(settledAt - now));
}

EventStatus& showEventStatus(Prefab root, std::shared_ptr<const RankModel> model, EventStatusLook look) {
  // Started on the object that `root` owns, since the timers hold its `this`.
  EventStatus& status = root.own<EventStatus>(root, std::move(model), std::move(look));
  status.start();
  return status;
}

}  // namespace boss
