#include "scene/shared/contest/tierLists.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "tools/layout.hpp"
#include "util/tablelib.hpp"

namespace contest {
namespace {

constexpr double contentTop = 410;

Prefab create(const char* builder) { return gFabsMgr("shared.contestDetailsFabs").create(builder); }

Node placeList(const std::vector<TierPanel>& panels, const TierListOptions& options = {},
               double top = contentTop) {
  return createTierList(panels, options).at(_MW, top + options.height / 2);
}

Node createJoinLabel(const AwardTier& tier, bool isFirst) {
  const Node label = newGroup();
  if (isFirst && tier.min == tier.max) {
    label.add(newImage("assets/image/tip/cn_tip2.png"));
  } else {
    const std::string ranks = tier.min == tier.max ? concat(tier.min) : concat(tier.min, "~", tier.max);
    label.add(newImage("assets/image/other/theword.png"));
    label.add(gUI::createNumImg({.num = ranks, .imgType = 9}));
    label.add(newImage("assets/image/other/nameword.png"));
    for (const Node part : label.children()) part.setScale(0.65);
  }
  label.add(newImage("assets/image/tip/cn_tip3.png"));
  layout::centerInX(0, label.children());
  return label;
}

void addPart(TierPanel panel, int part, const Awards& awards, double headerY) {
  const std::string header = userModel::data().isOpenMvpVote.isOn() ? concat(part, "_", part) : concat(part);
  panel.add(newImage(concat("assets/image/scene/allianceRank/tip/", header, ".png"))).at(0, headerY);
  panel.addAwards(awards, headerY + 78);
}

TierPanel createPairPanel(const AwardTier& row, const AwardTier& partner,
                          const std::optional<std::string>& claimer, Node label) {
  constexpr double firstHeaderY = 86;
  const Awards& first = (row.positionId == 1 ? row : partner).rewardFormat;
  const Awards& second = (row.positionId == 1 ? partner : row).rewardFormat;
  const int firstRows = gUI::awardRowCount(first);
  const double extra = claimer ? 40 : 0;
  const double secondHeaderY = firstHeaderY + firstRows * 120 + 40 + extra;
  const TierPanel panel = createTierFrame(
      label, 290 + extra + (firstRows + gUI::awardRowCount(second) - 1) * 115, {TierLook::alliance});
  addPart(panel, 1, first, firstHeaderY);
  addPart(panel, 2, second, secondHeaderY);
  if (claimer) panel.add(create("createClaimerLine")).at(0, secondHeaderY - 50).fill("_txtClaimer", *claimer);
  return panel;
}

}  // namespace

Node createRaceTiers(const AwardTiers& tiers) {
  std::vector<TierPanel> panels;
  for (size_t i = 0; i < tiers.size(); ++i) {
    const bool isWinner = i == 0;
    const Node title =
        newImage(concat("assets/image/scene/multiListRank/title/title", isWinner ? 5 : 6, ".png"));
    panels.push_back(
        createTierPanel(title.setScale(0.8), tiers[isWinner ? 0 : 1].rewardFormat, {.titleWidth = 280}));
  }
  return placeList(panels);
}

Node createRankedTiers(const AwardTiers& tiers, TierLook look) {
  std::vector<TierPanel> panels;
  for (const AwardTier& tier : tiers)
    panels.push_back(createTierPanel(createRankLabel(tier.min, tier.max, look), tier.rewardFormat, {look}));
  return placeList(panels);
}

Node createJoinTiers(const AwardTiers& tiers, const std::optional<std::string>& champion) {
  const Prefab root = create("createJoinBand");
  const double bandHeight = champion ? 80 : 55;
  root["_imgBand"].setHeight(bandHeight);
  const Node championLine = root.fill("_rtxtChampion", champion.value_or(""));
  if (!champion) championLine.removeSelf();
  layout::centerInY(contentTop + bandHeight / 2, 5, {root["_txtAllies"], championLine});

  std::vector<TierPanel> panels;
  for (const AwardTier& tier : tiers)
    panels.push_back(createTierPanel(createJoinLabel(tier, panels.empty()), tier.rewardFormat));
  root.add(placeList(panels, {.height = 660 - bandHeight}, contentTop + bandHeight + 15));
  return root;
}

Node createAllianceTiers(const AwardTiers& tiers, const std::optional<std::string>& firstMvp,
                         const AllianceTierOptions& options) {
  const bool hasMvp = userModel::data().isOpenMvpVote.isOn();
  std::vector<TierPanel> panels;
  for (size_t i = 0; i + 1 < tiers.size(); i += 2) {
    const Node label = options.label ? options.label(tiers[i])
                                     : createRankLabel(tiers[i].min, tiers[i].max, TierLook::alliance);
    panels.push_back(
        createPairPanel(tiers[i], tiers[i + 1], i == 0 && hasMvp ? firstMvp : std::nullopt, label));
  }
  return placeList(panels, options.list, options.top);
}

AwardTiers withSummitAwards(AwardTiers tiers, const AwardTiers& summit) {
  for (size_t i = 0; i < tiers.size() && i < summit.size(); ++i) {
    if (summit[i].min <= tiers[i].min && tiers[i].max <= summit[i].max)
      tiers[i].rewardFormat = tablelib::combineArray(summit[i].rewardFormat, tiers[i].rewardFormat);
  }
  return tiers;
}

}  // namespace contest
