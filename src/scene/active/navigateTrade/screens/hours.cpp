/*
 * Shows the activity's timing: a notice outside its hours, a count-down to the next refresh with
 * the funds beside it, and a popup announcing a refresh. The count-down row is bound to shared
 * strings; a tick a second rewrites the time, and catchUpFunds() the sums, so either can change
 * without the other.
 */
#include "scene/active/navigateTrade/screens/hours.hpp"

#include <cmath>

#include "cUI/tap.hpp"
#include "gamelib/navigation/activeState.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace navigateTrade {
namespace {

constexpr const char* layoutName = "active.tradeView.tradeHoursFabs";
constexpr Millis popupArming = 500ms;

Prefab create(std::string_view builder) { return gFabsMgr(layoutName).create(builder); }

// A `next` of 0 means that no further refresh comes today. Otherwise the distance from the current
// time is formatted: 5060 at time 5000 gives 60.
std::string timeLeft(int64_t next) {
  return next == 0 ? "本日刷新结束" : timelib::format(next - timelib::getCurTime());
}

}  // namespace

Node createNoActiveNotice(const ActivityTime& time) {
  const Node notice = newGroup();
  cui::newMaskLayer(notice, 0.5);
  const Prefab panel = notice.add(create("createNoActiveTime")).at(_MW, _MH);
  // Worked out once, so the notice keeps its wording if the phase changes while it stands.
  const bool hasEnded = time.phase(ActivityTime::playThroughEnd) > ActivityTime::Phase::running;
  panel.bind({{"hasEnded", [hasEnded] { return hasEnded; }},
              {"opensAgain", [hasEnded] { return !hasEnded; }},
              {"startHour", [start = time.pStart] { return start; }},
              {"endHour", [end = time.pEnd] { return end; }}});
  return notice;
}

void watchActiveTime(Node group, const ActivityTime& time, const Callback& onComplete) {
  watchHours(group, time, onComplete);
}

// The new texts go in before the icon and the sum are laid out, because the width of the text
// affects their places. Funds are rounded up before formatting, so 99.2 counts as 100.
void RefreshCountdown::catchUpFunds(const NavigateTradeViewModel& model) const {
  const double total = std::ceil(model.perRank.totalFunds.value_or(model.perRank.funds));
  showFunds({numlib::Y(std::ceil(model.perRank.funds)), numlib::Y(total)});
  layout::rightInX(pairStartX, gFabsMgr(layoutName).number("pairGap"),
                   {row["_imgGold"], row["_richTxtGold"]});
}

// Writes into the object that the row's bindings hold; putting another object in its place would
// leave them showing the old sums.
void RefreshCountdown::showFunds(ShownFunds funds) const {
  *shown = std::move(funds);
  row.update();
}

RefreshCountdown createRefreshCountdown(const std::shared_ptr<NavigateTradeViewModel>& model,
                                        const CountdownOptions& options) {
  const Prefab row = options.parent.add(create("createRefreshTime"));
  const double pairX = gFabsMgr(layoutName).number("pairX");
  // Half the icon's width is taken off the chosen x: 300 with an icon 40 wide gives a start of
  // 280.
  const RefreshCountdown countdown{row, options.sideX.value_or(pairX) - row["_imgGold"].width() / 2};
  if (options.sideX) row["_richTxtTime"].setX(-*options.sideX);
  const auto next = std::make_shared<int64_t>(model->isPopRefreshDue());
  // Read at the ticks only, so that a funds write does not move the count-down on.
  const auto left = std::make_shared<std::string>(timeLeft(*next));
  row.bind({{"refreshLeft", [left] { return *left; }},
            {"funds", [shown = countdown.shown] { return shown->funds; }},
            {"totalFunds", [shown = countdown.shown] { return shown->total; }}});
  countdown.catchUpFunds(*model);
  // The tick needs the task's handle to cancel itself, but that handle exists only once every()
  // has returned, so both share this slot.
  const auto watch = std::make_shared<Task>();
  *watch = row.every(1s, [row, model, next, left, watch, onComplete = options.onComplete] {
    if (*next == 0) return watch->cancel();
    *left = timeLeft(*next);
    row.update();
    // Once the moment has come, the next one is fetched and the row redrawn before onComplete
    // runs. If there is none left today, `next` is 0 and the following tick ends the watch.
    if (*next > timelib::getCurTime()) return;
    *next = model->isPopRefreshDue();
    *left = timeLeft(*next);
    row.update();
    if (onComplete) onComplete();
  });
  return countdown;
}

void showPropRefresh(Node view, const std::shared_ptr<NavigateTradeViewModel>& model) {
  // The model decides whether the popup may rise; dropRefreshPopup() is the matching step on
  // closing.
  if (!model->raiseRefreshPopup()) return;
  const Node popup = newGroup(view);
  cui::newMaskLayer(popup, 0.5);
  popup.add(create("createPropRefresh")).at(_MW, _MH);
  const Node shield = cui::newMaskLayer(popup);
  // The tap handler is attached after half a second, so that a tap already under way does not
  // close the popup unread. The weak pointer keeps the popup from holding the model alive.
  popup.after(popupArming, [popup, shield, weak = std::weak_ptr(model)] {
    gFunc::touchRelease(shield, [popup, weak] {
      gMusic::playEffect("button");
      if (const auto model = weak.lock()) model->dropRefreshPopup();
      popup.removeSelf();
    });
  });
}

}  // namespace navigateTrade
