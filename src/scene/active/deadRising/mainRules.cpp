/*
 * Turns the siege's dates, the entry window and the player's standing into the texts and flags of
 * the main screen. The functions take the current time and the ranks as arguments and change no
 * state, so the same input gives the same answer.
 */
#include "scene/active/deadRising/mainRules.hpp"

#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace deadRising {
namespace {

constexpr size_t shownServers = 4;

std::string line(const char* caption, const char* color, const std::string& value) {
  return markup::format("{1}<text color = '{2}' isFull = 1>{3}</text>", caption, color, value);
}

}  // namespace

// The row is asked for each optional field, so a field left out keeps its default while a stored
// zero is taken as zero.
MainTimes MainTimes::from(const ActivityTime& time, int64_t earlyEnd) {
  MainTimes times{time.iStart, time.iEnd, time.aStart, time.aEnd, earlyEnd};
  if (time.row.has("computeTime")) times.computeTime = time.computeTime;
  if (time.row.has("pStart")) times.pStart = time.pStart;
  if (time.row.has("pEnd")) times.pEnd = time.pEnd;
  return times;
}

// The order of the tests matters. With earlyEnd 5000, computeTime 300 and iEnd 9000, 4000 counts
// down 1000 seconds, 5000 to 5299 is settling, 5300 counts 3700 to the end, and exactly 9000 gives
// none.
std::optional<std::string> countdownLine(const MainTimes& times, int64_t now) {
  constexpr const char* green = "6CFF00";
  if (now > times.iEnd) return line("活动倒计时：", "DF320A", "活动已结束");
  if (now < times.aStart) return line("活动倒计时：", green, timelib::format(times.aStart - now));
  if (now < times.earlyEnd) return line("活动倒计时：", green, timelib::format(times.earlyEnd - now));
  if (now < times.settledAt()) return line("活动倒计时：", green, "结算中");
  if (now < times.iEnd) return line("领奖倒计时：", green, timelib::format(times.iEnd - now));
  return std::nullopt;
}

EntryState entryState(boss::Window window, bool isPlayer) {
  switch (window) {
    case boss::Window::open: return isPlayer ? EntryState{true, ""} : EntryState{false, "大人暂无资格参赛"};
    case boss::Window::over: return {false, "活动已结束"};
    case boss::Window::afterHours: return {false, isPlayer ? "今日活动已结束" : "大人暂无资格参赛"};
    case boss::Window::beforeHours: return {false, isPlayer ? "活动尚未开始" : "大人暂无资格参赛"};
  }
  return {false, "活动已结束"};
}

// In server camps the camp's rank lights the dot even for someone who is not a player.
bool showsRankDot(const MainTimes& times, int64_t now, bool isPlayer, bool isServerCamps,
                  const Fn<bool(int rankType)>& inRank) {
  if (now < times.settledAt()) return false;
  if (isPlayer && (inRank(1) || inRank(2))) return true;
  return isServerCamps && inRank(2);
}

// Five labels give the first four, then "...", with isCut set.
JoinedServers joinedServers(const std::vector<std::string>& labels) {
  JoinedServers joined;
  for (size_t i = 0; i < labels.size() && i < shownServers; ++i)
    joined.shown += (i == 0 ? "" : "、") + labels[i];
  joined.isCut = labels.size() > shownServers;
  if (joined.isCut) joined.shown += "...";
  return joined;
}

}  // namespace deadRising
