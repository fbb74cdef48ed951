#include "scene/shared/details/header.hpp"

#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace details {
namespace {

constexpr const char *yellow = "FFE958", *green = "6CFF00", *red = "DF320A";
constexpr double lineHeight = 28;
constexpr size_t areasInLine = 4;

Node write(Prefab dialog, const char* tag, const char* label, const char* color, const std::string& value) {
  return dialog.rich(tag).format("{1}：<text size = 22 color = '{2}' isFull = 1>{3}</text>", label, color,
                                 value);
}

Node showAreas(Prefab dialog, const std::vector<int64_t>& areas, Node parent) {
  std::vector<std::string> labels;
  for (const int64_t area : areas) {
    if (labels.size() < areasInLine) labels.push_back(gFunc::getPlatString(area));
  }
  const bool hasMore = areas.size() > areasInLine;
  gUI::onClick(dialog["_gAreaLink"].setVisible(hasMore), [areas, parent] {
    gNewUI::createMoreAreaView(parent, stringUtil::join(numlib::quSortConnact(areas), "、") + "区");
  });
  return write(dialog, "_rtxtAreas", "区服范围", green,
               stringUtil::join(labels, "、") + (hasMore ? "..." : ""))
      .setVisible(!areas.empty());
}

}  // namespace

void showHeader(Prefab dialog, const Options& options) {
  const ActivityTime& time = options.time;
  const std::string dates = timelib::formatDayHour(time.iStart) + "~" + timelib::formatDayHour(time.aEnd);
  const std::string hours = concat(time.pStart, ":00-", time.pEnd, ":00");
  const Node lines[] = {
      write(dialog, "_rtxtTheme", "活动主题", yellow, options.theme),
      write(dialog, "_rtxtDayTime", "活动日期", green, dates),
      write(dialog, "_rtxtToDayTime", "活动时间", green, hours).setVisible(options.showsHours),
      dialog["_rtxtRemainingTime"],
      showAreas(dialog, options.areas, options.parent),
      dialog["_rtxtRuleTip"]};
  double y = lines[0].y();
  for (const Node line : lines) {
    if (line.isVisible()) line.setY(std::exchange(y, y + lineHeight));
  }
  const Bounds areas = dialog["_rtxtAreas"].boundsInParent();
  dialog["_gAreaLink"].at(areas.xMax, areas.centre().y);

  const Node summary = dialog["_rtxtRuleValue"].setText(options.summary).setY(dialog["_rtxtRuleTip"].y());
  const Node link = dialog["_gRuleLink"].at(summary.x(), summary.boundsInParent().yMax + lineHeight / 2);
  gUI::onClick(link, [rules = options.rules] { gUI::systemRules(rules); });
}

void showCountdown(Prefab dialog, const Options& options) {
  constexpr const char* tag = "_rtxtRemainingTime";
  const ActivityTime& time = options.time;
  const int64_t now = timelib::getCurTime();
  if (options.countsToStart && now < time.aStart) {
    write(dialog, tag, "活动开始倒计时", green, timelib::format(time.aStart - now));
  } else if (now < time.aEnd) {
    write(dialog, tag, "活动倒计时", green, timelib::format(time.aEnd - now));
  } else {
    write(dialog, tag, "活动倒计时", red, now < time.settledAt() ? "结算中" : "活动已结束");
  }
}

}  // namespace details
