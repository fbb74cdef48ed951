/*
 * Writes the lines at the top of the details dialog. showHeader fills them in, stacks the visible
 * ones and places the links that hang on their final positions. showCountdown rewrites only the
 * remaining-time line, choosing its text from the clock at each call, so it can be run on every
 * tick without touching the layout.
 */
#include "scene/shared/details/header.hpp"

#include "platform/display/font.hpp"
#include "tools/timelib.hpp"
#include "util/utf8.hpp"

namespace details {
namespace {

constexpr const char *yellow = "FFE958", *green = "6CFF00", *red = "DF320A";

PrefabModule fabs() { return gFabsMgr("shared.detailFabs"); }
double lineHeight() { return fabs().number("lineHeight"); }

Node write(Prefab dialog, const char* tag, const char* label, const char* color, const std::string& value) {
  return dialog.rich(tag).format("{1}：<text size = 22 color = '{2}' isFull = 1>{3}</text>", label, color,
                                 value);
}

// A caller's own writer replaces the server line entirely. Otherwise the line is hidden when there
// are no servers, and the stacking in showHeader then leaves no room for it.
Node showAreas(Prefab dialog, const Options& options) {
  if (options.writeAreas) return options.writeAreas(dialog);
  const auto writeAreas = [dialog, &options](const std::string& shown) {
    return write(dialog, "_rtxtAreas", options.areasLabel.c_str(), green, shown + options.areasUnit);
  };
  return packs::showServerLine({.screen = options.parent,
                                .write = writeAreas,
                                .link = dialog["_gAreaLink"],
                                .look = options.areaLook},
                               options.areas, options.areaCut)
      .setVisible(options.writeAreas || !options.areas.empty());
}

// After the summary's last line, or under it where the line leaves no room. The line is measured as the
// summary wraps it: a closing mark that cannot begin a line takes the character before it along.
void placeRuleLink(Prefab dialog, Node summary, const std::string& text) {
  const PrefabModule layout = fabs();
  const Node link = dialog["_gRuleLink"];
  const Bounds lines = summary.boundsInParent();
  const double lastLine =
      font::wrap(utf8::decode(text), layout.number("summaryFont"), layout.number("summaryWidth"))
          .back()
          .width;
  const double end = summary.x() + lastLine + layout.number("ruleLinkGap");
  if (end + link.width() <= layout.number("headerWidth")) {
    link.at(end, lines.yMax - lineHeight() / 2);
  } else {
    link.at(summary.x(), lines.yMax + lineHeight() / 2);
  }
}

}  // namespace

void showHeader(Prefab dialog, const Options& options) {
  const ActivityTime& time = options.time;
  const std::string dates =
      options.dates.empty() ? timelib::formatDayHour(time.iStart) + "~" + timelib::formatDayHour(time.aEnd)
                            : options.dates;
  const std::string hours = concat(time.pStart, ":00-", time.pEnd, ":00");
  // The order here is the order on screen, top to bottom. The remaining-time line is only
  // positioned; showCountdown supplies its text.
  const Node lines[] = {
      write(dialog, "_rtxtTheme", options.themeLabel.c_str(), yellow, options.theme),
      write(dialog, "_rtxtDayTime", "活动日期", green, dates),
      write(dialog, "_rtxtToDayTime", "活动时间", green, hours).setVisible(options.showsHours),
      dialog["_rtxtRemainingTime"],
      showAreas(dialog, options),
      dialog["_rtxtRuleTip"]};
  double y = lines[0].y();
  const double step = lineHeight();
  for (const Node line : lines) {
    // Each visible line takes the current y and moves it on by one step; a hidden one takes none.
    // From y 10 with a step of 30 and the third line hidden, the first, second and fourth stand at
    // 10, 40 and 70.
    if (line.isVisible()) line.setY(std::exchange(y, y + step));
  }
  // Measured after the stacking, which may have moved the line.
  const Bounds areas = dialog["_rtxtAreas"].boundsInParent();
  dialog["_gAreaLink"].at(areas.xMax, areas.centre().y);

  if (!options.ruleLinkCaption.empty()) dialog.rich("_rtxtRule").setText(options.ruleLinkCaption);
  // The summary shares the height of its tip, so this too has to follow the stacking, and the link
  // is placed once the text is set.
  placeRuleLink(dialog, dialog["_rtxtRuleValue"].setText(options.summary).setY(dialog["_rtxtRuleTip"].y()),
                options.summary);
  if (options.onRuleLink) return gUI::onClick(dialog["_gRuleLink"], options.onRuleLink);
  gUI::onClick(dialog["_gRuleLink"], [rules = options.rules] { gUI::systemRules(rules); });
}

void showCountdown(Prefab dialog, const Options& options) {
  constexpr const char* tag = "_rtxtRemainingTime";
  const ActivityTime& time = options.time;
  const CountdownTexts& texts = options.countdown;
  const int64_t now = timelib::getCurTime();
  const char* over = texts.afterPlay.empty() ? texts.toEnd.c_str() : texts.afterPlay.c_str();
  // The checks run from the most final phase. With aStart 100, aEnd 200, settledAt 210 and iEnd
  // 300, time 50 shows 50 to the start (or 150 to the end if toStart is empty), 150 shows 50 to
  // the end, 205 is settling, and 250 and 301 have ended.
  if (now > time.iEnd) {
    write(dialog, tag, over, red, texts.ended);
  } else if (!texts.toStart.empty() && now < time.aStart) {
    write(dialog, tag, texts.toStart.c_str(), green, timelib::format(time.aStart - now));
  } else if (now < time.aEnd) {
    write(dialog, tag, texts.toEnd.c_str(), green, timelib::format(time.aEnd - now));
  } else {
    write(dialog, tag, over, red, now < time.settledAt() ? texts.settling : texts.ended);
  }
}

}  // namespace details
