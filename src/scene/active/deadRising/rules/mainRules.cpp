/*
 * Turns dates, hours and standing into the texts and flags of the main screen, keeping nothing
 * between calls. mainClock comes first: it copies the siege's dates, moves the end of play and
 * fills in absent fields. countdownLine and showsRankDot read such a clock, while entryState needs
 * only the window and joinedServers only its labels.
 */
#include "scene/active/deadRising/rules/mainRules.hpp"

namespace deadRising {
namespace {

constexpr size_t shownServers = 4;

using Phase = ActivityTime::Phase;

const std::string counting = "活动倒计时：<text color = '6CFF00' isFull = 1>{1}</text>";
const ActivityTime::CountdownLines lines{
    .before = counting,
    .preview = counting,
    .running = counting,
    .settling = "活动倒计时：<text color = '6CFF00' isFull = 1>结算中</text>",
    .claiming = "领奖倒计时：<text color = '6CFF00' isFull = 1>{1}</text>",
    .over = "活动倒计时：<text color = 'DF320A' isFull = 1>活动已结束</text>"};

}  // namespace

ActivityTime mainClock(const ActivityTime& time, int64_t earlyEnd) {
  ActivityTime clock = time;
  clock.aEnd = earlyEnd;
  // Asks whether the record has the field, not what it holds: a stored 0 stays 0, and only an
  // absent field takes the default.
  if (!time.row.has("computeTime")) clock.computeTime = timeDefaults.computeTime;
  if (!time.row.has("pStart")) clock.pStart = timeDefaults.pStart;
  if (!time.row.has("pEnd")) clock.pEnd = timeDefaults.pEnd;
  return clock;
}

bool isPastClaiming(const ActivityTime& clock, int64_t now) { return now > clock.iEnd; }

std::optional<std::string> countdownLine(const ActivityTime& clock, int64_t now) {
  if (isPastClaiming(clock, now)) return lines.over;
  const Phase phase = clock.phaseAt(now, ActivityTime::claimThroughEnd);
  // Claiming's last second, which a half-open clock counts as over, keeps the line it had.
  if (phase == Phase::claiming && clock.phaseAt(now) == Phase::over) return std::nullopt;
  return clock.countdownAt(now, lines, ActivityTime::claimThroughEnd);
}

EntryState entryState(boss::Window window, bool isPlayer) {
  switch (window) {
    // Someone who is no player gets the same refusal during, before and after the day's hours;
    // only the end of the siege reads alike for both.
    case boss::Window::open: return isPlayer ? EntryState{true, ""} : EntryState{false, "大人暂无资格参赛"};
    case boss::Window::over: return {false, "活动已结束"};
    case boss::Window::afterHours: return {false, isPlayer ? "今日活动已结束" : "大人暂无资格参赛"};
    case boss::Window::beforeHours: return {false, isPlayer ? "活动尚未开始" : "大人暂无资格参赛"};
  }
  return {false, "活动已结束"};
}

bool showsRankDot(const ActivityTime& clock, int64_t now, bool isPlayer, bool isServerCamps,
                  const Fn<bool(int rankType)>& inRank) {
  // From the settlement's own end, even where it outlasts the end of claiming.
  if (now < clock.settledAt()) return false;
  if (isPlayer && (inRank(1) || inRank(2))) return true;
  // A viewer who is no player can still get the dot for the camp's rank, but only among server
  // camps.
  return isServerCamps && inRank(2);
}

JoinedServers joinedServers(const std::vector<std::string>& labels) {
  JoinedServers joined;
  for (size_t i = 0; i < labels.size() && i < shownServers; ++i)
    joined.shown += (i == 0 ? "" : "、") + labels[i];
  // Five labels give the first four and "..."; exactly four give no dots.
  joined.isCut = labels.size() > shownServers;
  if (joined.isCut) joined.shown += "...";
  return joined;
}

}  // namespace deadRising
