#include "scene/shared/details/awardTiers.hpp"

#include "cUI/prefab.hpp"
#include "cUI/timing.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "tools/layout.hpp"
#include "util/tablelib.hpp"

namespace details {
namespace {

constexpr int glyphSet = 56;
constexpr std::array medals{"first", "second", "third"};
constexpr double iconRowHeight = 110, cardFrameHeight = 120, cardGap = 15;

Node glyph(std::string_view name) {
  return newImage(concat("assets/image/num/", glyphSet, "/", name, ".png"));
}

// Gives its height.
double addCard(ScrollView list, const AwardTier& tier, double top) {
  const Prefab card = list.add(gFabsMgr("common.activeDetailViewFabs").create("createAwardItem_2"));
  card.at(list.width() / 2, top);
  card["_gRank"].add(createRankTitle(tier.min, tier.max));
  card["_gAward"].add(gUI::createAwardIconTable(tier.rewardFormat));
  return card["_imgBg"]
      .setHeight(gUI::awardRowCount(tier.rewardFormat) * iconRowHeight + cardFrameHeight)
      .height();
}

}  // namespace

Node createRankTitle(int first, int last) {
  if (const auto* medal = tablelib::at(medals, last)) return glyph(*medal);
  const Node title = newGroup();
  const std::string places = first == last ? concat(last) : concat(first, "~", last);
  const Node number = gUI::createNumImg({.num = places, .imgType = glyphSet, .parent = title});
  layout::centerInX(0, {title.add(glyph("di")), number, title.add(glyph("ming"))});
  return title;
}

void listAwardTiers(ScrollView list, const AwardTiers& tiers) {
  const auto addNext = [list, tiers, top = 0.0](int index) mutable {
    top += addCard(list, tiers[index - 1], top) + cardGap;
  };
  gFunc::delayToFunc(
      {.group = list, .delayFunc = addNext, .totalTimes = static_cast<int>(tiers.size()), .time = 10ms});
}

}  // namespace details
