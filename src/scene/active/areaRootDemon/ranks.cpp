/*
 * Builds the kill preview tab: cards stacked down a scroll view, one for each entry of the kill
 * awards table, holding whichever of its two award lists are not empty.
 */
#include "scene/active/areaRootDemon/ranks.hpp"

#include "platform/scroll/scrollView.hpp"
#include "scene/active/areaRootDemon/config.hpp"
#include "scene/active/areaRootDemon/screens.hpp"

namespace areaRootDemon {
namespace {

void buildPreview(ScrollView scroll) {
  const PrefabModule layout = fabs();
  const double cardX = layout.number("killCardX"), cardGap = layout.number("killCardGap");
  double y = cardGap;
  int entry = 0;
  for (const KillAward& pays : tables().killAwards) {
    // Raised before use, so the first card takes title picture 1.
    ++entry;
    std::vector<boss::CardAwards> lists;
    if (!pays.killAward.empty()) lists.push_back({layout.picture("killAward"), pays.killAward});
    if (!pays.randomAward.empty()) lists.push_back({layout.picture("randomAward"), pays.randomAward});
    const boss::TierCard card =
        boss::createTierCard({.titleArt = layout.picture("killTitle", {{"entry", entry}}), .lists = lists});
    scroll.add(card.node).at(cardX, y);
    y += card.height + cardGap;
  }
  // `y` already counts the gap below the last card: two cards of 100 with gaps of 10 give 10, 120,
  // 230.
  scroll.setScrollHeight(y);
}

}  // namespace

boss::RewardsTab killPreviewTab() { return {"击杀预览", buildPreview}; }

}  // namespace areaRootDemon
