/*
 * Runs the show's support notices as a scrolling line of text, turning each notice of the model
 * into marked-up text and handing the ticker a function that draws one on demand.
 */
#include "scene/active/show/noticeTicker.hpp"

#include "cUI/prefab.hpp"
#include "cUI/richText.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/show/showViewModel.hpp"
#include "tools/markup.hpp"

namespace show {
namespace {

constexpr double windowWidth = 750, noticeGap = 120, noticeSize = 22;

// The placeholders count from 1 in argument order, so {4} is the kind's word for the child after
// "之".
std::string noticeText(const SupportNotice& notice, const ShowKind& kind) {
  return markup::format(
      "<text color = '6cff00'>{1}（{2}）</text>给<text color = '6cff00'>{3}之{4}</text>增加了{5}点声援分数",
      notice.nickname, gFunc::getPlatString(notice.server), notice.supportedName, kind.screenSex,
      notice.score);
}

}  // namespace

ticker::Ticker createNoticeTicker(Node holder, const ShowViewModel& model) {
  const Prefab strip = holder.add(gFabsMgr("active.showView.showViewFabs").create("createNoticeTicker"));
  std::vector<std::string> notices;
  for (const SupportNotice& notice : model.tNotice) notices.push_back(noticeText(notice, model.kind()));
  // Captures the texts by value, so drawing a line needs neither the local vector nor the model.
  // The returned width tells the ticker how much room the line took.
  const auto add = [notices](Node line, double x, int index) {
    const Node text =
        line.add(cui::newRichText(notices[index], {.size = noticeSize})).setAnchor(0, 0.5).at(x, 0);
    return text.width();
  };
  // The window's origin is its centre; the row runs from its left edge.
  const Node row = strip["_gWindow"].add(newGroup()).at(-windowWidth / 2, 0);
  return ticker::runTicker(row, static_cast<int>(notices.size()), add,
                           {.start = windowWidth, .gap = noticeGap});
}

}  // namespace show
