#include "scene/shared/details/awardTiers.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "tools/layout.hpp"

namespace details {
namespace {

constexpr std::array medals{"first", "second", "third"};
constexpr double iconRowHeight = 110, cardFrameHeight = 120;

bool isMedal(int place) { return place >= 1 && place <= std::ssize(medals); }

// Gives its height.
double addCard(ScrollView list, const AwardTier& tier, double top, Node title, RankRule rule,
               std::string_view builder) {
  const Prefab card = list.add(gFabsMgr("common.activeDetailViewFabs").create(builder));
  card.at(list.width() / 2, top);
  card["_gRank"].add(title ? title : createRankTitle(tier.min, tier.max, rule));
  card["_gAward"].add(gUI::createAwardIconTable(tier.rewardFormat));
  return card["_imgBg"]
      .setHeight(gUI::awardRowCount(tier.rewardFormat) * iconRowHeight + cardFrameHeight)
      .height();
}

}  // namespace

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
  layout::centerInX(0, {before, number, addWord(art.after)});
  return title;
}

void listAwardTiers(ScrollView list, const AwardTiers& tiers, RankRule rule, double gap) {
  listAwardTiers(list, tiers, {}, rule, gap);
}

void listAwardTiers(ScrollView list, const AwardTiers& tiers, Fn<Node(int index)> title, RankRule rule,
                    double gap, std::string_view card) {
  listOneATick(
      list, static_cast<int>(tiers.size()),
      [list, tiers, title, rule, builder = std::string(card)](int index, double top) {
        return addCard(list, tiers[index - 1], top, title ? title(index) : Node(), rule, builder);
      },
      {}, gap);
}

}  // namespace details
