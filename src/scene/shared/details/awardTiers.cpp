/*
 * Builds award tiers into a scroll list of cards and draws rank titles out of pictures.
 * listAwardTiers hands listOneATick a callback that makes one card per call; addCard fills the
 * card and returns its height, from which the next card's top follows. A card's title comes from
 * the caller or else from createRankTitle, which asks medalOf whether a medal replaces the
 * numbers.
 */
#include "scene/shared/details/awardTiers.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "tools/layout.hpp"

namespace details {
namespace {

constexpr std::array medals{"first", "second", "third"};
bool isMedal(int place) { return place >= 1 && place <= std::ssize(medals); }

// Gives its height.
double addCard(ScrollView list, const AwardTier& tier, double top, Node title, RankRule rule,
               std::string_view builder, const TierCardMeasures& measures) {
  const Prefab card = list.add(gFabsMgr("common.activeDetailViewFabs").create(builder));
  card.at(list.width() / 2, top);
  card["_gRank"].add(title ? title : createRankTitle(tier.min, tier.max, rule));
  const std::vector<gUI::AwardIcon> icons = card["_gAward"]
                                                .add(gUI::createAwardIconTable(tier.rewardFormat))
                                                .moveBy(0, measures.iconDrop)
                                                .as<gUI::AwardGrid>()
                                                .icons();
  // Five icons make a row, so slot 7 gets 7 / 5 = 1 step below the first icon. Without a step the
  // table's own layout stays.
  for (size_t slot = 0; measures.iconRowStep && slot < icons.size(); ++slot)
    icons[slot].setY(icons.front().y() + *measures.iconRowStep * static_cast<double>(slot / 5));
  const int rows = gUI::awardRowCount(tier.rewardFormat);
  // Two rows of awards in a tallCard give 265 + 142 = 407.
  return card["_imgBg"].setHeight(measures.firstRow + measures.furtherRow * (rows - 1)).height();
}

}  // namespace

// The rules part on ranges: 1~3 is medal 1 by byFirst, medal 3 by byLast, and none by byExact or
// byUpper. Under byUpper 1~2 still earns medal 2.
int medalOf(int first, int last, RankRule rule) {
  switch (rule) {
    case RankRule::byUpper: return last <= 2 || first == last ? (isMedal(last) ? last : 0) : 0;
    case RankRule::byExact: return first == last && isMedal(first) ? first : 0;
    case RankRule::byFirst: return isMedal(first) ? first : 0;
    case RankRule::byLast: return isMedal(last) ? last : 0;
    case RankRule::tier: return 0;
  }
  return 0;
}

Node createRankTitle(int first, int last, RankRule rule, const TitleArt& art) {
  const Node title = newGroup().setScale(art.scale);
  const auto addWord = [&](std::string_view name) {
    return title.add(newImage(concat(art.folder, name, ".png")));
  };
  if (const int medal = medalOf(first, last, rule)) {
    addWord(medals[medal - 1]);
    return title;
  }
  const std::string places =
      first == last || rule == RankRule::tier ? concat(first) : concat(first, "~", last);
  const Node before = addWord(art.before);
  const Node number = gUI::createNumImg({.num = places, .imgType = art.glyphs, .parent = title});
  // Centring comes last because it needs all three pictures in place.
  layout::centerInX(0, {before, number, addWord(art.after)});
  return title;
}

void listAwardTiers(ScrollView list, const AwardTiers& tiers, RankRule rule, double gap) {
  listAwardTiers(list, tiers, {}, rule, gap);
}

void listAwardTiers(ScrollView list, const AwardTiers& tiers, Fn<Node(int index)> title, RankRule rule,
                    double gap, std::string_view card, const TierCardMeasures& measures) {
  // Cards are built over later ticks, so the callback holds copies; `card` is only a view and
  // becomes a string of its own.
  listOneATick(
      list, static_cast<int>(tiers.size()),
      [list, tiers, title, rule, builder = std::string(card), measures](int index, double top) {
        return addCard(list, tiers[index - 1], top, title ? title(index) : Node(), rule, builder, measures);
      },
      {}, gap);
}

}  // namespace details
