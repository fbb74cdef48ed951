#include "scene/active/areaRootDemon/ranks.hpp"

#include "platform/scroll/scrollView.hpp"
#include "scene/active/areaRootDemon/config.hpp"

namespace areaRootDemon {
namespace {

constexpr double cardX = 345, cardGap = 10;

void buildPreview(ScrollView scroll) {
  double y = cardGap;
  int entry = 0;
  for (const KillAward& pays : tables().killAwards) {
    ++entry;
    std::vector<boss::CardAwards> lists;
    if (!pays.killAward.empty())
      lists.push_back({"assets/image/scene/rootDemon/tip/award1.png", pays.killAward});
    if (!pays.randomAward.empty())
      lists.push_back({"assets/image/scene/rootDemon/tip/award2.png", pays.randomAward});
    const boss::TierCard card = boss::createTierCard(
        {.titleArt = "assets/image/scene/rootDemon/bosstitle/real/" + std::to_string(entry) + ".png",
         .lists = lists});
    scroll.add(card.node).at(cardX, y);
    y += card.height + cardGap;
  }
  scroll.setScrollHeight(y);
}

}  // namespace

boss::RewardsTab killPreviewTab() { return {"击杀预览", buildPreview}; }

}  // namespace areaRootDemon
