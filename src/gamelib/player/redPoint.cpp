/*
 * Keeps red dots in `storageData`, one list of cells for each user and dot name, and decides when
 * they rise. `RedPoint` changes a cell by copying the list, altering the copy and putting it back.
 * `getRedDate` makes a missing record, then compares the activity's times with the moment of the
 * last raise, so a dot that was cleared stays down until the next phase. Of all these, only
 * `clear` saves the store.
 */
#include "gamelib/player/redPoint.hpp"

#include <algorithm>
#include <array>

#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace {

constexpr int flagCell = 3, raisedAtCell = 4;
constexpr int allianceDebate = 416;

bool isCallerOwned(const std::string& name) {
  const double number = Value(name).number();
  return number > 3000 && number < 5000;
}

// For the small types listed here the dot waits for `aStart`; for the others it counts from
// `iStart`.
int64_t startOf(const ActivityTime& time) {
  constexpr std::array quietInPreview{3, 203, 233, 409, 443};
  return std::ranges::count(quietInPreview, time.smallType) > 0 ? time.aStart : time.iStart;
}

Value freshCells(const ActivityTime& time) {
  Value cells = Value::list({startOf(time), time.aEnd, 0, 0});
  if (time.smallType == allianceDebate) {
    cells.push(Value::list());
    cells.push(0);
  }
  return cells;
}

}  // namespace

const Value& RedPoint::cells() const { return storageData::tRedPointData()[userModel::data().userID][name_]; }

bool RedPoint::isRaised() const { return cells()[flagCell] == 1; }

void RedPoint::clear() const {
  if (!isRaised()) return;
  setFlag(false);
  storageData::saveRedPointData();
}

void RedPoint::setFlag(bool isRaised) const {
  if (exists()) set(flagCell, isRaised ? 1 : 0);
}

void RedPoint::set(int position, Value cell) const {
  Value changed = cells();
  changed.set(position, std::move(cell));
  replace(std::move(changed));
}

void RedPoint::replace(Value cells) const {
  storageData::tRedPointData().slot(userModel::data().userID).set(name_, std::move(cells));
}

RedPoint gUI::getRedDate(const RedDateOptions& options) {
  const RedPoint point(options.sName);
  const ActivityTime& time = options.tTimeData;
  const bool isOwned = isCallerOwned(options.sName);
  if (!point.exists()) point.replace(isOwned ? Value::list() : freshCells(time));
  if (isOwned) return point;

  const int64_t now = options.curTime.value_or(timelib::getCurTime());
  const int64_t raisedAt = point.cells()[raisedAtCell].integer();
  const int64_t start = startOf(time);
  // With a start of 100, an end of 200 and no raise yet, a call at 150 raises the dot and stores
  // 150, so later calls fail `raisedAt < start`. After the settlement 150 is still below 200 and
  // allows one more raise; storing 210, say, then rules out a third.
  const bool hasOpened = start <= now && now < time.aEnd && raisedAt < start;
  const bool hasSettled = options.isActive && time.settledAt() <= now && raisedAt < time.aEnd;
  if (hasOpened || hasSettled) {
    point.setFlag(true);
    point.set(raisedAtCell, now);
  }
  return point;
}

RedPoint gUI::getDailyRedDate(const std::string& name) {
  return getRedDate({.sName = name,
                     .isActive = false,
                     .tTimeData = {.iStart = timelib::getZeroTime(), .aEnd = timelib::get24Sec()}});
}

std::string gUI::runDotName(int base, int smallType) { return concat(int64_t{base} + smallType); }
