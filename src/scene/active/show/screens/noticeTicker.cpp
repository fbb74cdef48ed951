/*
 * Runs support notices as one drifting line of text inside a strip. The two entry points turn the
 * model's notices into plain Notice records, and runNotices builds the strip and starts the
 * ticker. While the line moves, TickerCues links the two callbacks: the one that adds a text marks
 * where a greeted notice lies, and the one called on each move sets off fireworks when that mark
 * is reached. Each run adds a new strip to the holder, and only showOwnNotices removes the ones
 * before it.
 */
#include "scene/active/show/screens/noticeTicker.hpp"

#include "cUI/prefab.hpp"
#include "cUI/richText.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/tickerCues.hpp"
#include "scene/active/show/screens/sceneEffects.hpp"
#include "tools/markup.hpp"

namespace show {
namespace {

std::string noticeText(const SupportNotice& notice, const ShowKind& kind) {
  return markup::format(
      "<text color = '6cff00'>{1}（{2}）</text>给<text color = '6cff00'>{3}之{4}</text>增加了{5}点声援分数",
      notice.nickname, gFunc::getPlatString(notice.server), notice.supportedName, kind.screenSex,
      notice.score);
}

std::string ownText(const OwnNotice& notice, const ShowKind& kind) {
  return markup::format("大人为<text color = '6cff00'>{1}（{2}）</text>之{3}增加了{4}点声援分数",
                        notice.supportedName, gFunc::getPlatString(notice.server), kind.screenSex,
                        notice.score);
}

struct Notice {
  std::string text;
  bool isGreeted = false;  // made with the top support prop: fireworks as it comes in
};

// Takes the notices by value, because the ticker asks for them by index long after the caller's
// list is gone.
ticker::Ticker runNotices(Node holder, std::vector<Notice> notices) {
  const PrefabModule fabs = gFabsMgr("active.showView.showViewFabs");
  const Prefab strip = holder.add(fabs.create("createNoticeTicker"));
  // The window's origin is its centre; the row runs from its left edge.
  const double width = fabs.number("tickerWidth");
  // Shared by the add and greet callbacks, which both outlive this call; separate copies would
  // leave greet without the marks.
  const auto cues = std::make_shared<TickerCues>(width);
  // Returns the width of the text it added, which the ticker needs to place the next notice after
  // the gap.
  const auto add = [notices, cues, size = fabs.number("noticeFont")](Node line, double x, int index) {
    const Notice& notice = notices[size_t(index)];
    if (notice.isGreeted) cues->mark(x);
    const Node text = line.add(cui::newRichText(notice.text, {.size = size})).setAnchor(0, 0.5).setX(x);
    return text.width();
  };
  const auto greet = [strip, cues](double x) {
    if (cues->reached(x)) createFireworks({.parent = strip, .number = 2});
  };
  // With a window 600 wide the row sits at -300, so x = 0 on the line is the left edge and x =
  // 600, the start, is the right one.
  const Node row = strip["_gWindow"].add(newGroup()).setX(-width / 2);
  const int count = static_cast<int>(notices.size());
  return ticker::runTicker(row, count, add,
                           {.start = width, .gap = fabs.number("noticeGap"), .onMove = greet});
}

// Where the line of a strip stands.
double lineX(Node strip) {
  // Goes down from the window to the row and then to its first child, the line; a strip without
  // either counts as standing at 0.
  const std::vector<Node> rows = strip["_gWindow"].children();
  if (rows.empty()) return 0;
  const std::vector<Node> lines = rows.front().children();
  return lines.empty() ? 0 : lines.front().x();
}

}  // namespace

ticker::Ticker createNoticeTicker(Node holder, const ShowViewModel& model) {
  const int topProp = model.config.hightPropID;
  std::vector<Notice> notices;
  // A top prop of 0 means that none is set, so no notice is greeted then, not even one whose own
  // propID is 0.
  for (const SupportNotice& notice : model.tNotice)
    notices.push_back({noticeText(notice, model.kind()), topProp != 0 && notice.propID == topProp});
  return runNotices(holder, std::move(notices));
}

ticker::Ticker showOwnNotices(Node holder, const ShowViewModel& model) {
  // The support itself greets these with fireworks of its own.
  std::vector<Notice> notices;
  for (const OwnNotice& notice : model.tNoticeSupport) notices.push_back({ownText(notice, model.kind())});
  // Taken before the new strip is added, so that the removal below spares it.
  const std::vector<Node> old = holder.children();
  const ticker::Ticker shown = runNotices(holder, std::move(notices));
  if (!old.empty()) {
    // The new line takes over the old position before the old strip goes, so the text drifts on
    // instead of starting again from the right edge.
    shown.line().setX(lineX(old.front()));
    for (const Node& strip : old) strip.removeSelf();
  }
  return shown;
}

}  // namespace show
