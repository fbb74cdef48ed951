/*
 * Shows the seven-day reward panel and carries out a claim. The panel keeps no copy of the claim
 * state: Day::own reads it from userModel each time, so a write by recordClaim reaches the next
 * update of the cells and the button. A claim goes from the request to showClaim, the stamp, the
 * flying awards and then moveOn, which selects the next day. The popup owns the panel, but the
 * record is written even after the popup has gone.
 */
#include "scene/home/sevenDay.hpp"

#include <algorithm>
#include <array>

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "cUI/timing.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/ceremonies/wifeCeremonies.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/requests/offers.hpp"
#include "model/userModel.hpp"
#include "scene/shared/topBar/topBar.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace {

constexpr int lastDay = 7, servantDay = 2;
constexpr int panelBackIndex = 1017, entryFlag = 31;

struct Day {
  Awards awards;
  bool isClaimed = false, isReached = false;

  static Day own(int day) {
    const Value& record = userModel::data().sevenDayData;
    const Value& row = record[2][day];
    // A day counts as reached only if its row exists and its number is not above record[1]: with 3
    // there, day 3 is reached and day 4 is not.
    return {Award::listFrom(row[2]), row[3].flag(), row.isPresent() && day <= record[1].asInt()};
  }
  Award headline() const { return awards.empty() ? Award{} : awards.front(); }
  bool isWaiting() const { return isReached && !isClaimed; }
};

// Searches down from day 7 and stops at the first claimed day, so earlier gaps don't matter: with
// days 1 and 3 claimed it gives 3. Without a claim it gives 0.
int lastClaimedDay() {
  int day = lastDay;
  while (day > 0 && !Day::own(day).isClaimed) --day;
  return day;
}

// Capped, because after the last claim there is no day 8: 0 claimed gives 1, 3 gives 4, and 7
// stays at 7.
int focusDay() { return std::min(lastClaimedDay() + 1, lastDay); }

bool isAnyDayWaiting() {
  for (int day = 1; day <= lastDay; ++day) {
    if (Day::own(day).isWaiting()) return true;
  }
  return false;
}

// Runs whether or not the panel is still open.
void recordClaim(int day, Callback onNoneLeft) {
  // Field 3 is the one that Day::own reads as the claimed flag, so this write must come before
  // isAnyDayWaiting or the day just claimed would still count.
  userModel::data().sevenDayData.slot(2).slot(day).set(3, day);
  gUI::refreshTopMsg();
  if (isAnyDayWaiting()) return;
  userModel::sceneData().isAddRed.set(entryFlag, 0);
  onNoneLeft();
}

PrefabModule fabs() { return gFabsMgr("home.homeView.sevenDayFabs"); }
Prefab create(std::string_view builder, const Value& with = {}) { return fabs().create(builder, with); }

// Left to itself the panel advertises the next great prize, not the selected day.
Node createShowcase(int day, bool isTapped) {
  // With day 2 claimed, the panel opens on day 3 but shows the last showcase; a tap on day 3 then
  // brings that day's own.
  if (day == lastDay || (!isTapped && lastClaimedDay() >= servantDay)) return create("createLastShowcase");
  if (day == servantDay || !isTapped) return create("createSecondShowcase");
  return create("createShowcase", {{"day", day}});
}

class SevenDayPanel {
 public:
  SevenDayPanel(Popup popup, Callback done)
      : popup_(popup), root_(popup.add(create("createMainView"))), done_(done) {
    popup.closeWith(root_["_btnClose"]);
    // The days overlap, and every other one sits lower.
    const Point odd = fabs().point("oddDayAt");
    const double evenY = fabs().number("evenDayY"), overlap = fabs().number("dayOverlap");
    double x = odd.x;
    for (int day = 1; day <= lastDay; ++day)
      x += addCell(day).at(x, day % 2 == 1 ? odd.y : evenY).width() - overlap;
    // The offsets of scrolled days are negative, so the subtraction widens the area: a strip 600
    // wide with an end offset of -300 scrolls over 900.
    root_.scroll("_strip").setScrollWidth(root_["_strip"].width() - stripPosition(lastDay));
    select(focusDay(), false);
    scrollToFocus(0ms);
    startCountdown();
  }

 private:
  // The strip scrolls one day a step from the third, and stops where the last shows.
  static double stripPosition(int day) {
    const PrefabModule layout = fabs();
    return day > layout.number("lastScrolledDay") ? layout.number("stripEnd")
                                                  : std::max(day - 2, 0) * -layout.number("dayStep");
  }

  // Days count from 1 and the array from 0.
  Prefab cell(int day) const { return cells_[day - 1]; }

  void startCountdown() const {
    const auto expire = [this] {
      popup_.removeSelf();
      done_();
    };
    const int64_t left =
        mathlib::subtracted(userModel::data().sevenDayTime[2].integer(), timelib::getCurTime());
    // With no time left the popup still goes in a deferred call, because this runs inside the
    // constructor, before popup.own has finished taking the panel.
    if (left <= 0) popup_.after(0ms, expire);
    gFunc::displayCountdown({.txtObj = root_["_txtLeft"], .iCountSeconds = left, .onComplete = expire});
  }

  Node addCell(int day) {
    const Day row = Day::own(day);
    const Prefab made = cells_[day - 1] = root_["_strip"].add(create("createCell"));
    made["_gIcon"].add(gUI::createIcon(row.headline())).setScale(fabs().number("iconScale"));
    const double maskScale = fabs().number("maskScale");
    made["_gIcon"].setMaskPose({.xScale = maskScale, .yScale = maskScale});
    // The bindings ask the model anew at each update, so select only has to call update on the
    // cells after a claim or a tap.
    made.bind({{"dayName", [day] { return numlib::numToCh(day); }},
               {"isClaimed", [day] { return Day::own(day).isClaimed; }},
               {"isWaiting", [day] { return Day::own(day).isWaiting(); }},
               {"isSelected", [this, day] { return day == selected_; }}});
    gUI::onClick(made["_tapDay"].setHitTestable(), [this, day] { select(day, true); });
    return made;
  }

  // The new day is stored before the cells update, since isSelected compares with it. The three
  // areas are emptied first, or the former day's showcase, awards and button would stay beneath
  // the new ones.
  void select(int day, bool isTapped) {
    selected_ = day;
    for (const Prefab& each : cells_) each.update();
    for (const char* area : {"_gShowcase", "_gAwards", "_gButton"}) root_[area].removeChildren();
    root_["_gShowcase"].add(createShowcase(day, isTapped));

    const Day row = Day::own(day);
    table_ = root_["_gAwards"].add(
        gUI::createAwardIconTable(row.awards, {.rows = 1, .spacing = fabs().number("awardSpacing")}));
    if (row.isClaimed) table_.closeLight();
    button_ = gUI::createCommonButton({.text = "领取奖励",
                                       .width = fabs().number("claimWidth"),
                                       .onRelease = [this, day] { claim(day); },
                                       .parent = root_["_gButton"]});
    // Days are claimed in order: with day 2 claimed last and day 5 reached, only day 3 has a live
    // button, though 4 and 5 are waiting too.
    if (!row.isWaiting() || day != lastClaimedDay() + 1) disableButton();
  }

  void disableButton() const { button_.setEnabled(false).setGrey(1); }

  void claim(int day) {
    // Two lifetimes are at work: the animation is dropped if the panel has closed before the
    // answer, while done_ depends on the popup's parent and can still run then.
    const Callback show = popup_.whileAlive([this, day] { showClaim(day); });
    gReq::reqSevenday(day, [day, show, done = popup_.parent().whileAlive(done_)] {
      show();
      recordClaim(day, done);
    });
  }

  void showClaim(int day) {
    // Whatever plays lies in this group, which holds the flag and goes with the panel.
    const Node effects = newGroup(root_);
    holdFlag(effects, PlayerFlag::isPlay, false);
    // The button, the table and the red mark are changed by hand, since nothing else redraws them
    // until the select at the end of moveOn.
    disableButton();
    table_.closeLight();
    cell(day)["_imgRed"].hide();
    animations::seal(cell(day)["_imgStamp"], {.onComplete = [=, this] {
                       const auto fly = gUI::createAwardFullEffectFast(Day::own(day).awards,
                                                                       [=, this] { moveOn(day, effects); });
                       effects.add(fly).at(root_["_gButton"].position());
                     }});
  }

  // The first award alone decides on a ceremony. By now the claim should be recorded, so focusDay
  // gives the following day.
  void moveOn(int claimedDay, Node effects) {
    const Award headline = Day::own(claimedDay).headline();
    if (headline.kind == Award::Kind::servant) gUI::showUnLockServant(true, {}, true);
    if (headline.kind == Award::Kind::wife) gUI::marryAnimations(headline.id);
    scrollToFocus(400ms);
    // Waits as long as the scroll takes, so the selection changes once the strip has come to rest.
    // Removing the group also ends the hold on the play flag.
    effects.after(400ms, [this, effects] {
      effects.removeSelf();
      select(focusDay(), false);
    });
  }

  void scrollToFocus(Millis time) const {
    const double x = stripPosition(focusDay());
    // Offset 0 belongs to the first two days, which need no scroll when the panel opens.
    if (x != 0) root_.scroll("_strip").scrollToPosition({.x = x, .time = time});
  }

  Popup popup_;
  Prefab root_;
  Callback done_;
  std::array<Prefab, lastDay> cells_;
  // 0 matches no day, so no cell is drawn as selected before the first select.
  int selected_ = 0;
  gUI::AwardGrid table_;
  CommonButton button_;
};

}  // namespace

Popup gUI::createSeven(Callback done, Node parent) {
  const Popup popup = openPopup({.parent = parent, .maskAlpha = 0.5, .backIndex = panelBackIndex});
  popup.own<SevenDayPanel>(popup, done);
  return popup;
}
