/*
 * Turns a theme's clock, its configured tiers and rows of server data into answers: the stage of
 * the day or settlement that `now` falls in, the images and awards to show, and whether a claim is
 * open. Each call works from its arguments alone. The settlement readings build on `hasPlayEnded`
 * and `settledAt()`, and `timeStatus` yields the `Day` that `isClaimable` takes.
 */
#include "scene/active/multiActive/themeRules.hpp"

#include <algorithm>
#include <regex>

#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace multiActive {
namespace {

// Counts back from the coming midnight: hour 9 is midnight less 15 hours, and hour 24 is midnight
// itself.
int64_t todayAt(int hour, int64_t now) {
  return timelib::get24Sec(now) - (24 - int64_t{hour}) * timelib::hour;
}

const Value& entryOf(const Value& element) { return element[1].isTable() ? element[1] : element; }

using Phase = ActivityTime::Phase;

}  // namespace

bool isPreviewOrPlay(const ActivityTime& time, int64_t now) {
  const Phase phase = time.phaseAt(now);
  return phase == Phase::preview || phase == Phase::running;
}

bool isRunning(const ActivityTime& time, int64_t now) { return time.phaseAt(now) == Phase::running; }
bool hasPlayEnded(const ActivityTime& time, int64_t now) { return time.phaseAt(now) >= Phase::settling; }

// The settlement is the theme's own, from the end of play to `settledAt()`, even where it outlasts the end of
// claiming at which the clock ends the run.
bool isSettling(const ActivityTime& time, int64_t now) {
  return hasPlayEnded(time, now) && now < time.settledAt();
}
bool isSettled(const ActivityTime& time, int64_t now) { return now >= time.settledAt(); }
bool isSettlementOver(const ActivityTime& time, int64_t now) { return now > time.settledAt(); }

std::string settlementCountdown(const ActivityTime& time, int64_t now) {
  // At `settledAt()` itself the text still shows, with zero left, since `isSettlementOver` turns
  // true only after that second.
  if (!hasPlayEnded(time, now) || isSettlementOver(time, now)) return "";
  return concat("结算倒计时：", timelib::format(time.settledAt() - now));
}

DayStatus timeStatus(const ActivityTime& time, int64_t now) {
  if (isSettlementOver(time, now)) return {Day::over, 0};
  const int64_t open = todayAt(time.pStart, now);
  if (now < open) return {Day::notYet, open - now};
  return {Day::open, timelib::get24Sec(now) - now};
}

// At the closing second the target is already gone while `dropCheck` still says inside: with
// `pEnd` 22, 22:00:00 gives gone here and inside there.
BossStatus bossStatus(const ActivityTime& time, int64_t now) {
  return now < todayAt(time.pEnd, now) ? BossStatus::standing : BossStatus::gone;
}

DropCheck dropCheck(const ActivityTime& time, int64_t now) {
  if (now < todayAt(time.pStart, now)) return DropCheck::notYet;
  if (now > todayAt(time.pEnd, now)) return DropCheck::closed;
  return DropCheck::inside;
}

const char* dropRefusal(DropCheck check) {
  return check == DropCheck::notYet   ? "今日活动尚未开启！"
         : check == DropCheck::closed ? "今日活动已结束！"
                                      : "";
}

// Tests from the latest hour down, so the hours must rise. With the standard ones, 18 gives 1, 13
// gives 3 and anything before 12 gives 4; the first hour is not read.
int imageType(const std::vector<int>& hours, int hourOfDay) {
  static const std::vector<int> standard{9, 12, 15, 18};
  const std::vector<int>& h = hours.size() == 4 ? hours : standard;
  if (hourOfDay >= h[3]) return 1;
  if (hourOfDay >= h[2]) return 2;
  if (hourOfDay >= h[1]) return 3;
  return 4;
}

Awards previewAwards(const Value& list) {
  Awards taken;
  for (const Value& element : list) {
    const Award award = Award::from(entryOf(element));
    const bool isTaken =
        std::ranges::any_of(taken, [&](const Award& a) { return a.kind == award.kind && a.id == award.id; });
    // A repeat is the same kind and id, whatever the amount; the first one met is kept.
    if (award.kind != Award::Kind::player && award.id != 2 && !isTaken) taken.push_back(award);
  }
  std::ranges::sort(taken, [](const Award& a, const Award& b) {
    return std::pair{a.id, a.kind} < std::pair{b.id, b.kind};
  });
  return taken;
}

// A run closes when the next row's id is not higher, so ids 5, 8, 8, 3 give {5, 8}, {8} and {3}.
// Rows count from 1, and the test for the last row comes first so that no row past the end is
// read.
std::vector<Awards> risingRuns(const Value& rows) {
  std::vector<Awards> runs;
  Awards run;
  const int count = rows.size();
  for (int k = 1; k <= count; ++k) {
    const Award award = Award::from(rows[k][1]);
    if (award.kind == Award::Kind::player) continue;
    run.push_back(award);
    if (k == count || Award::from(rows[k + 1][1]).id <= award.id) runs.push_back(std::exchange(run, {}));
  }
  if (!run.empty()) runs.push_back(run);  // a skipped last row must not lose the open run
  return runs;
}

Standing Standing::from(const Value& row) {
  Standing own{.awardState = row[2].asInt(), .name = row[3].text(), .score = row[4].integer()};
  own.setRank(row[1]);
  return own;
}

void Standing::setRank(const Value& cell) {
  rank = cell.isNumber() ? cell.optionalInteger() : std::nullopt;
  rankText = cell.text();
}

// The first tier that holds the rank wins; without a rank, or with one that falls in no tier, the
// list is empty.
Awards awardOf(const std::vector<Tier>& tiers, bool isAlliance, std::optional<int64_t> rank, int position) {
  if (!rank) return {};
  const auto tier = std::ranges::find_if(tiers, [&](const Tier& t) { return t.holds(*rank); });
  if (tier == tiers.end()) return {};
  return isAlliance ? tier->slots[position == 1 ? 0 : 1] : tier->personal;
}

bool isClaimable(const std::vector<Tier>& tiers, const Standing& own, Day day) {
  // `back()` below needs a tier. Its `max` serves as the bound for all of them, so the tiers must
  // come in rising order.
  if (tiers.empty()) return false;
  return own.awardState == Standing::claimable && day == Day::over && own.rank &&
         *own.rank <= tiers.back().max;
}

std::vector<std::string> effectPaths(const std::string& folder, const std::vector<ItemRow>& items,
                                     const std::function<bool(const std::string&)>& isFile) {
  // With images 1 to 4 present, a sixth item shares image 4 with the fourth and fifth; with only
  // the first sure, all items share it; otherwise the prop id names the image, without a check
  // that it exists.
  const auto image = [&](int n) { return concat(folder, n, "_effect.png"); };
  const bool hasAll = isFile(image(1)) && isFile(image(2)) && isFile(image(3)) && isFile(image(4));
  const bool hasFirst = isFile(image(1));
  std::vector<std::string> paths;
  for (size_t k = 0; k < items.size(); ++k)
    paths.push_back(image(hasAll     ? std::min<int>(static_cast<int>(k) + 1, 4)
                          : hasFirst ? 1
                                     : items[k].propID));
  return paths;
}

// Only the first placeholder is replaced, and as a whole: "%5.2f" gives way to `value` as it
// stands, with no width or precision applied.
std::string fillPlaceholder(const std::string& pattern, const std::string& value) {
  static const std::regex placeholder{R"(%[-+ 0#]*[0-9]*(\.[0-9]+)?(s|d|i|u|f|g|lld|ld))"};
  std::smatch found;
  if (!std::regex_search(pattern, found, placeholder)) return pattern;
  return concat(found.prefix().str(), value, found.suffix().str());
}

}  // namespace multiActive
