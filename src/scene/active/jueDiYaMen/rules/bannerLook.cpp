/*
 * Turns an elimination's phase, time and size into the banner's status line, its label and whether
 * seconds are shown.
 */
#include "scene/active/jueDiYaMen/rules/bannerLook.hpp"

#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

constexpr const char* highlight = "DF320A";

// With belowLine and an outNum of 100 the text says everyone ranked below 100 goes, without a
// time. Other rules name one place and its hour, with the day added when it is not today.
std::string notice(const WeedTime& weed, bool isToday) {
  const std::string line = markup::colored(highlight, concat(weed.outNum));
  if (weed.outType == OutRule::belowLine) return "本轮将淘汰排名" + line + "以下玩家";
  const std::string when = isToday ? markup::colored(highlight, timelib::formatHour24(weed.outTime) + "点")
                                   : markup::colored(highlight, timelib::formatDayHour(weed.outTime));
  return (isToday ? "本轮" : "") + when + "将淘汰第" + line + "名玩家";
}

}  // namespace

BannerLook bannerLook(const WeedTime& weed, bool isToday) {
  switch (weed.phase) {
    case Phase::preview: return {"活动尚未开始", "开始倒计时："};
    case Phase::round: return {notice(weed, isToday), "淘汰倒计时："};
    case Phase::settling: return {notice(weed, isToday), "结算中", false};
    case Phase::decisive: return {"决胜时间段", "决胜倒计时："};
    case Phase::settlement: return {"活动结束结算中", "结算倒计时："};
    case Phase::over:
      // Before the end there is no status line, so the count is raised to the middle.
      if (weed.overKind == OverKind::beforeEnd) return {"", "活动倒计时：", true, true};
      return {"活动结束,请大人速速前往领奖", "领奖倒计时："};
    case Phase::none: break;
  }
  return {"", "", false};
}

}  // namespace jueDiYaMen
