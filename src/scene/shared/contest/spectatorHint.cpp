/*
 * Tells a spectator why they only watch, or who has won, above a countdown to the end of the
 * current phase. windowAt finds the phase from the clock; hintLines picks the words for it once,
 * when the hint is made, while the countdown asks windowAt again each second and so moves on to
 * the next phase.
 */
#include "scene/shared/contest/spectatorHint.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace contest {
namespace {

struct Window {
  HintKind kind;
  const char* label;
  int64_t end;
};

// The ends are inclusive and tested from the earliest on, so the first one not yet passed wins. At
// exactly aEnd the contest still counts as running, with nothing left on the clock. After iEnd
// there is no window.
std::optional<Window> windowAt(const ActivityTime& time, int64_t now) {
  if (now <= time.aEnd) return Window{HintKind::running, "活动倒计时：", time.aEnd};
  if (now <= time.settledAt()) return Window{HintKind::settling, "结算倒计时：", time.settledAt()};
  if (now <= time.iEnd) return Window{HintKind::claiming, "领奖倒计时：", time.iEnd};
  return std::nullopt;
}

const char* summitName(int smallType) {
  switch (smallType) {
    case 221: return "势力巅峰活动";
    case 222: return "亲密巅峰活动";
    case 223: return "衙门巅峰活动";
    default: return "资质巅峰活动";
  }
}

// The summit test comes first and ignores the phase. An alliance contest without position awards
// has its own words while running and while claiming; its settlement falls through to the model's
// text, like the other contests.
std::vector<HintLine> hintLines(const ContestModel& model, int smallType, HintKind kind) {
  if (model.isNewSummit(smallType)) {
    return {{concat("大人暂无资格参与", summitName(smallType))}, {"但仍可为参赛者呐喊助威~"}};
  }
  if (model.isAlliActive(smallType) && !hasPositionAwards(smallType)) {
    if (kind == HintKind::running) return {{"大人暂无资格参与活动"}, {"请大人为参赛者呐喊助威吧~"}};
    if (kind == HintKind::claiming)
      return {HintLine{concat("活动已结束！恭喜联盟 ", getWinName(model), " 取得胜利！")}};
  }
  return model.getTextHint(smallType, kind);
}

void addLine(Node hint, const HintLine& line, double y) {
  layout::Nodes pieces;
  for (const std::string& text : line) {
    // The second piece of a line is the highlighted one: in the victory line above, that is the
    // name of the winning alliance. A line of one piece stays in the default colour.
    const Color color = pieces.size() == 1 ? gColor::orange : defaultTextColor;
    pieces.push_back(hint.add(newText(text, {.size = 24, .color = color})).setY(y));
  }
  layout::centerInX(0, pieces);
}

}  // namespace

Node createSpectatorHint(const ContestModel& model, int smallType) {
  const PrefabModule mainFabs = gFabsMgr("shared.contest.mainFabs");
  const Prefab hint = mainFabs.create("createHint");
  const ActivityTime time = model.getRankActiveConfig(smallType);
  const std::optional<Window> window = windowAt(time, timelib::getCurTime());
  const auto lines = window ? hintLines(model, smallType, window->kind) : std::vector<HintLine>();

  const double lineStep = mainFabs.number("hintLineStep");
  // Centres the lines and the countdown together on the origin. Two lines with a step of 30 stand
  // at -30 and 0 and the countdown at 30; with no lines the countdown stands at 0.
  double y = -lineStep * static_cast<double>(lines.size()) / 2;
  for (const HintLine& line : lines) {
    addLine(hint, line, y);
    y += lineStep;
  }
  hint["_txtCountdown"].setY(y);
  // Past the last window the countdown keeps what it showed last.
  const auto countdown = std::make_shared<std::string>();
  // Writes into the shared string that the binding reads, so it has to run before hint.update.
  const auto tick = [time, countdown](int64_t now) {
    if (const auto current = windowAt(time, now))
      *countdown = current->label + timelib::format(current->end - now);
  };
  hint.bind({{"countdown", [countdown] { return *countdown; }}});
  gFunc::everySecond(hint, [hint, tick](int64_t now) {
    tick(now);
    hint.update();
  });
  return hint;
}

}  // namespace contest
