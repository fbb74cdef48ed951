/*
 * Runs the state a list of map rows needs while it is on screen and after a map has covered it. A
 * row enters through countDown, and tickCountdowns redraws it until it arrives or its node goes.
 * For a trip to a map, leaveForMap has to store the scroll offset first; returnFromMap then chains
 * two requests and the caller's rebuild, and restoreScroll brings the offset back within the rows
 * that remain.
 */
#include "scene/active/deadRising/screens/mapList.hpp"

#include "cUI/cui.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "scene/active/deadRising/rules/listRules.hpp"
#include "tools/timelib.hpp"

namespace deadRising {

MapList::MapList(Siege& siege, Popup popup, Prefab root, Look look)
    : siege_(siege), popup_(popup), root_(root), look_(std::move(look)) {}

bool MapList::closedOnFall() {
  if (model().defendMap.gateHP > 0) return false;
  if (std::exchange(isFallen_, true)) return true;
  gUI::showTextOption({.texts = {"我方阵营已被淘汰"},
                       .okListener = root_.whileAlive([this] { popup_.removeSelf(); }),
                       .showType = ShowType::okOnly,
                       .parent = siege_.view});
  return true;
}

void MapList::countDown(int64_t key, Prefab row, int64_t arrival) {
  if (refreshCountdown(row, arrival, timelib::getCurTime())) countdowns_[key] = {row, arrival};
}

void MapList::tickCountdowns() {
  const int64_t now = timelib::getCurTime();
  std::erase_if(countdowns_, [&](const auto& entry) {
    const auto& [row, arrival] = entry.second;
    return !refreshCountdown(row, arrival, now);
  });
}

bool MapList::refreshCountdown(Prefab row, int64_t arrival, int64_t now) const {
  if (!row) return false;
  const std::optional<std::string> text = incomingCountdown(arrival, now);
  row.rich("_txtTime").setText(text.value_or(look_.arrived));
  if (look_.isButtonTimed) row["_btn"].setVisible(text.has_value());
  return text.has_value();
}

void MapList::leaveForMap() { scrollY_ = list_.view().getContentPosition().y; }

void MapList::returnFromMap(Fn<void(Callback lift)> rebuild) {
  const Node shield = cui::newMaskLayer(popup_.content(), 0.01);
  const Callback lift = shield.whileAlive([shield] { shield.removeSelf(); });
  model().reqStripRanks(root_.whileAlive([this, lift, rebuild] {
    siege_.returnDefMap(root_.whileAlive([lift, rebuild] { rebuild(lift); }), lift);
  }),
                        lift);
}

// The offset falls from 0 at the top to minus the extent at the bottom, so a list that has shrunk
// needs its saved offset clamped. Ten rows of 100 in a height of 600 give an extent of 400: a
// saved -700 becomes -400, while -250 stays.
void MapList::restoreScroll(double rowHeight, double listHeight, Millis time, Callback lift) {
  const double extent = double(rowCount_) * rowHeight - listHeight;
  const double y = extent > 0 && scrollY_ < -extent ? -extent : scrollY_;
  list_.view().scrollToPosition({.y = y, .time = time, .onComplete = std::move(lift)});
}

}  // namespace deadRising
