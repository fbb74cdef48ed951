/*
 * Builds the lists on the award tabs: each maker turns tiers into framed panels and hands them to
 * placeList, which puts the scrolling list on the canvas. The makers differ in the title of a
 * panel and in how tiers map to panels, since an alliance panel takes two of them.
 * withSummitAwards draws nothing; it merges awards into tiers beforehand.
 */
#include "scene/shared/contest/tierLists.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "tools/layout.hpp"
#include "util/tablelib.hpp"

namespace contest {
namespace {

PrefabModule tierFabs() { return gFabsMgr("shared.contestDetailsFabs"); }
double number(const char* name) { return tierFabs().number(name); }
Node picture(const char* name, const Value& with = {}) { return newImage(tierFabs().picture(name, with)); }

Node placeList(const std::vector<TierPanel>& panels, const TierListOptions& options = {},
               std::optional<double> top = std::nullopt) {
  // The list is centred on its origin, so half its height is added to turn a top edge into a
  // position: a top of 410 and a height of 680 give 750.
  return createTierList(panels, options).at(_MW, top.value_or(number("contentTop")) + options.height / 2);
}

Node createJoinLabel(const AwardTier& tier, bool isFirst) {
  const Node label = newGroup();
  // The single first place has a picture of its own. Other tiers are put together from number art:
  // "2" for one place, "2~5" for a range.
  if (isFirst && tier.min == tier.max) {
    label.add(picture("soleFirst"));
  } else {
    const std::string ranks = tier.min == tier.max ? concat(tier.min) : concat(tier.min, "~", tier.max);
    label.add(picture("placeBefore"));
    label.add(gUI::createNumImg({.num = ranks, .imgType = 9}));
    label.add(picture("placeAfter"));
    // Runs before the award words are added, so that they keep their full size.
    for (const Node part : label.children()) part.setScale(number("placeScale"));
  }
  label.add(picture("joinAward"));
  layout::centerInX(0, label.children());
  return label;
}

void addPart(TierPanel panel, int part, const Awards& awards, double headerY) {
  // While the MVP vote is on, the header picture of part 1 is looked up as "1_1", otherwise as
  // "1".
  const std::string header = userModel::data().isOpenMvpVote.isOn() ? concat(part, "_", part) : concat(part);
  panel.add(picture("partHeader", {{"header", header}})).at(0, headerY);
  panel.addAwards(awards, headerY + number("awardsBelowHeader"));
}

// Two lists of awards in one frame, and above the second who has claimed the first.
TierPanel createPairPanel(const AwardTier& row, const AwardTier& partner,
                          const std::optional<std::string>& claimer, Node label) {
  const double firstHeaderY = number("firstHeaderY");
  // The tier with positionId 1 always goes on top, whichever way round the two are passed in.
  const Awards& first = (row.positionId == 1 ? row : partner).rewardFormat;
  const Awards& second = (row.positionId == 1 ? partner : row).rewardFormat;
  const int firstRows = gUI::awardRowCount(first);
  // The claimer's line needs room between the two parts, so the same amount moves the second
  // header down and makes the frame taller.
  const double extra = claimer ? number("claimerRoom") : 0;
  const double secondHeaderY = firstHeaderY + firstRows * number("partRowHeight") + number("partGap") + extra;
  // Two parts with one row of icons each count as 1 here, and each further row in either part adds
  // another pairRowHeight to the frame.
  const double rows = firstRows + gUI::awardRowCount(second) - 1;
  const TierPanel panel = createTierFrame(
      label, number("pairHeight") + extra + rows * number("pairRowHeight"), {TierLook::alliance});
  addPart(panel, 1, first, firstHeaderY);
  addPart(panel, 2, second, secondHeaderY);
  if (claimer) {
    panel.add(tierFabs().create("createClaimerLine", {{"claimer", *claimer}}))
        .at(0, secondHeaderY - number("claimerAbove"));
  }
  return panel;
}

}  // namespace

Node createRaceTiers(const AwardTiers& tiers) {
  std::vector<TierPanel> panels;
  for (size_t i = 0; i < tiers.size(); ++i) {
    const bool isWinner = i == 0;
    const Node title = picture(isWinner ? "winnerTitle" : "loserTitle").setScale(number("raceTitleScale"));
    // Tiers after the second show the award of tiers[1] again, so the number of tiers sets only
    // the number of panels.
    panels.push_back(createTierPanel(title, tiers[isWinner ? 0 : 1].rewardFormat,
                                     {.titleWidth = number("raceTitleWidth")}));
  }
  return placeList(panels);
}

Node createRankedTiers(const AwardTiers& tiers, TierLook look) {
  std::vector<TierPanel> panels;
  for (const AwardTier& tier : tiers)
    panels.push_back(createTierPanel(createRankLabel(tier.min, tier.max, look), tier.rewardFormat, {look}));
  return placeList(panels);
}

// The band on top is taller when it also names the champion. Without one the line is removed, and
// the binding still gets an empty text.
Node createJoinTiers(const AwardTiers& tiers, const std::optional<std::string>& champion) {
  const Prefab root = tierFabs().create("createJoinBand");
  root.bind({{"champion", [champion] { return champion.value_or(""); }}});
  const double bandHeight = number(champion ? "championBandHeight" : "bandHeight");
  const double top = number("contentTop");
  root["_imgBand"].setHeight(bandHeight);
  const Node championLine = root["_rtxtChampion"];
  if (!champion) championLine.removeSelf();
  layout::centerInY(top + bandHeight / 2, number("bandLineGap"), {root["_txtAllies"], championLine});

  std::vector<TierPanel> panels;
  for (const AwardTier& tier : tiers)
    panels.push_back(createTierPanel(createJoinLabel(tier, panels.empty()), tier.rewardFormat));
  // What the band takes is cut from the list, so the lower edge stays put. With joinTiersHeight at
  // 600, a band of 100 leaves a list of 500 that starts 100 lower.
  root.add(placeList(panels, {.height = number("joinTiersHeight") - bandHeight},
                     top + bandHeight + number("bandGap")));
  return root;
}

Node createAllianceTiers(const AwardTiers& tiers, const std::optional<std::string>& firstMvp,
                         const AllianceTierOptions& options) {
  const bool hasMvp = userModel::data().isOpenMvpVote.isOn();
  std::vector<TierPanel> panels;
  // Steps through the tiers in pairs, and the first of a pair gives the label. A last tier without
  // a partner gets no panel: 7 tiers make 3.
  for (size_t i = 0; i + 1 < tiers.size(); i += 2) {
    const Node label = options.label ? options.label(tiers[i])
                                     : createRankLabel(tiers[i].min, tiers[i].max, TierLook::alliance);
    // The claimer appears on the first panel alone, and only while the MVP vote is on.
    panels.push_back(
        createPairPanel(tiers[i], tiers[i + 1], i == 0 && hasMvp ? firstMvp : std::nullopt, label));
  }
  return placeList(panels, options.list, options.top);
}

AwardTiers withSummitAwards(AwardTiers tiers, const AwardTiers& summit) {
  for (size_t i = 0; i < tiers.size() && i < summit.size(); ++i) {
    // The summit tier at the same index must span the whole tier: 1~3 covers 2~3 but not 2~5,
    // which then keeps its own awards. Tiers beyond the end of the summit list stay as they are.
    if (summit[i].min <= tiers[i].min && tiers[i].max <= summit[i].max)
      tiers[i].rewardFormat = tablelib::combineArray(summit[i].rewardFormat, tiers[i].rewardFormat);
  }
  return tiers;
}

}  // namespace contest
