/*
 * Turns a phase result into the two lines of the countdown strip. The first line is finished at
 * once, while the second stays a pattern that countdownAt fills anew on each tick, so the phase
 * need not be worked out again every second.
 */
#include "scene/active/chuHanBattle/rules/phaseText.hpp"

#include <algorithm>

#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

// The placeholder is left open on purpose for countdownAt.
std::string counting(const char* label) { return std::string(label) + "<text color = '6CFF00'>{1}</text>"; }

// The hour alone on the day of the elimination, else its day and hour.
std::string roundLine(const PhaseResult& phase, int64_t now) {
  const bool isToday = timelib::checkNumIsToday(phase.outTime, now);
  const std::string when =
      isToday ? "本轮<text color = 'DF320A'>{1}点</text>" : "<text color = 'DF320A'>{1}</text>";
  // Every kind but belowLine reads as a single place, so an outNum of 20 means either those ranked
  // below 20 or the 20th alone.
  const std::string what = phase.outKind == static_cast<int>(OutKind::belowLine)
                               ? "将淘汰排名<text color = 'DF320A'>{2}</text>以下将军"
                               : "将淘汰第<text color = 'DF320A'>{2}</text>名将军";
  const std::string time =
      isToday ? timelib::formatHour24(phase.outTime) : timelib::formatDayHour(phase.outTime);
  // Both halves are joined before formatting, since {1} stands in the first and {2} in the second.
  return stringUtil::format(when + what, time, phase.outNum);
}

}  // namespace

std::string PhaseText::countdownAt(int64_t secondsLeft) const {
  // A tick that comes after the end shows zero, not a negative time.
  return stringUtil::format(countdown, timelib::format(std::max<int64_t>(secondsLeft, 0)));
}

PhaseText phaseText(const PhaseResult& phase, int64_t now) {
  switch (phase.phase) {
    case Phase::running: return {roundLine(phase, now), counting("淘汰倒计时：")};
    case Phase::preview: return {"活动尚未开始", counting("开始倒计时：")};
    case Phase::settling: return {"结算中", counting("结算倒计时：")};
    case Phase::claiming: return {"活动结束,请大人速速前往领奖", counting("领奖倒计时：")};
    // The siege tells neither.
    case Phase::before:
    case Phase::over: break;
  }
  return {};
}

std::string playDates(const ActivityTime& run) {
  return timelib::formatDayHour(run.iStart) + "~" + timelib::formatDayHour(run.aEnd);
}

}  // namespace chuHanBattle
