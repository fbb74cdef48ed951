/*
 * Decides which themes are listed, in what order, and which of them show a dot. Themes come from
 * the local time table and, when the player's cross-server switch is on, from the cross-server
 * one; the sorted result is stored when the screen opens. Dots are worked out from the clock and
 * the cells of a theme's red-point record.
 */
#include "scene/active/multiActive/newMultiActiveViewModel.hpp"

#include <algorithm>

#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace newMultiActive {
namespace {

using multiActive::isCrossServerID;

bool isCrossServerOn() { return userModel::data().isOpenAreaMultiActive.isOn(); }

}  // namespace

// The day range is taken when both of its cells are numbers; otherwise it stays unset, which later
// counts as not visited today.
ThemeVisit ThemeVisit::from(const Value& cells) {
  ThemeVisit visit{.last = cells[1].integer(), .isAwardLeft = cells[2] == 1, .isPackLeft = cells[5] == 1};
  if (cells[3].isNumber() && cells[4].isNumber())
    visit.day = std::pair{cells[3].integer(), cells[4].integer()};
  return visit;
}

// In preview or play, a last visit before iStart shows the dot. After that, a running theme shows
// it under isPropRed unless today's visit is recorded and left no pack. Once settled, it shows
// until a visit at or after settledAt, and beyond that while an award waits.
bool isShowSingleRed(const ActivityTime& time, const ThemeVisit& visit, bool isPropRed, int64_t now) {
  if (multiActive::isPreviewOrPlay(time, now)) {
    if (visit.last < time.iStart) return true;
    if (!isPropRed || !multiActive::isRunning(time, now)) return false;
    // The range is half open: with 100 to 200, 199 is today and 200 is not.
    const bool isToday = visit.day && visit.day->first <= now && now < visit.day->second;
    return !(isToday && !visit.isPackLeft);
  }
  if (multiActive::isSettled(time, now)) return visit.last < time.settledAt() || visit.isAwardLeft;
  return false;
}

std::vector<ListedTheme> listOrder(std::vector<ListedTheme> themes, int64_t now) {
  // Running cross-server gives 0, running local 1, ended cross-server 2, ended local 3.
  const auto group = [now](const ListedTheme& theme) {
    return (multiActive::hasPlayEnded(theme.time, now) ? 2 : 0) + (theme.isAreaFlag ? 0 : 1);
  };
  std::ranges::sort(themes, [&](const ListedTheme& a, const ListedTheme& b) {
    if (group(a) != group(b)) return group(a) < group(b);
    if (a.time.aEnd != b.time.aEnd) return a.time.aEnd > b.time.aEnd;
    return a.time.smallType < b.time.smallType;
  });
  return themes;
}

std::vector<ListedTheme> NewMultiActiveViewModel::getAllOpenActive() const {
  std::vector<ListedTheme> open;
  const auto take = [&](int bigType, bool isAreaFlag) {
    for (const ActivityTime& time : ActivityTime::all(bigType))
      if (time.isOpen() && (!isAreaFlag || isCrossServerID(time.smallType)))
        open.push_back({time, isAreaFlag});
  };
  take(multiActive::localTimes, false);
  if (isCrossServerOn()) take(multiActive::crossServerTimes, true);
  return open;
}

bool NewMultiActiveViewModel::isShowSingleRed(const ListedTheme& theme, bool isPropRed) const {
  const RedPoint point = gUI::getRedDate({.sName = gUI::runDotName(3000, theme.time.smallType)});
  return newMultiActive::isShowSingleRed(theme.time, ThemeVisit::from(point.cells()), isPropRed,
                                         timelib::getCurTime());
}

// Passes false, so a pack still to buy lights a card's dot but not this one.
bool NewMultiActiveViewModel::isShowOutSideRed(int) const {
  return std::ranges::any_of(getAllOpenActive(),
                             [this](const ListedTheme& theme) { return isShowSingleRed(theme, false); });
}

std::optional<multiActive::ThemeRow> NewMultiActiveViewModel::getMultiActiveMsgConfig(int activeID,
                                                                                      bool isAreaFlag) const {
  return multiActive::themeRow(activeID, isCrossServerOn() && isAreaFlag);
}

void NewMultiActiveViewModel::mapEntered(const Value&) {
  tActiveConfig = listOrder(getAllOpenActive(), timelib::getCurTime());
}

}  // namespace newMultiActive
